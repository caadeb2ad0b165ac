#include "Logging/Log.h"

#include <gtest/gtest.h>

TEST(Log, CategoriesAreNamedPerAreaAndHideUserDataUnlessDebugging)
{
    const QLoggingCategory& database = Log::category("NotificationDatabase");
    EXPECT_STREQ(database.categoryName(), "com.kestovan.app.NotificationDatabase");
    EXPECT_EQ(&database, &Log::category("NotificationDatabase"));
    EXPECT_TRUE(database.isInfoEnabled());
    EXPECT_FALSE(database.isDebugEnabled());
    EXPECT_EQ(Log::redacted(database, "+15551234567"), "<private>");

    QLoggingCategory::setFilterRules("com.kestovan.app.NotificationDatabase.debug=true");
    EXPECT_EQ(Log::redacted(database, "+15551234567"), "+15551234567");
    EXPECT_EQ(Log::redacted(Log::category("Panel"), "x"), "<private>");
    QLoggingCategory::setFilterRules({});
}
