/*
 * Checks the settings that panel views take from their host, the app menu's callbacks and entries,
 * and the texts for how long ago something happened. Menu callbacks and time formatters are
 * replaced by recorders that append a name to a list, so a test sees which one ran and in what
 * order. The last test uses the real locale formatters instead.
 */
#include "PanelUI/Components/Environment/PanelEnvironment.h"
#include "PanelUI/Components/RelativeTime.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The callbacks keep a reference to `ran`, so the list must outlive the menu. Without the apps
// callback the shorter constructor is used, which exercises the fallback.
PanelAppMenu recordingMenu(QStringList& ran, bool withAppsSettings)
{
    auto record = [&ran](const char* name) { return [&ran, name] { ran.append(QString::fromLatin1(name)); }; };
    if (withAppsSettings)
        return PanelAppMenu(record("settings"), record("setup"), record("quit"), record("close"), record("apps"));
    return PanelAppMenu(record("settings"), record("setup"), record("quit"), record("close"));
}

// Puts all the values in one string, so a failed comparison shows the whole environment. Booleans
// print as 0 or 1.
QString describe(const PanelEnvironment& e)
{
    return QStringLiteral("chrome=%1 join=%2 inPlace=%3 outlines=%4 border=%5 plain=%6 menu=%7")
        .arg(e.usesFloatingCardChrome).arg(e.showsCenteredCalendarJoin).arg(e.expandsCalendarNotesInPlace)
        .arg(e.usesCardShapedOutlines).arg(e.darkCardBorderOpacity).arg(e.usesPlainFloatingCards).arg(e.hasAppMenu());
}

}

TEST(PanelEnvironment, ValuesPerHostAndDesignMode)
{
    QStringList ran;
    const PanelAppMenu menu = recordingMenu(ran, true);
    using M = NotificationDesignMode;
    // The border follows the host: 0.04 docked, 0.07 floating, 0 for a banner. Outlines follow the
    // design mode: `panelClassic` and `floatingPlain` turn them off, whichever host asks.
    const QList<std::pair<PanelEnvironment, QString>> cases = {
        {PanelEnvironment(), "chrome=0 join=0 inPlace=0 outlines=0 border=0 plain=0 menu=0"},
        {PanelEnvironment::docked(M::panel, menu), "chrome=0 join=1 inPlace=0 outlines=1 border=0.04 plain=0 menu=1"},
        {PanelEnvironment::docked(M::panelClassic, std::nullopt), "chrome=0 join=1 inPlace=0 outlines=0 border=0.04 plain=0 menu=0"},
        {PanelEnvironment::floating(M::floating, menu), "chrome=1 join=1 inPlace=0 outlines=1 border=0.07 plain=0 menu=1"},
        {PanelEnvironment::floating(M::floatingPlain, menu), "chrome=1 join=1 inPlace=0 outlines=0 border=0.07 plain=1 menu=1"},
        {PanelEnvironment::banner(M::panelClassic), "chrome=1 join=1 inPlace=1 outlines=0 border=0 plain=0 menu=0"},
        {PanelEnvironment::banner(M::floating), "chrome=1 join=1 inPlace=1 outlines=1 border=0 plain=0 menu=0"},
    };
    for (const auto& [environment, expected] : cases)
        EXPECT_EQ(describe(environment), expected);
}

TEST(PanelAppMenu, MenuEntriesAndTheAppsSettingsFallback)
{
    QStringList ran;
    const PanelAppMenu withoutApps = recordingMenu(ran, false);
    // With no apps callback the call lands on the general settings, hence "settings" first in the
    // list below.
    withoutApps.openAppsSettings();
    const PanelAppMenu withApps = recordingMenu(ran, true);
    withApps.openAppsSettings();
    EXPECT_EQ(ran, QStringList({"settings", "apps"}));

    EXPECT_TRUE(AppMenuItems::entries(std::nullopt).isEmpty());
    const auto entries = AppMenuItems::entries(withApps);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].title, QString::fromUtf8("Settings\u2026"));
    EXPECT_EQ(entries[1].title, QString::fromUtf8("Permissions Setup\u2026"));
    EXPECT_TRUE(entries[2].isDivider());
    EXPECT_EQ(entries[3].title, QStringLiteral("Quit Kestovan"));
    ran.clear();
    // Four entries leave three names, because the divider runs nothing.
    for (const auto& entry : entries) {
        if (entry.action)
            entry.action();
    }
    EXPECT_EQ(ran, QStringList({"settings", "setup", "quit"})) << "no entry closes the panel first";
}

TEST(RelativeTime, NowUnderAMinuteAndTheFallbackForSignedTexts)
{
    const Date now{1000};
    QStringList asked;
    // Makes a formatter that ignores its dates, returns a fixed text and notes that it was asked.
    auto fixed = [&asked](const char* text, const char* name) {
        return [&asked, text, name](Date, Date) {
            asked.append(QString::fromLatin1(name));
            return QString::fromUtf8(text);
        };
    };
    struct Case {
        double age;
        const char* primary;
        QString expected;
    };
    // Ages under 60 seconds, including future dates, read "now" whatever the formatter would say.
    // From 60 on the primary text is used, unless it starts with a plus, a hyphen or the minus
    // sign U+2212; then the fallback replaces it. An empty text stays empty.
    const QList<Case> cases = {
        {59.9, "1 min. ago", "now"},
        {-300, "in 5 min.", "now"},
        {60, "1 min. ago", "1 min. ago"},
        {300, "-5 min", "5m ago"},
        {300, "+5 min", "5m ago"},
        {300, "\u22125 min", "5m ago"},
        {300, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RelativeTime::label(now.addingSeconds(-c.age), now, fixed(c.primary, "primary"), fixed("5m ago", "fallback")),
                  c.expected) << c.age << " " << c.primary;
    }
    // Just the three signed texts ask the fallback; the empty one does not.
    EXPECT_EQ(asked.count(QStringLiteral("fallback")), 3);
}

TEST(RelativeTime, TheLocaleFormattersCountInTheLargestPassedUnit)
{
    // Changes the default locale for the whole process. The checks below look for English unit
    // names and depend on it.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const Date now{800000000};
    const QString fiveMinutes = RelativeTime::text(now.addingSeconds(-5 * 60 - 20), now);
    EXPECT_TRUE(fiveMinutes.contains(u'5')) << fiveMinutes.toStdString();
    EXPECT_TRUE(fiveMinutes.contains(QStringLiteral("min"))) << fiveMinutes.toStdString();
    // 2 h 59 min must still read as 2, so the count is cut off, not rounded to 3.
    const QString twoHours = RelativeTime::text(now.addingSeconds(-2 * 3600 - 59 * 60), now);
    EXPECT_TRUE(twoHours.contains(u'2')) << twoHours.toStdString();
    EXPECT_TRUE(twoHours.contains(u'h')) << twoHours.toStdString();
    EXPECT_FALSE(RelativeTime::shortStyle(now.addingSeconds(-3 * 86400), now).isEmpty());
}
