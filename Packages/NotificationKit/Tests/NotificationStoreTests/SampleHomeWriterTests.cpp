#include "StoreTestSupport.h"

#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/SampleCalendars.h"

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

// Each writer of the sample home adds its keys to the one preferences file: none replaces
// what another wrote, and the widget layout holds every widget once, the calendar, day
// progress, world clock and weather first.
TEST_F(StoreTest, SampleHomeWritersKeepEachOthersPreferences)
{
    const SampleHome written = SampleHome::write(home.root() + QStringLiteral("/sample"), Date { 800'000'000.0 });
    SampleCalendars::write(written.root + QStringLiteral("/Users/me"), written.now);
    const UserDefaults preferences(written.root + QStringLiteral("/Users/me/Library/Preferences/com.kestovan.app.json"));

    EXPECT_TRUE(preferences.stringValue(QStringLiteral("widgetsPanel.notes")).value_or(QString()).contains(QStringLiteral("Groceries")));
    EXPECT_TRUE(preferences.stringValue(QStringLiteral("sounds.perApp")).value_or(QString()).contains(QStringLiteral("Chime")));
    EXPECT_EQ(preferences.mapValue(QStringLiteral("sounds.appNames")).value_or(QVariantMap()).value(QStringLiteral("net.whatsapp.WhatsApp")),
              QStringLiteral("WhatsApp"));
    EXPECT_EQ(preferences.stringValue(QStringLiteral("widgetsPanel.weather.city")), QStringLiteral("Lisbon"));
    EXPECT_TRUE(preferences.stringValue(QStringLiteral("widgetsPanel.lyricsBaseURL")).has_value());
    EXPECT_EQ(preferences.integerValue(QStringLiteral("pomodoro.completedCount")), 2);

    const QStringList layout = preferences.stringListValue(QStringLiteral("widgetsPanel.widgetLayout")).value_or(QStringList());
    EXPECT_EQ(layout.mid(0, 4), QStringList({ "calendar", "dayProgress", "worldClock", "weather" }));
    for (const char* kind : { "pomodoro", "music", "batteries", "bluetooth", "system", "note", "screenTime", "quickToggles" })
        EXPECT_EQ(layout.count(QLatin1String(kind)), 1) << kind;
}
