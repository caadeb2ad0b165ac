#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "WidgetsPanel/Store/WidgetDrop.h"
#include "WidgetsPanel/Store/WidgetLayout.h"

#include <QSignalSpy>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

using K = WidgetKind;

QStringList names(const QList<WidgetKind>& kinds)
{
    QStringList result;
    for (WidgetKind kind : kinds)
        result.append(WidgetKinds::rawValue(kind));
    return result;
}

// Counts the writes of one key.
struct WriteCounter {
    WriteCounter(UserDefaults& defaults, const QString& key)
    {
        QObject::connect(&defaults, &UserDefaults::changed, &context, [this, key](const QString& changed) {
            if (changed == key)
                ++writes;
        });
    }
    QObject context;
    int writes = 0;
};

// The lines logged in the widgets panel's category while it lives.
struct WidgetsPanelLog {
    WidgetsPanelLog()
    {
        lines().clear();
        previous() = qInstallMessageHandler(&WidgetsPanelLog::handle);
    }
    ~WidgetsPanelLog() { qInstallMessageHandler(previous()); }
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        if (context.category && QLatin1String(context.category).endsWith(QLatin1String(".WidgetsPanel")))
            lines().append(text);
    }
};

}

TEST(WidgetKind, RawValuesRoundTripExactlyAndUnknownNamesGiveNothing)
{
    const QList<WidgetKind> all = WidgetKinds::allCases();
    ASSERT_EQ(all.size(), 12);
    EXPECT_EQ(names(all), QStringList({ "batteries", "bluetooth", "calendar", "worldClock", "system", "note",
                                        "screenTime", "music", "dayProgress", "weather", "pomodoro", "quickToggles" }));
    for (WidgetKind kind : all)
        EXPECT_EQ(WidgetKinds::fromRawValue(WidgetKinds::rawValue(kind)), kind);
    for (const char* name : { "Weather", "weather ", "", "bogus", "world_clock" })
        EXPECT_FALSE(WidgetKinds::fromRawValue(name).has_value()) << name;
    EXPECT_EQ(WidgetKinds::title(K::worldClock), "World Clock");
    EXPECT_EQ(WidgetKinds::symbol(K::quickToggles), "switch.2");
    EXPECT_EQ(WidgetKinds::tint(K::bluetooth), WidgetKinds::tint(K::weather)) << "both blue";
}

TEST(WidgetLayout, LoadsTheStoredListByItsRules)
{
    const QStringList defaults = { "weather", "batteries", "music", "dayProgress",
                                   "calendar", "screenTime", "pomodoro", "system" };
    struct Case {
        const char* name;
        QVariant stored; // invalid: absent
        QStringList expected;
    };
    const QList<Case> cases = {
        { "absent", QVariant(), defaults },
        { "empty list", QVariant(QStringList()), {} },
        { "repeats and unknown names", QVariant(QStringList({ "weather", "weather", "bogus", "note" })), { "weather", "note" } },
        { "not a list", QVariant(QStringLiteral("weather")), defaults },
        { "a list of other things", QVariant(QVariantList({ 1, 2 })), defaults },
        { "one bad entry among good ones", QVariant(QVariantList({ "weather", 5, "note", "noSuchWidget", "weather" })),
          { "weather", "note" } },
        { "entries of every wrong type", QVariant(QVariantList({ QVariant(), true, QVariantList({ "music" }),
                                                                  QVariantMap({ { "kind", "music" } }), "pomodoro" })),
          { "pomodoro" } },
        { "only names of no kind", QVariant(QStringList({ "Weather", "" })), {} },
    };
    for (const Case& c : cases) {
        TemporaryHome home;
        if (c.stored.isValid())
            home.defaults().setValue(WidgetLayout::key, c.stored);
        const QVariant before = home.defaults().value(WidgetLayout::key);
        WriteCounter counter(home.defaults(), WidgetLayout::key);
        WidgetLayout layout(home.defaults());
        EXPECT_EQ(layout.widgetNames(), c.expected) << c.name;
        EXPECT_FALSE(layout.isEditing()) << c.name;
        EXPECT_EQ(counter.writes, 0) << c.name << ": a cleaned list waits for the next change";
        EXPECT_EQ(home.defaults().value(WidgetLayout::key), before) << c.name;
    }
}

// A stored list of thousands of repeats and unknown names is told in one line for each,
// with the count, not once per entry.
TEST(WidgetLayout, ALongBadListIsLoggedOnceWithItsCounts)
{
    QStringList stored(5000, QStringLiteral("weather"));
    for (int i = 0; i < 300; ++i)
        stored.append(QStringLiteral("bogus%1").arg(i));
    stored.append(QStringLiteral("note"));
    TemporaryHome home;
    home.defaults().setValue(WidgetLayout::key, stored);
    WidgetsPanelLog log;
    WidgetLayout layout(home.defaults());
    EXPECT_EQ(layout.widgetNames(), QStringList({ "weather", "note" }));
    const QStringList lines = WidgetsPanelLog::lines();
    ASSERT_EQ(lines.size(), 2) << lines.mid(0, 5).join(u'\n').toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("300")).size() == 1 && lines.filter(QStringLiteral("name no widget")).size() == 1)
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("4999")).size() == 1 && lines.filter(QStringLiteral("repeats")).size() == 1)
        << lines.join(u'\n').toStdString();
}

TEST(WidgetLayout, WritesEveryChangeAndNotifiesOnlyRealOnes)
{
    TemporaryHome home;
    home.defaults().setValue(WidgetLayout::key, QStringList({ "weather", "weather", "bogus", "note" }));
    WidgetLayout layout(home.defaults());
    QSignalSpy changed(&layout, &WidgetLayout::widgetsChanged);
    const auto stored = [&home] { return home.defaults().value(WidgetLayout::key).toStringList(); };

    layout.add(K::weather); // placed already: nothing written
    EXPECT_EQ(stored(), QStringList({ "weather", "weather", "bogus", "note" }));
    EXPECT_EQ(changed.count(), 0);

    layout.remove(K::music); // not placed: the cleaned list is written, nothing to tell
    EXPECT_EQ(stored(), QStringList({ "weather", "note" }));
    EXPECT_EQ(changed.count(), 0);

    home.defaults().setValue(WidgetLayout::key, QStringList({ "other" }));
    layout.setWidgets(layout.widgets()); // an equal list: written, not told
    EXPECT_EQ(stored(), QStringList({ "weather", "note" }));
    EXPECT_EQ(changed.count(), 0);

    layout.add(K::batteries);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stored(), QStringList({ "weather", "note", "batteries" }));
    EXPECT_EQ(names(layout.available()), QStringList({ "bluetooth", "calendar", "worldClock", "system", "screenTime",
                                                        "music", "dayProgress", "pomodoro", "quickToggles" }));

    layout.remove(K::note);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(names(layout.available()).indexOf("note"), 4) << "back in declaration order";
}

TEST(WidgetLayout, MovesByTargetAndByOffset)
{
    struct Case {
        const char* name;
        std::function<void(WidgetLayout&)> move;
        QStringList expected;
    };
    // A, B, C = batteries, bluetooth, calendar.
    const QList<Case> cases = {
        { "A to C goes after C", [](WidgetLayout& l) { l.move(K::batteries, K::calendar); }, { "bluetooth", "calendar", "batteries" } },
        { "C to A goes before A", [](WidgetLayout& l) { l.move(K::calendar, K::batteries); }, { "calendar", "batteries", "bluetooth" } },
        { "onto itself", [](WidgetLayout& l) { l.move(K::bluetooth, K::bluetooth); }, { "batteries", "bluetooth", "calendar" } },
        { "a kind not placed", [](WidgetLayout& l) { l.move(K::music, K::batteries); }, { "batteries", "bluetooth", "calendar" } },
        { "first up", [](WidgetLayout& l) { l.move(K::batteries, -1); }, { "batteries", "bluetooth", "calendar" } },
        { "last down", [](WidgetLayout& l) { l.move(K::calendar, 1); }, { "batteries", "bluetooth", "calendar" } },
        { "middle up", [](WidgetLayout& l) { l.move(K::bluetooth, -1); }, { "bluetooth", "batteries", "calendar" } },
        { "first down", [](WidgetLayout& l) { l.move(K::batteries, 1); }, { "bluetooth", "batteries", "calendar" } },
    };
    for (const Case& c : cases) {
        TemporaryHome home;
        home.defaults().setValue(WidgetLayout::key, QStringList({ "batteries", "bluetooth", "calendar" }));
        WidgetLayout layout(home.defaults());
        c.move(layout);
        EXPECT_EQ(layout.widgetNames(), c.expected) << c.name;
    }

    TemporaryHome home;
    home.defaults().setValue(WidgetLayout::key, QStringList({ "batteries", "bluetooth", "calendar" }));
    WidgetLayout layout(home.defaults());
    EXPECT_FALSE(layout.canMove(K::batteries, -1));
    EXPECT_TRUE(layout.canMove(K::batteries, 1));
    EXPECT_TRUE(layout.canMove(K::calendar, -1));
    EXPECT_FALSE(layout.canMove(K::calendar, 1));
    EXPECT_FALSE(layout.canMove(K::music, 0)) << "not placed";
    EXPECT_FALSE(layout.canMoveBy("bogus", 1));
    layout.setWidgets({ K::note });
    EXPECT_FALSE(layout.canMove(K::note, -1));
    EXPECT_FALSE(layout.canMove(K::note, 1));
}

TEST(WidgetDrop, MovesOnlyAnotherKindByItsExactName)
{
    struct Case {
        const char* name;
        QStringList items;
        bool accepted;
        QStringList expected;
    };
    const QStringList start = { "batteries", "bluetooth", "calendar" };
    // Each drop lands on calendar's card.
    const QList<Case> cases = {
        { "no items", {}, false, start },
        { "text that names no kind", { "hello" }, false, start },
        { "a capitalised name", { "Batteries" }, false, start },
        { "the card's own kind", { "calendar" }, false, start },
        { "another placed kind", { "batteries", "calendar" }, true, { "bluetooth", "calendar", "batteries" } },
        { "a kind not in the panel", { "weather" }, true, start },
    };
    for (const Case& c : cases) {
        TemporaryHome home;
        home.defaults().setValue(WidgetLayout::key, start);
        WidgetLayout layout(home.defaults());
        EXPECT_EQ(WidgetDrop::perform(layout, c.items, K::calendar), c.accepted) << c.name;
        EXPECT_EQ(layout.widgetNames(), c.expected) << c.name;
    }
}

TEST(WidgetsPanelSettings, FirstLaunchIsAtDefaultsAndTurnsHoverOffOnce)
{
    TemporaryHome home;
    UserDefaults& defaults = home.defaults();
    defaults.setValue(WidgetsPanelSettings::edgeHoverKey, true); // from before the flag existed
    {
        WidgetsPanelSettings settings(defaults);
        EXPECT_TRUE(settings.isEnabled());
        EXPECT_EQ(settings.layout(), WidgetsPanelLayout::floating);
        EXPECT_TRUE(settings.trackpadSwipe());
        EXPECT_FALSE(settings.edgeHover());
        EXPECT_TRUE(settings.showsEdgeHandle());
        EXPECT_EQ(settings.edgeHandlePosition(), EdgeHandlePosition::middle);
        EXPECT_TRUE(settings.isAtDefaults());
        EXPECT_EQ(defaults.boolValue(WidgetsPanelSettings::edgeHoverMigrationKey), true);
        EXPECT_EQ(defaults.boolValue(WidgetsPanelSettings::edgeHoverKey), false);
        EXPECT_FALSE(defaults.contains(WidgetsPanelSettings::isEnabledKey)) << "read values are not written back";
        settings.setEdgeHover(true);
    }
    WidgetsPanelSettings again(defaults);
    EXPECT_TRUE(again.edgeHover()) << "with the flag set the stored choice stands";
}

TEST(WidgetsPanelSettings, ReadsOddStoredValuesAsDefaults)
{
    struct Case {
        const char* key;
        QVariant stored;
    };
    const QList<Case> cases = {
        { "widgetsPanel.layout", "Panel" },         { "widgetsPanel.layout", "sideways" },
        { "widgetsPanel.layout", 1 },               { "widgetsPanel.edgeHandlePosition", "sideways" },
        { "widgetsPanel.edgeHandlePosition", 2 },   { "widgetsPanel.isEnabled", "no" },
        { "widgetsPanel.showsEdgeHandle", "false" }, { "widgetsPanel.trackpadSwipe", 0 },
    };
    for (const Case& c : cases) {
        TemporaryHome home;
        home.defaults().setValue(c.key, c.stored);
        WidgetsPanelSettings settings(home.defaults());
        EXPECT_TRUE(settings.isAtDefaults()) << c.key << " = " << c.stored.toString().toStdString();
    }
    TemporaryHome home;
    home.defaults().setValue(WidgetsPanelSettings::layoutKey, "panel");
    home.defaults().setValue(WidgetsPanelSettings::edgeHandlePositionKey, "top");
    WidgetsPanelSettings settings(home.defaults());
    EXPECT_EQ(settings.layout(), WidgetsPanelLayout::panel);
    EXPECT_EQ(settings.edgeHandlePosition(), EdgeHandlePosition::top);
}

TEST(WidgetsPanelSettings, EveryAssignmentWritesAndOnlyChangesNotify)
{
    TemporaryHome home;
    WidgetsPanelSettings settings(home.defaults());
    QSignalSpy enabled(&settings, &WidgetsPanelSettings::isEnabledChanged);
    settings.setEnabled(true);
    EXPECT_EQ(home.defaults().boolValue(WidgetsPanelSettings::isEnabledKey), true) << "written though unchanged";
    EXPECT_EQ(enabled.count(), 0);
    settings.setEnabled(false);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(home.defaults().boolValue(WidgetsPanelSettings::isEnabledKey), false);

    settings.setLayout(WidgetsPanelLayout::panel);
    settings.setTrackpadSwipe(false);
    settings.setEdgeHover(true);
    settings.setShowsEdgeHandle(false);
    settings.setEdgeHandlePosition(EdgeHandlePosition::bottom);
    EXPECT_FALSE(settings.isAtDefaults());
    EXPECT_EQ(home.defaults().value(WidgetsPanelSettings::layoutKey), "panel");
    EXPECT_EQ(home.defaults().value(WidgetsPanelSettings::edgeHandlePositionKey), "bottom");

    settings.resetToDefaults();
    EXPECT_TRUE(settings.isAtDefaults());
    const QVariantMap expected = { { "widgetsPanel.isEnabled", true },       { "widgetsPanel.layout", "floating" },
                                   { "widgetsPanel.trackpadSwipe", true },   { "widgetsPanel.edgeHover", false },
                                   { "widgetsPanel.showsEdgeHandle", true }, { "widgetsPanel.edgeHandlePosition", "middle" } };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(home.defaults().value(it.key()), it.value()) << it.key().toStdString();
}
