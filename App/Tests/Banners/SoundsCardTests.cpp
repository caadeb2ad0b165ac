#include "FixtureBuilder/PlistEncoding.h"
#include "Settings/NotificationSoundsCardModel.h"
#include "Settings/SettingsModule.h"
#include "Settings/SoundAppPickerModel.h"
#include "Sounds/InstalledApps.h"
#include "SoundsFixture.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/PlacedClicks.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/Waiting.h"

#include <QColor>
#include <QDir>
#include <QHash>
#include <QKeySequence>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

const char* cardQml = R"(
Item {
    NotificationSoundsCard { objectName: "card"; x: 10; y: 10; width: 580 }
})";

// The Sounds card in a real window over a sound table of its own, clicked like a user would.
class SoundsCard : public testing::Test {
protected:
    SoundsCard()
    {
        for (const auto& [name, id] : {std::pair {"WhatsApp", "net.whatsapp.WhatsApp"}, {"Mail", "com.example.mail"}, {"Notes", "com.example.notes"}})
            f.home.writeFile(Paths::system("/Applications") + "/" + name + ".app/Contents/Info.plist",
                             PlistEncoding::xml(QVariantMap {{"CFBundleIdentifier", id}}));
        table = f.table();
        table->setRecentApps([] { return QList<SoundApp> {{"net.whatsapp.WhatsApp", "WhatsApp"}, {"com.kestovan.app", "Kestovan"}}; });
        NotificationSounds::setShared(table.get());
        InstalledApps::setShared(&installed);
        // A file chooser the test did not mean to open (a click that missed its menu entry) is
        // cancelled and fails the test; a test that opens one gives its own answers.
        NotificationSoundsCardModel::setFileChooser([](const QString& prompt) -> std::optional<QString> {
            ADD_FAILURE() << "a file chooser opened that the test gave no answer: " << prompt.toStdString();
            return std::nullopt;
        });
    }
    ~SoundsCard() override
    {
        view.setSource({});
        NotificationSounds::setShared(nullptr);
        InstalledApps::setShared(nullptr);
        NotificationSoundsCardModel::setFileChooser({});
    }

    bool load(const QString& qml)
    {
        SettingsModule::install(*view.engine());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(620, 720);
        const QString file = f.home.writeFile("card.qml", ("import QtQuick\nimport Kestovan.PanelUI\nimport Kestovan.Settings\n" + qml).toUtf8());
        view.setSource(QUrl::fromLocalFile(file));
        for (const QQmlError& error : view.errors())
            ADD_FAILURE() << error.toString().toStdString();
        view.show();
        return view.status() == QQuickView::Ready && QTest::qWaitForWindowExposed(&view);
    }

    QQuickItem* find(const QString& name) const { return find(view.contentItem(), name); }
    static QQuickItem* find(QQuickItem* item, const QString& name) { return QuickItems::named(item, name, QuickItems::Among::shown); }
    bool shows(const QString& name) { return find(name) != nullptr; }
    // Loads the card in a window of its own that has the keyboard, and tabs until the keyboard
    // is on "Add Apps…" (twenty presses at the most).
    void loadAndTabToAddApps()
    {
        ASSERT_TRUE(load(cardQml));
        view.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        for (int press = 0; press < 20 && KeyboardWalk::focusedName(view) != "addAppsButton"; ++press)
            QTest::keyClick(&view, Qt::Key_Tab);
    }
    bool click(const QString& name)
    {
        return Waiting::until([&] { return shows(name); }) && PlacedClicks::click(find(name));
    }

    SoundsFixture f;
    std::unique_ptr<NotificationSounds> table;
    InstalledApps installed {InstalledApps::defaultRoots()};
    QQuickView view;
};

}

TEST_F(SoundsCard, AddingAnAppThroughThePickerAddsItsRowAndAChosenSoundIsChecked)
{
    ASSERT_TRUE(load(cardQml));
    EXPECT_FALSE(find("soundsDefaultButton")->isEnabled()) << "Apple Default for all, no app of its own";

    ASSERT_TRUE(click("addAppsButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("tile_com.example.mail"); }, 10000)) << "the installed apps load";
    EXPECT_TRUE(shows("tile_net.whatsapp.WhatsApp"));
    EXPECT_TRUE(find(find("recentSection"), "tile_net.whatsapp.WhatsApp"));
    EXPECT_EQ(QuickItems::allNamed(view.contentItem(), "tile_net.whatsapp.WhatsApp", QuickItems::Among::shown).size(), 1) << "a recent app shows only under Recent";
    ASSERT_TRUE(click("tile_com.example.mail"));
    EXPECT_TRUE(table->contains("com.example.mail"));
    EXPECT_EQ(find("selectedCount")->property("text").toString(), "1 selected");
    ASSERT_TRUE(click("pickerDone"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shows("appPickerSheet"); }, 5000));

    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("appRow_com.example.mail"); }, 5000));
    EXPECT_TRUE(find("soundsDefaultButton")->isEnabled()) << "an app of its own is not the default";

    f.player.calls.clear();
    ASSERT_TRUE(click("appMenu_com.example.mail"));
    ASSERT_TRUE(click("menuItem_Chime"));
    EXPECT_EQ(table->sounds().value("com.example.mail"), NotificationSound::system("Chime"));
    EXPECT_EQ(f.player.calls, QStringList {"play " + f.systemFolder + "/Chime.wav"}) << "a choice plays once";
    EXPECT_EQ(find("appMenu_com.example.mail")->property("text").toString(), "Chime");
    auto* model = find("card")->property("model").value<NotificationSoundsCardModel*>();
    ASSERT_TRUE(model);
    bool checked = false;
    for (const QVariant& item : model->menuItems("com.example.mail")) {
        if (item.toMap().value("title") == "Chime")
            checked = item.toMap().value("checked").toBool();
    }
    EXPECT_TRUE(checked);

    ASSERT_TRUE(click("soundsDefaultButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shows("appRow_com.example.mail"); }, 5000)) << "Default restores the whole table";
}

// With hundreds of installed apps the picker makes only the tiles in view, and a click changes
// its own tile in place: every tile stays the item it was, the clicked one gains its ring.
TEST_F(SoundsCard, PickerMakesOnlyTheTilesInViewAndAClickKeepsEveryTile)
{
    for (int i = 0; i < 300; ++i)
        f.home.writeFile(Paths::system("/Applications") + QStringLiteral("/Zapp %1.app/Contents/Info.plist").arg(i, 3, 10, QChar(u'0')),
                         PlistEncoding::xml(QVariantMap {{"CFBundleIdentifier", QStringLiteral("org.example.zapp%1").arg(i)}}));
    ASSERT_TRUE(load(cardQml));
    ASSERT_TRUE(click("addAppsButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("tile_com.example.mail"); }, 10000)) << "the installed apps load";
    const auto tiles = [&] {
        QList<QQuickItem*> made;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->objectName().startsWith("tile_"))
                made.append(item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(view.contentItem());
        return made;
    };
    const QList<QQuickItem*> before = tiles();
    EXPECT_GE(before.size(), 8);
    EXPECT_LT(before.size(), 100) << "tiles were made for apps far out of view";
    const auto ringColour = [&](const char* tile) {
        const QQuickItem* ring = find(find(tile), "selectionRing");
        return ring ? ring->property("border").value<QObject*>()->property("color").value<QColor>() : QColor();
    };
    EXPECT_EQ(ringColour("tile_com.example.mail").alpha(), 0);

    // No app's tile is made anew: an app that had a tile before the click has the same item
    // after it (the grid may still make tiles for apps just beyond the view, or let them go).
    QHash<QString, QQuickItem*> tileOfApp;
    for (QQuickItem* tile : before)
        tileOfApp.insert(tile->objectName(), tile);
    const auto keptTiles = [&](const char* clicked) {
        int kept = 0;
        for (QQuickItem* tile : tiles()) {
            if (!tileOfApp.contains(tile->objectName()))
                continue;
            EXPECT_EQ(tile, tileOfApp.value(tile->objectName())) << tile->objectName().toStdString() << " was made anew after a click on " << clicked;
            ++kept;
        }
        EXPECT_GE(kept, 8) << "after a click on " << clicked;
        for (const char* shown : {"tile_com.example.mail", "tile_com.example.notes", "tile_net.whatsapp.WhatsApp"})
            EXPECT_EQ(find(shown), tileOfApp.value(shown)) << shown << " after a click on " << clicked;
    };
    ASSERT_TRUE(click("tile_com.example.mail"));
    EXPECT_TRUE(table->contains("com.example.mail"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ringColour("tile_com.example.mail") == QColor("#0A84FF"); }, 5000));
    keptTiles("Mail");
    ASSERT_TRUE(click("tile_net.whatsapp.WhatsApp"));
    EXPECT_TRUE(table->contains("net.whatsapp.WhatsApp"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ringColour("tile_net.whatsapp.WhatsApp") == QColor("#0A84FF"); }, 5000));
    keptTiles("WhatsApp");
}

// The picker sheet from the keyboard: opened from "Add Apps…" it takes the keyboard on its
// search field; Tab goes round its own stops only, top to bottom, each in sight with its ring;
// in a section of tiles the arrows move and Space gives the app its sound; Escape and Return
// close it, and each time the keyboard comes back to "Add Apps…" with its ring.
TEST_F(SoundsCard, ThePickerSheetHoldsTheKeyboardUntilItClosesAndGivesItBack)
{
    ASSERT_NO_FATAL_FAILURE(loadAndTabToAddApps());
    const auto name = [&] { return KeyboardWalk::focusedName(view); };
    ASSERT_EQ(name(), "addAppsButton");
    const auto backOnTheButton = [&] { return !shows("pickerSearch") && name() == "addAppsButton" && KeyboardSight::seen(view); };

    QTest::keyClick(&view, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("tile_com.example.mail"); }, 10000)) << "the installed apps load";
    ASSERT_TRUE(Waiting::until([&] { return name() == "pickerSearch" && KeyboardSight::seen(view); })) << KeyboardSight::report(view);

    // The recent apps' first tile (WhatsApp; Kestovan itself is never offered), then all
    // other apps' first (Mail, before Notes).
    const QStringList round {"tile_net.whatsapp.WhatsApp", "tile_com.example.mail", "pickerDone", "pickerClose", "pickerSearch"};
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        // Forwards from the field; backwards from the first tile, where the walk came round.
        const KeyboardSight::Walk walk = KeyboardSight::walk(view, 12, backwards);
        EXPECT_EQ(walk.unseen, "") << walk.stops.join(u' ').toStdString();
        EXPECT_TRUE(walk.cameRound) << walk.stops.join(u' ').toStdString();
        QStringList expected = round;
        if (backwards)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(walk.stops, expected);
    }
    ASSERT_EQ(name(), "pickerSearch");

    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(name(), "tile_net.whatsapp.WhatsApp");
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_TRUE(table->contains("net.whatsapp.WhatsApp"));
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(name(), "tile_com.example.mail");
    QTest::keyClick(&view, Qt::Key_Right);
    ASSERT_EQ(name(), "tile_com.example.notes");
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_TRUE(table->contains("com.example.notes"));
    EXPECT_FALSE(table->contains("com.example.mail"));
    EXPECT_TRUE(KeyboardSight::seen(view)) << KeyboardSight::report(view);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_FALSE(table->contains("com.example.notes")) << "Space again takes the sound away";

    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(Waiting::until(backOnTheButton)) << KeyboardSight::report(view);

    QTest::keyClick(&view, Qt::Key_Return);
    ASSERT_TRUE(Waiting::until([&] { return shows("pickerSearch") && name() == "pickerSearch"; })) << name().toStdString();
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(Waiting::until(backOnTheButton)) << "Return is Done: " << KeyboardSight::report(view);

    // The row of the app that has a sound now: its menu opens by a key on its first entry, and
    // Escape gives the keyboard back to the row's button.
    ASSERT_TRUE(Waiting::until([&] { return shows("appMore_net.whatsapp.WhatsApp"); }));
    for (int press = 0; press < 20 && name() != "appMore_net.whatsapp.WhatsApp"; ++press)
        QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(name(), "appMore_net.whatsapp.WhatsApp");
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_TRUE(Waiting::until([&] { return name() == "openSettings"; })) << name().toStdString();
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(Waiting::until([&] { return name() == "appMore_net.whatsapp.WhatsApp" && KeyboardSight::seen(view); }))
        << KeyboardSight::report(view);
}

// The sheet's tiles by the arrows, as one grid of two sections (four tiles a row): Left and
// Right along a row, Up and Down between rows and on from the recent apps' last row to the
// other apps' first and back, in the same column, stopping at the ends; Return gives the app
// with the keyboard its sound and takes it away again as a click does, and Tab leaves the tiles.
TEST_F(SoundsCard, ThePickersTilesAreMovedAmongByTheArrowsAndPickedByReturn)
{
    QList<SoundApp> recent {{"net.whatsapp.WhatsApp", "WhatsApp"}};
    for (const char* name : {"Radio", "Reader", "Recorder", "Remote", "Router"})
        recent.append({QStringLiteral("com.example.") + QString::fromLatin1(name).toLower(), name});
    table->setRecentApps([recent] { return recent; });
    for (const char* name : {"Atlas", "Beacon", "Cobalt", "Delta"})
        f.home.writeFile(Paths::system("/Applications") + "/" + name + ".app/Contents/Info.plist",
                         PlistEncoding::xml(QVariantMap {{"CFBundleIdentifier", QStringLiteral("com.example.") + QString::fromLatin1(name).toLower()}}));
    ASSERT_NO_FATAL_FAILURE(loadAndTabToAddApps());
    const auto name = [&] { return KeyboardWalk::focusedName(view); };
    QTest::keyClick(&view, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("tile_com.example.delta") && name() == "pickerSearch"; }, 10000));
    // Round the sheet and back: Shift+Tab goes through the stops Tab goes through, in reverse.
    const KeyboardSight::Round round = KeyboardSight::round(view, 12);
    EXPECT_TRUE(round.mirrored()) << round.report();
    EXPECT_EQ(round.forward.stops, QStringList({"tile_net.whatsapp.WhatsApp", "tile_com.example.atlas", "pickerDone", "pickerClose", "pickerSearch"}))
        << round.report();
    ASSERT_EQ(name(), "pickerSearch") << "Shift+Tab came round to the field";
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(name(), "tile_net.whatsapp.WhatsApp");

    // Recent: WhatsApp Radio Reader Recorder / Remote Router; others: Atlas Beacon Cobalt Delta / Mail Notes.
    struct Press {
        Qt::Key key;
        const char* tile;
    };
    const Press presses[] = {
        {Qt::Key_Left, "net.whatsapp.WhatsApp"}, // the first stays
        {Qt::Key_Up, "net.whatsapp.WhatsApp"},
        {Qt::Key_Right, "com.example.radio"},
        {Qt::Key_Down, "com.example.router"},
        {Qt::Key_Down, "com.example.beacon"}, // on to the other apps, same column
        {Qt::Key_Right, "com.example.cobalt"},
        {Qt::Key_Up, "com.example.reader"}, // back to the lowest recent app in that column
        {Qt::Key_Down, "com.example.cobalt"},
        {Qt::Key_Left, "com.example.beacon"},
        {Qt::Key_Up, "com.example.router"},
        {Qt::Key_Down, "com.example.beacon"},
        {Qt::Key_Down, "com.example.notes"},
        {Qt::Key_Down, "com.example.notes"}, // the last row stays
        {Qt::Key_Left, "com.example.mail"},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(QKeySequence(press.key).toString().toStdString() + " to " + press.tile);
        QTest::keyClick(&view, press.key);
        EXPECT_EQ(name(), QStringLiteral("tile_") + press.tile);
        EXPECT_TRUE(Waiting::until([&] { return KeyboardSight::seen(view); })) << KeyboardSight::report(view);
    }

    ASSERT_FALSE(table->contains("com.example.mail"));
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_TRUE(table->contains("com.example.mail")) << "Return picks the tile";
    EXPECT_TRUE(shows("pickerSearch")) << "and leaves the sheet open";
    QTest::keyClick(&view, Qt::Key_Enter);
    EXPECT_FALSE(table->contains("com.example.mail")) << "Enter again takes the sound away";
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_EQ(name(), "pickerDone") << "Tab leaves the tiles";
}

TEST_F(SoundsCard, AFailedImportShowsItsMessageUntilTheNextChoice)
{
    const QString text = f.home.writeFile("Downloads/song.mp3", "this is text, not a song");
    const QString longTone = f.home.writeFile("Downloads/long.wav", ToneFiles::wav(40));
    QStringList answers {text, longTone};
    NotificationSoundsCardModel::setFileChooser([&](const QString& message) -> std::optional<QString> {
        EXPECT_EQ(message, "Choose a sound for all notifications");
        return answers.isEmpty() ? std::nullopt : std::optional(answers.takeFirst());
    });
    ASSERT_TRUE(load(cardQml));
    ASSERT_TRUE(click("allAppsMenu"));
    ASSERT_TRUE(click("menuItem_Choose File…"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("importError"); }, 20000));
    EXPECT_EQ(find("importError")->property("text").toString(), "That file couldn't be played as a sound.");

    ASSERT_TRUE(click("allAppsMenu"));
    ASSERT_TRUE(click("menuItem_Choose File…"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("importError") && find("importError")->property("text") == "Choose a sound shorter than 30 seconds."; }, 20000));

    ASSERT_TRUE(click("allAppsMenu"));
    ASSERT_TRUE(click("menuItem_Choose File…")); // cancelled: the message stays
    EXPECT_TRUE(shows("importError"));
    ASSERT_TRUE(click("allAppsMenu"));
    ASSERT_TRUE(click("menuItem_Apple Default"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shows("importError"); }, 5000));
    EXPECT_EQ(table->allAppsSound(), NotificationSound::appleDefault());
}

// An app row's menus are made when opened and let go once closed, so a long list of apps holds
// none; the sound menu still chooses a sound and the row's own menu still removes the app.
TEST_F(SoundsCard, AnAppRowsMenusAreMadeWhenOpenedAndLetGoOnceClosed)
{
    const SoundApp mail {"com.example.mail", "Mail"};
    ASSERT_TRUE(load(cardQml));
    QQuickItem* card = find("card");
    ASSERT_TRUE(card);
    // What the card holds for itself (its picker sheet), before it has an app row.
    const qsizetype ownMenus = QuickItems::menusOwned(card);
    table->setSound(NotificationSound::system("Chime"), mail);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("appRow_com.example.mail"); }, 5000));
    struct Case {
        const char* opener;
        const char* entry;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"appMenu_com.example.mail", "menuItem_Glass", [&] { return table->sounds().value(mail.bundleID) == NotificationSound::system("Glass"); }},
        {"appMore_com.example.mail", "removeApp", [&] { return !table->contains(mail.bundleID) && !shows("appRow_com.example.mail"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        EXPECT_EQ(QuickItems::menusOwned(card), ownMenus) << "no menu before it is opened";
        ASSERT_TRUE(click(c.opener));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shows(c.entry); }, 5000));
        EXPECT_GT(QuickItems::menusOwned(card), ownMenus);
        ASSERT_TRUE(click(c.entry));
        EXPECT_TRUE(QTest::qWaitFor(c.done, 5000)) << "the entry did its job";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QuickItems::menusOwned(card) == ownMenus; }, 5000)) << "the closed menu is let go";
    }
}

TEST_F(SoundsCard, TheDisabledCardDimsItsRows)
{
    table->setSound(NotificationSound::system("Chime"), {"net.whatsapp.WhatsApp", "WhatsApp"});
    ASSERT_TRUE(load("Item { NotificationSoundsCard { width: 580; enabled: false } }"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("appRow_net.whatsapp.WhatsApp"); }, 5000));
    EXPECT_NEAR(find("appRow_net.whatsapp.WhatsApp")->opacity(), 0.45, 0.01);
    ASSERT_TRUE(click("addAppsButton"));
    EXPECT_FALSE(shows("appPickerSheet"));
}

TEST_F(SoundsCard, PickerSearchesNamesOnlyAndCountsEveryAppWithItsOwnSound)
{
    table->setSound(NotificationSound::system("Chime"), {"gone.app", "Gone"});
    table->setSound(NotificationSound::system("Chime"), {"com.example.notes", "Notes"});
    table->setSound(NotificationSound::system("Chime"), {"net.whatsapp.WhatsApp", "WhatsApp"});
    SoundAppPickerModel picker;
    picker.setInstalledApps(&installed);
    picker.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !installed.isLoading(); }, 10000));
    const auto names = [](const SoundAppTiles* tiles) {
        QStringList list;
        for (int row = 0; row < tiles->rowCount(); ++row) {
            const QModelIndex tile = tiles->index(row);
            list.append(tile.data(SoundAppTiles::nameRole).toString() + (tile.data(SoundAppTiles::selectedRole).toBool() ? "*" : ""));
        }
        return list;
    };
    EXPECT_EQ(names(picker.recentApps()), QStringList {"WhatsApp*"});
    EXPECT_EQ(names(picker.otherApps()), QStringList({"Mail", "Notes*"}));
    picker.setSearchText("WHATS");
    EXPECT_EQ(names(picker.recentApps()), QStringList {"WhatsApp*"});
    EXPECT_EQ(picker.otherApps()->count(), 0);
    picker.setSearchText("com.example");
    EXPECT_EQ(picker.recentApps()->count(), 0) << "bundle identifiers are not searched";
    EXPECT_EQ(picker.otherApps()->count(), 0);
    EXPECT_EQ(picker.selectedCount(), 3) << "hidden and uninstalled apps count too";
    picker.setSearchText("");
    picker.toggle("com.example.notes", "Notes");
    EXPECT_FALSE(table->contains("com.example.notes"));
    picker.toggle("com.example.notes", "Notes");
    EXPECT_EQ(table->sounds().value("com.example.notes"), NotificationSound::appleDefault()) << "back with the all-apps sound";
}

namespace {

// The files of the imported sounds folder.
QStringList importedFiles(const SoundsFixture& f)
{
    return QDir(f.customFolder).entryList(QDir::Files);
}

// Lets every import under way finish and its result reach this thread.
void importsFinish()
{
    QThreadPool::globalInstance()->waitForDone();
    Waiting::queuedWorkRun();
}

}

// An import outlives what it was for. Its app removed while the file was checked: the app
// does not come back, and the copy goes. Its card gone: the sound is still assigned as chosen,
// without a preview; with its app also gone meanwhile, the copy goes.
TEST_F(SoundsCard, AnImportThatOutlivesItsAppOrItsCard)
{
    const SoundApp mail {"com.example.mail", "Mail"};
    const QString tone = f.home.writeFile("Downloads/Bell.wav", ToneFiles::wav(0.5));
    NotificationSoundsCardModel::setFileChooser([&](const QString&) -> std::optional<QString> { return tone; });

    {
        table->setSound(NotificationSound::system("Chime"), mail);
        NotificationSoundsCardModel card;
        card.chooseFile(mail.bundleID);
        card.removeApp(mail.bundleID);
        importsFinish();
        EXPECT_FALSE(table->contains(mail.bundleID)) << "the removed app came back";
        EXPECT_TRUE(card.importError().isEmpty());
        EXPECT_EQ(importedFiles(f), QStringList()) << "a copy nothing names stayed";
    }

    f.player.calls.clear();
    {
        auto card = std::make_unique<NotificationSoundsCardModel>();
        card->chooseFile("");
        card.reset();
        importsFinish();
        ASSERT_TRUE(table->allAppsSound().isCustom());
        EXPECT_EQ(table->allAppsSound().displayName(), "Bell");
        EXPECT_EQ(importedFiles(f), QStringList {table->allAppsSound().fileName()});
        EXPECT_TRUE(f.player.calls.isEmpty()) << "no preview once the card is gone";
    }

    {
        table->setSound(NotificationSound::system("Chime"), mail);
        auto card = std::make_unique<NotificationSoundsCardModel>();
        card->chooseFile(mail.bundleID);
        card.reset();
        table->removeSound(mail.bundleID);
        importsFinish();
        EXPECT_FALSE(table->contains(mail.bundleID));
        EXPECT_EQ(importedFiles(f), QStringList {table->allAppsSound().fileName()}) << "only the all-apps sound's file stays";
    }

    // While the card lives and the app keeps its entry, the import is assigned and previewed.
    table->setSound(NotificationSound::system("Chime"), mail);
    f.player.calls.clear();
    NotificationSoundsCardModel card;
    card.chooseFile(mail.bundleID);
    importsFinish();
    ASSERT_TRUE(table->sounds().value(mail.bundleID).isCustom());
    EXPECT_EQ(f.player.calls.size(), 1);
}
