/*
 * Checks the built-in system senders: finding one by bundle id, choosing its actions for a
 * notification category, and the settings links that these actions open. The first test compares a
 * found source with the shared static objects by id, and the second passes categories to actions()
 * and reads the title and route of the result. The last walks through the default and category
 * lists of the three sources, so an action added to one of them has to meet the common rules and
 * changes the expected count.
 */
#include "NotificationModels/SystemNotificationSource.h"

#include <gtest/gtest.h>

namespace {

const char* settingsPrefix = "x-apple.systempreferences:";

// Any size other than one turns into text such as "<0 actions>", so a failed comparison shows the
// count, and front() is not reached for an empty list.
QString onlyTitle(const QList<NotificationAction>& actions)
{
    return actions.size() == 1 ? actions.front().title() : QStringLiteral("<%1 actions>").arg(actions.size());
}

}

TEST(SystemNotificationSource, LookupLowerCasesTheBundleID)
{
    // The whole id has to match once lower-cased: "com.apple.tccd.extra" begins with a known id
    // and still finds nothing.
    const struct { const char* bundleID; const SystemNotificationSource* expected; } cases[] = {
        { "com.apple.tccd", &SystemNotificationSource::privacyAndSecurity() },
        { "COM.APPLE.TCCD", &SystemNotificationSource::privacyAndSecurity() },
        { "com.apple.SoftwareUpdateNotification", &SystemNotificationSource::softwareUpdate() },
        { "com.apple.BTMNotificationAgent", &SystemNotificationSource::loginItems() },
        { "com.apple.mobilesms", nullptr },
        { "com.apple.tccd.extra", nullptr },
        { "", nullptr },
    };
    for (const auto& c : cases) {
        const auto found = SystemNotificationSource::source(c.bundleID);
        // Checks presence first, so a null c.expected is not dereferenced: in such a row a passing
        // check means that nothing was found either.
        ASSERT_EQ(found.has_value(), c.expected != nullptr) << c.bundleID;
        if (found) {
            EXPECT_EQ(found->bundleID(), c.expected->bundleID()) << c.bundleID;
        }
    }
}

TEST(SystemNotificationSource, ActionsByCategoryElseDefault)
{
    const auto& privacy = SystemNotificationSource::privacyAndSecurity();
    const auto& update = SystemNotificationSource::softwareUpdate();
    const auto& login = SystemNotificationSource::loginItems();
    const QString security = QString(settingsPrefix) + "com.apple.preference.security?";

    // Categories match exactly, case included. Privacy answers an unknown or absent category with
    // its general "Privacy" link, software update has no default and gives nothing, and login
    // items gives its default for any category. The link's ending is not simply cut from the
    // category: kTCCServiceSystemPolicyAllFiles leads to Privacy_AllFiles.
    const struct {
        const SystemNotificationSource* source;
        std::optional<QString> category;
        const char* title;  // nullptr: no actions
        QString link;
    } cases[] = {
        { &privacy, "com.apple.tcc.notification.kTCCServiceScreenCapture", "Manage", security + "Privacy_ScreenCapture" },
        { &privacy, "com.apple.tcc.notification.kTCCServiceSystemPolicyAllFiles", "Manage", security + "Privacy_AllFiles" },
        { &privacy, "com.apple.tcc.notification.kTCCServiceListenEvent", "Manage", security + "Privacy_ListenEvent" },
        { &privacy, "com.apple.tcc.notification.ktccservicescreencapture", "Manage", security + "Privacy" },
        { &privacy, "kTCCServiceScreenCapture", "Manage", security + "Privacy" },
        { &privacy, std::nullopt, "Manage", security + "Privacy" },
        { &update, "INSTALL_TONIGHT_OR_REMIND_ME_LATER", "Open Software Update",
          QString(settingsPrefix) + "com.apple.Software-Update-Settings.extension" },
        { &update, "install_tonight_or_remind_me_later", nullptr, {} },
        { &update, std::nullopt, nullptr, {} },
        { &login, "ANYTHING", "Open Login Items", QString(settingsPrefix) + "com.apple.LoginItems-Settings.extension" },
        { &login, std::nullopt, "Open Login Items", QString(settingsPrefix) + "com.apple.LoginItems-Settings.extension" },
    };
    for (const auto& c : cases) {
        const QList<NotificationAction> actions = c.source->actions(c.category);
        const std::string what = c.source->bundleID().toStdString() + " / " + c.category.value_or("none").toStdString();
        if (!c.title) {
            EXPECT_TRUE(actions.isEmpty()) << what;
            continue;
        }
        // Ends the test unless there is exactly one action, which the calls to front() below
        // depend on.
        ASSERT_EQ(onlyTitle(actions), c.title) << what;
        EXPECT_EQ(actions.front().route().kind(), NotificationAction::Route::Kind::openURL) << what;
        EXPECT_EQ(actions.front().route().url().toString(QUrl::FullyEncoded), c.link) << what;
    }
}

TEST(SystemNotificationSource, BuiltInActionsOpenSettingsAndAreNotDestructive)
{
    const SystemNotificationSource* sources[] = {
        &SystemNotificationSource::softwareUpdate(),
        &SystemNotificationSource::loginItems(),
        &SystemNotificationSource::privacyAndSecurity(),
    };
    int actionCount = 0;
    for (const auto* source : sources) {
        // Joins the default and category lists in a local list, so actions whose category no other
        // test names are checked too.
        QList<NotificationAction> all = source->defaultActions();
        for (const auto& list : source->actionsByCategory())
            all += list;
        for (const auto& action : all) {
            ++actionCount;
            EXPECT_EQ(action.id(), action.identifier());
            EXPECT_FALSE(action.isDestructive());
            EXPECT_TRUE(action.route().url().toString().startsWith(settingsPrefix));
        }
    }
    // One action for the software update category, one default for login items, six for the
    // privacy categories and one privacy default. The total also keeps the loop from passing on
    // empty lists.
    EXPECT_EQ(actionCount, 1 + 1 + 6 + 1);
    EXPECT_EQ(SystemNotificationSource::privacyAndSecurity().actionsByCategory().size(), 6);
    EXPECT_TRUE(SystemNotificationSource::loginItems().actionsByCategory().isEmpty());
}
