#include "StoreTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

// Written to a folder named relative to the working folder, the sample home still records
// absolute paths, so the sender pictures its notifications name are found from anywhere.
TEST_F(StoreTest, SampleHomeWrittenToARelativeFolderNamesFilesAbsolutely)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(home.root()));
    const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    const SampleHome written = SampleHome::write(QStringLiteral("relative-home"), Date { 800'000'000.0 });
    QDir::setCurrent(previous);

    EXPECT_EQ(written.root, QDir(home.root()).absoluteFilePath(QStringLiteral("relative-home")));
    EXPECT_TRUE(QFileInfo(written.chats.messagesAvatarPath).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(written.chats.messagesAvatarPath));
}
