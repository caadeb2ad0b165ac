#include "PomodoroFixture.h"

#include "DesignSystem/Palette/HexColor.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <sys/stat.h>

namespace {

QString order(const QList<PomodoroListItem>& items)
{
    return QString::fromUtf8(PomodoroTimerList::encodeOrder(items));
}

PomodoroListItem builtin(PomodoroSession session)
{
    return PomodoroListItem::builtin(session);
}

}

TEST_F(PomodoroFixture, AStoredOrderIsRepaired)
{
    const PomodoroCustomCategory a = customTimer("A", 10), b = customTimer("B", 20);
    home.defaults().setValue(PomodoroEngine::customCategoriesKey, QString::fromUtf8(PomodoroTimerList::encodeCategories({ a, b })));
    home.defaults().setValue(PomodoroEngine::listOrderKey,
                             order({ builtin(PomodoroSession::quick), PomodoroListItem::custom(QUuid::createUuid()),
                                     builtin(PomodoroSession::work), builtin(PomodoroSession::quick) }));
    // Hidden ids of entries that no longer exist stay in memory until the next change.
    home.defaults().setValue(PomodoroEngine::hiddenItemsKey, QStringList({ "custom:00000000-0000-0000-0000-00000000000A" }));
    PomodoroEngine& t = timer();
    EXPECT_EQ(ids(t.listOrder()), QStringList({ "builtin:quick", "builtin:work", "builtin:shortBreak", "builtin:longBreak",
                                               PomodoroListItem::custom(a.id).id(), PomodoroListItem::custom(b.id).id() }));
    EXPECT_EQ(t.hiddenItemIDs().size(), 1);
    t.setHidden(true, builtin(PomodoroSession::longBreak));
    EXPECT_EQ(home.defaults().stringListValue(PomodoroEngine::hiddenItemsKey), QStringList({ "builtin:longBreak" }));

    // Any element that cannot be read drops the whole stored order.
    home.defaults().setValue(PomodoroEngine::listOrderKey, QString(R"([{"kind":"builtin","session":"quick"},{"kind":"builtin","session":"nap"}])"));
    EXPECT_EQ(relaunch().listOrder().first(), builtin(PomodoroSession::work));
}

TEST_F(PomodoroFixture, TheLastVisibleTimerCannotBeHidden)
{
    PomodoroEngine& t = timer();
    t.setHidden(true, builtin(PomodoroSession::work));
    t.setHidden(true, builtin(PomodoroSession::shortBreak));
    t.setHidden(true, builtin(PomodoroSession::longBreak));
    ASSERT_EQ(t.visibleListItems(), QList<PomodoroListItem>({ builtin(PomodoroSession::quick) }));
    EXPECT_EQ(t.session(), PomodoroSession::quick) << "hiding the selected timer selected the first visible one";
    QSignalSpy writes(&home.defaults(), &UserDefaults::changed);
    QSignalSpy changes(&t, &PomodoroEngine::changed);
    t.setHidden(true, builtin(PomodoroSession::quick));
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(t.visibleListItems().size(), 1);
    const QVariantList rows = t.settingsRows();
    EXPECT_FALSE(rows[3].toMap()["canHide"].toBool()) << "the last visible row's eye is off";
    EXPECT_TRUE(rows[0].toMap()["canHide"].toBool()) << "a hidden row can always be shown";

    // Showing one again keeps its place in the order.
    t.setHidden(false, builtin(PomodoroSession::shortBreak));
    EXPECT_EQ(ids(t.visibleListItems()), QStringList({ "builtin:shortBreak", "builtin:quick" }));
}

TEST_F(PomodoroFixture, HidingTheSelectedTimerEndsItsRunAndOthersDoNot)
{
    PomodoroEngine& t = timer();
    t.start();
    t.setHidden(true, builtin(PomodoroSession::longBreak));
    EXPECT_TRUE(t.isRunning());
    t.setHidden(true, builtin(PomodoroSession::work));
    EXPECT_FALSE(t.isRunning());
    EXPECT_EQ(t.session(), PomodoroSession::shortBreak);
}

TEST_F(PomodoroFixture, AddingCustomTimersValidatesAndSelects)
{
    struct Case {
        PomodoroCustomCategory given;
        int minutes;
        QString name;
        QString icon;
    };
    const QList<Case> cases = {
        { customTimer("Read", 0), 1, "Read", "book.fill" },
        { customTimer("Read", 500), 120, "Read", "book.fill" },
        { customTimer(" \n ", 30), 30, "Custom Timer", "book.fill" },
        { customTimer("  Read  ", 30), 30, "  Read  ", "book.fill" },
        { customTimer("Read", 30, "rocket"), 30, "Read", "tag.fill" },
    };
    for (const Case& c : cases) {
        PomodoroEngine& t = relaunch();
        t.start();
        const PomodoroCustomCategory stored = t.addCustom(c.given);
        EXPECT_EQ(stored.durationMinutes, c.minutes);
        EXPECT_EQ(stored.name, c.name);
        EXPECT_EQ(stored.icon, c.icon);
        EXPECT_EQ(stored.colorHex, c.given.colorHex);
        EXPECT_EQ(t.customCategoryId(), stored.id) << "selected";
        EXPECT_FALSE(t.isRunning()) << "the running work session stopped";
        EXPECT_EQ(t.listOrder().last(), PomodoroListItem::custom(stored.id));
        EXPECT_EQ(t.visibleListItems().last(), PomodoroListItem::custom(stored.id));
        EXPECT_EQ(relaunch().customCategories().last(), stored) << "stored";
    }
}

TEST_F(PomodoroFixture, UpdatingACustomTimer)
{
    PomodoroEngine& t = timer();
    PomodoroCustomCategory reading = t.addCustom(customTimer("Reading", 45));
    t.start();
    t.pause();
    reading.name = "  Read  ";
    reading.durationMinutes = 30;
    reading.icon = "rocket";
    t.updateCustom(reading);
    const PomodoroCustomCategory stored = t.customCategories().first();
    EXPECT_EQ(stored.name, "Read");
    EXPECT_EQ(stored.icon, "tag.fill");
    EXPECT_FALSE(t.isPaused()) << "a paused selected timer shows its new length";
    EXPECT_EQ(t.remaining(clock.now()), 1800);
    // An unknown id changes nothing.
    QSignalSpy writes(&home.defaults(), &UserDefaults::changed);
    t.updateCustom(customTimer("Ghost", 5));
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(t.customCategories().size(), 1);
}

TEST_F(PomodoroFixture, RemovingCustomTimers)
{
    PomodoroEngine& t = timer();
    const PomodoroCustomCategory a = t.addCustom(customTimer("A", 10));
    const PomodoroCustomCategory b = t.addCustom(customTimer("B", 20));
    t.setHidden(true, PomodoroListItem::custom(b.id));
    t.selectCustom(a.id);
    t.start();
    t.removeCustom(b.id);
    EXPECT_EQ(t.customCategoryId(), a.id);
    EXPECT_TRUE(t.isRunning()) << "removing another timer leaves the run alone";
    EXPECT_EQ(home.defaults().stringListValue(PomodoroEngine::hiddenItemsKey), QStringList());
    EXPECT_EQ(t.listOrder().size(), 5);

    t.setHidden(true, builtin(PomodoroSession::work));
    t.removeCustom(a.id);
    EXPECT_FALSE(t.customCategoryId());
    EXPECT_EQ(t.session(), PomodoroSession::shortBreak) << "the first visible entry";
    EXPECT_FALSE(t.isRunning());
    EXPECT_TRUE(relaunch().customCategories().isEmpty());

    // A timer that is gone: the list's lookups fall back.
    const PomodoroListItem gone = PomodoroListItem::custom(a.id);
    EXPECT_EQ(timer().title(gone), "Custom Timer");
    EXPECT_EQ(timer().symbol(gone), "tag.fill");
    EXPECT_EQ(timer().color(gone), HexColor::color(u"#007AFF"));
    EXPECT_EQ(timer().duration(gone), 1500);
}

TEST_F(PomodoroFixture, MovingEntries)
{
    PomodoroEngine& t = timer();
    t.moveListItems({ 0 }, 2);
    EXPECT_EQ(ids(t.listOrder()), QStringList({ "builtin:shortBreak", "builtin:work", "builtin:longBreak", "builtin:quick" }));
    t.moveListItems({ 3 }, 0);
    EXPECT_EQ(ids(t.listOrder()), QStringList({ "builtin:quick", "builtin:shortBreak", "builtin:work", "builtin:longBreak" }));
    t.moveListItems({ 0, 1 }, 4);
    EXPECT_EQ(ids(t.listOrder()), QStringList({ "builtin:work", "builtin:longBreak", "builtin:quick", "builtin:shortBreak" }));
    EXPECT_EQ(ids(relaunch().listOrder()), QStringList({ "builtin:work", "builtin:longBreak", "builtin:quick", "builtin:shortBreak" }));
}

TEST_F(PomodoroFixture, OneUnreadableCustomTimerLosesNothingElse)
{
    const PomodoroCustomCategory a = customTimer("A", 10), b = customTimer("B", 20);
    const QString good = QString::fromUtf8(PomodoroTimerList::encodeCategories({ a, b }));
    // The middle one lacks its icon.
    const QString stored = good.left(good.indexOf("},") + 2)
        + R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"Broken","durationMinutes":5,"colorHex":"#FFFFFF"},)"
        + good.mid(good.indexOf("},") + 2);
    home.defaults().setValue(PomodoroEngine::customCategoriesKey, stored);
    PomodoroEngine& t = timer();
    EXPECT_EQ(t.customCategories(), QList<PomodoroCustomCategory>({ a, b }));
    const QDir folder(QFileInfo(home.defaults().filePath()).absolutePath());
    const QStringList filter{ "pomodoro.customCategories.json.unreadable-*" };
    EXPECT_TRUE(folder.entryList(filter, QDir::Files).isEmpty()) << "nothing is set aside before a write";

    t.addCustom(customTimer("C", 30));
    QStringList aside = folder.entryList(filter, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(folder.filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(kept.readAll()), stored);
    EXPECT_EQ(relaunch().customCategories().size(), 3);

    timer().removeCustom(a.id);
    EXPECT_EQ(folder.entryList(filter, QDir::Files).size(), 1) << "set aside once";

    // Text that is no JSON at all is set aside too.
    home.defaults().setValue(PomodoroEngine::customCategoriesKey, QString("[{\"id\":"));
    relaunch().addCustom(customTimer("D", 5));
    EXPECT_EQ(folder.entryList(filter, QDir::Files).size(), 2);
}

// The custom timers kept aside are the user's own words: 0600 whatever the umask.
TEST_F(PomodoroFixture, UnreadableCustomTimersAreKeptAsideForTheUserAlone)
{
    const mode_t previousUmask = ::umask(022);
    home.defaults().setValue(PomodoroEngine::customCategoriesKey, QString("[{\"id\":"));
    timer().addCustom(customTimer("C", 30));
    ::umask(previousUmask);
    const QDir folder(QFileInfo(home.defaults().filePath()).absolutePath());
    const QStringList aside = folder.entryList({ "pomodoro.customCategories.json.unreadable-*" }, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(folder.filePath(aside.first())).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}
