#include "SettingsWindowFixture.h"

#include "Connectors/Slack/SlackReactionCatalog.h"
#include "DesignSystem/Appearance/Appearance.h"
#include "DesignSystem/Text/BoundedPaste.h"
#include "Onboarding/SampleSystemStandIns.h"
#include "PanelUI/Onboarding/PermissionsOnboardingModel.h"
#include "Scheduler/Scheduler.h"
#include "Services/FeedbackService.h"
#include "Settings/FeedbackPageModel.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/PlantedInPlace.h"
#include "WindowRelease/WindowMemoryRelease.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJSValue>
#include <QLocale>
#include <QGuiApplication>
#include <QJsonObject>
#include <QFuture>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextOption>

#include <cmath>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using SettingsPage_ = SettingsWindowFixture;

namespace {

QString writeSettingsImage(const TemporaryHome& home, const QString& name, QColor color)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(color);
    const QString path = home.root() + u'/' + name;
    image.save(path);
    return path;
}

}

TEST_F(SettingsPage_, GeneralResetsOnlyTheMenuBarIconAndFollowsTheLoginItemOnActivation)
{
    open(SettingsPage::general);
    EXPECT_TRUE(content().isGeneralAtDefaults());
    EXPECT_FALSE(isEnabled("resetToDefaultsButton"));
    ASSERT_TRUE(click("rowSwitch", find("menuBarRow")));
    EXPECT_FALSE(preferences.showsMenuBarIcon());
    EXPECT_FALSE(home.defaults().value(PanelPreferences::showsMenuBarIconKey).toBool());
    EXPECT_FALSE(content().isGeneralAtDefaults());

    // Picture, language and login item are left as they are.
    ASSERT_TRUE(picture.setImageFromFile(writeSettingsImage(home, "red.png", Qt::red)));
    language.setSelection(AppLanguage::german);
    launchAtLogin.setEnabled(true);
    ASSERT_TRUE(click("resetToDefaultsButton"));
    EXPECT_TRUE(preferences.showsMenuBarIcon());
    EXPECT_TRUE(picture.hasImage());
    EXPECT_EQ(language.selection(), AppLanguage::german);
    EXPECT_TRUE(launchAtLogin.isEnabled());

    // Waiting for approval: the notice shows once the program is active again, and goes when approved.
    EXPECT_FALSE(shows("approvalNotice"));
    loginStatus = LaunchAtLogin::Status::requiresApproval;
    content().applicationBecameActive();
    EXPECT_TRUE(shows("approvalNotice"));
    EXPECT_TRUE(content().launchAtLoginEnabled());
    ASSERT_TRUE(click("noticeButton", find("approvalNotice")));
    EXPECT_EQ(Workspace::shared().openedURLs().last().toString(), "x-apple.systempreferences:com.apple.LoginItems-Settings.extension");
    loginStatus = LaunchAtLogin::Status::enabled;
    content().applicationBecameActive();
    EXPECT_FALSE(shows("approvalNotice"));
}

// The login item's entry cannot be written (a folder in its place, another user's entry, a
// folder that may not be written, a full disk): the switch the user turned on shows the truth,
// off, also once the settings open again, and a notice beside it says why the change failed and
// names the entry. Once nothing is in the way the switch turns on.
TEST_F(SettingsPage_, StartAtLoginThatCannotBeChangedStaysOffAndSaysWhyBesideTheSwitch)
{
    const QString entry = LaunchAtLogin::entryPath();
    const QString autostart = QFileInfo(entry).absolutePath();
    enum class Runs { always, asRoot, notAsRoot };
    const struct {
        const char* what;
        Runs runs;
        std::function<bool()> plant;
        std::function<bool()> clear;
        QString reason;
    } cases[] = {
        { "a folder at the entry", Runs::always, [&] { return QDir().mkpath(entry); }, [&] { return QDir(entry).removeRecursively(); },
          "A folder is in its place." },
        { "another user's entry", Runs::asRoot, [&] {
             QFile file(entry);
             return QDir().mkpath(autostart) && file.open(QIODevice::WriteOnly) && file.write("[Desktop Entry]\n") > 0
                 && ::fchown(file.handle(), 65534, 65534) == 0;
         },
          [&] { return QFile::remove(entry); }, "The file there belongs to another user." },
        { "a read-only autostart folder", Runs::notAsRoot,
          [&] { return QDir().mkpath(autostart) && ::chmod(QFile::encodeName(autostart).constData(), 0500) == 0; },
          [&] { return ::chmod(QFile::encodeName(autostart).constData(), 0700) == 0; }, "Permission was denied." },
        { "a full disk", Runs::always, [&] { loginDisk.full = true; return true; }, [&] { loginDisk.full = false; return true; },
          "The disk is full." },
    };
    const auto startAtLogin = [&]() -> QQuickItem* {
        QQuickItem* row = find("startAtLoginRow");
        return row ? QuickItems::named(row, QStringLiteral("rowSwitch")) : nullptr;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if ((c.runs == Runs::asRoot && ::geteuid() != 0) || (c.runs == Runs::notAsRoot && ::geteuid() == 0))
            continue; // only root can give a file away, and root may write in any folder
        ASSERT_TRUE(c.plant());
        open(SettingsPage::general);
        ASSERT_TRUE(startAtLogin());
        EXPECT_FALSE(startAtLogin()->property("checked").toBool());
        EXPECT_FALSE(shows("loginItemFailedNotice"));

        ASSERT_TRUE(click("rowSwitch", find("startAtLoginRow")));
        EXPECT_TRUE(Waiting::until([&] { return shows("loginItemFailedNotice"); })) << "the failure is shown";
        EXPECT_FALSE(startAtLogin()->property("checked").toBool()) << "the switch shows the entry's state";
        EXPECT_FALSE(content().launchAtLoginEnabled());
        QQuickItem* notice = find("loginItemFailedNotice");
        ASSERT_TRUE(notice);
        EXPECT_EQ(QuickItems::named(notice, QStringLiteral("noticeText"))->property("text").toString(),
                  "Start at login could not be changed. " + c.reason);
        EXPECT_EQ(QuickItems::named(notice, QStringLiteral("noticeCaption"))->property("text").toString(), entry);
        struct stat left {};
        if (c.runs != Runs::notAsRoot && !loginDisk.full) {
            ASSERT_EQ(::lstat(QFile::encodeName(entry).constData(), &left), 0);
            EXPECT_EQ(S_ISDIR(left.st_mode), c.runs == Runs::always) << "what was in the way is left as it was";
            if (c.runs == Runs::asRoot) {
                EXPECT_EQ(left.st_uid, 65534u);
            }
        } else {
            EXPECT_NE(::lstat(QFile::encodeName(entry).constData(), &left), 0) << "no entry was written";
        }

        host->window()->close();
        open(SettingsPage::general);
        ASSERT_TRUE(startAtLogin());
        EXPECT_FALSE(startAtLogin()->property("checked").toBool()) << "still off once the settings open again";

        // Nothing in the way: the same switch turns on, and the notice goes.
        ASSERT_TRUE(c.clear());
        ASSERT_TRUE(click("rowSwitch", find("startAtLoginRow")));
        EXPECT_TRUE(Waiting::until([&] { return startAtLogin()->property("checked").toBool(); }));
        EXPECT_TRUE(launchAtLogin.isEnabled());
        EXPECT_FALSE(shows("loginItemFailedNotice"));
        ASSERT_TRUE(click("rowSwitch", find("startAtLoginRow")));
        EXPECT_TRUE(Waiting::until([&] { return !startAtLogin()->property("checked").toBool(); }));
        EXPECT_FALSE(QFileInfo::exists(entry));
    }
}

// The login item's entry written or removed while the settings were closed (the user's own,
// here a link to one among their dotfiles), or while another page was shown: the switch shows
// what is on disk once the settings or the page show again, and a click does what the switch
// shows it will: the entry that was there is removed, the one that was gone is written.
TEST_F(SettingsPage_, StartAtLoginShowsTheEntryOnDiskEachTimeTheSettingsShowIt)
{
    const QString entry = LaunchAtLogin::entryPath();
    const QString executable = QStringLiteral("/opt/kestovan/kestovan");
    const QByteArray own = "# mine, kept among my dotfiles\n" + LaunchAtLogin::entryText(executable).toUtf8();
    const QString dotfile = home.root() + QStringLiteral("/dotfiles/kestovan.desktop");
    const auto startAtLogin = [&]() -> QQuickItem* {
        QQuickItem* row = find("startAtLoginRow");
        return row ? QuickItems::named(row, QStringLiteral("rowSwitch")) : nullptr;
    };
    const auto shown = [&] { return startAtLogin() && startAtLogin()->property("checked").toBool(); };
    enum class Showing { reopened, afterAWhile, pageChosen };
    const auto showAgain = [&](Showing how) {
        if (how == Showing::pageChosen) {
            navigation.setPage(SettingsPage::general);
            ASSERT_TRUE(pageLoaded(SettingsPage::general));
            return;
        }
        host->window()->close();
        if (how == Showing::afterAWhile) { // the closed window let go of its page
            ASSERT_TRUE(Waiting::until([&] { return host->memoryRelease()->isReleased(); }));
        }
        open(SettingsPage::general);
    };
    const struct {
        Showing how;
        const char* what;
    } showings[] = {
        { Showing::reopened, "the settings closed and opened again at once" },
        { Showing::afterAWhile, "the settings opened again once the closed window let go of its page" },
        { Showing::pageChosen, "the General page chosen while another page showed" },
    };
    for (const auto& [how, what] : showings) {
        SCOPED_TRACE(what);
        const SettingsPage first = how == Showing::pageChosen ? SettingsPage::appearance : SettingsPage::general;

        // Written meanwhile, as a link of the user's: shown on; a click turns it off and removes
        // the link, not the file it leads to.
        open(first);
        if (how != Showing::pageChosen) {
            ASSERT_FALSE(shown());
        }
        ASSERT_TRUE(QDir().mkpath(QFileInfo(entry).absolutePath()));
        home.writeFile(dotfile, own);
        ASSERT_TRUE(QFile::link(dotfile, entry));
        showAgain(how);
        EXPECT_TRUE(shown()) << "the entry on disk";
        ASSERT_TRUE(click("rowSwitch", find("startAtLoginRow")));
        EXPECT_TRUE(Waiting::until([&] { return !shown(); }));
        EXPECT_FALSE(QFileInfo(entry).isSymLink() || QFileInfo::exists(entry));
        QFile kept(dotfile);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), own) << "the user's own file stays";

        // Removed meanwhile: shown off; a click writes it.
        ASSERT_TRUE(click("rowSwitch", find("startAtLoginRow")));
        ASSERT_TRUE(Waiting::until([&] { return shown(); }));
        if (how == Showing::pageChosen)
            navigation.setPage(SettingsPage::appearance);
        ASSERT_TRUE(QFile::remove(entry));
        showAgain(how);
        EXPECT_FALSE(shown()) << "the entry is gone";
        ASSERT_TRUE(click("rowSwitch", find("startAtLoginRow")));
        EXPECT_TRUE(Waiting::until([&] { return shown(); }));
        EXPECT_TRUE(QFileInfo(entry).isFile());
        EXPECT_FALSE(shows("loginItemFailedNotice"));
        ASSERT_TRUE(click("rowSwitch", find("startAtLoginRow")));
        ASSERT_TRUE(Waiting::until([&] { return !shown() && !QFileInfo::exists(entry); }));
        QFile::remove(dotfile);
    }
}

// The entry written by the user while the page shows the switch off: the click that means "on"
// finds it already on and leaves the user's own entry as it is, a link to their dotfile.
TEST_F(SettingsPage_, StartAtLoginTurnedOnWhenItAlreadyIsKeepsTheUsersOwnEntry)
{
    open(SettingsPage::general);
    QQuickItem* row = find("startAtLoginRow");
    ASSERT_TRUE(row);
    QQuickItem* toggle = QuickItems::named(row, QStringLiteral("rowSwitch"));
    ASSERT_TRUE(toggle);
    ASSERT_FALSE(toggle->property("checked").toBool());

    const QString entry = LaunchAtLogin::entryPath();
    const QByteArray own = "# mine, kept among my dotfiles\n" + LaunchAtLogin::entryText(QStringLiteral("/opt/kestovan/kestovan")).toUtf8();
    const PlantedInPlace planted(PlantedInPlace::Kind::linkToOwnFileElsewhere, entry, home.root() + "/dotfiles", own);
    ASSERT_TRUE(planted.made());
    ASSERT_TRUE(click("rowSwitch", row));
    EXPECT_TRUE(Waiting::until([&] { return toggle->property("checked").toBool(); }));
    EXPECT_FALSE(shows("loginItemFailedNotice"));
    EXPECT_TRUE(QFileInfo(entry).isSymLink()) << "the link stays";
    EXPECT_TRUE(planted.targetUnchanged()) << "nothing is written over the user's own entry";
}

// The language picker's list is drawn like the page: every entry shows its name in the page's
// text colour, the current one ticked; choosing one writes it.
TEST_F(SettingsPage_, ThePickersListShowsEveryEntryInThePagesColoursAndChoosesOne)
{
    for (const ColorScheme scheme : { ColorScheme::Light, ColorScheme::Dark }) {
        Appearance::shared().setColorScheme(scheme);
        open(SettingsPage::general);
        ASSERT_TRUE(click("languagePicker"));
        QQuickItem* first = nullptr;
        ASSERT_TRUE(Waiting::until([&] { return (first = findAny("pickerEntry_0")) && first->isVisible(); }));
        QQuickItem* picker = find("languagePicker");
        ASSERT_TRUE(picker);
        const int count = picker->property("count").toInt();
        ASSERT_GT(count, 2);
        const QColor pageText = scheme == ColorScheme::Dark ? QColor(Qt::white) : QColor(Qt::black);
        // The list is as tall as its entries (up to a limit none of the languages reaches).
        ASSERT_TRUE(Waiting::until([&] { return findAny(QStringLiteral("pickerEntry_%1").arg(count - 1)) != nullptr; }));
        for (int index = 0; index < count; ++index) {
            QQuickItem* entry = findAny(QStringLiteral("pickerEntry_%1").arg(index));
            ASSERT_TRUE(entry) << index;
            QQuickItem* label = entry->property("contentItem").value<QQuickItem*>();
            ASSERT_TRUE(label) << index;
            const QString expected = picker->property("entries").value<QJSValue>().property(quint32(index)).property("label").toString();
            EXPECT_FALSE(expected.isEmpty()) << index;
            EXPECT_EQ(label->property("text").toString(), expected) << index;
            EXPECT_GT(label->property("paintedWidth").toDouble(), 0) << "drawn, not cut to nothing: " << index;
            if (!entry->property("highlighted").toBool()) {
                const QColor colour = label->property("color").value<QColor>();
                EXPECT_LT(std::abs(colour.lightness() - pageText.lightness()), 60) << index << " " << colour.name().toStdString();
            }
        }
        ASSERT_TRUE(click("pickerEntry_2"));
        EXPECT_TRUE(Waiting::until([&] { return picker->property("currentIndex").toInt() == 2; })) << "the choice is written";
        EXPECT_TRUE(Waiting::until([&] { return findAny("pickerEntry_0") == nullptr || !findAny("pickerEntry_0")->isVisible(); }));
    }
    Appearance::shared().followSystem();
}

TEST_F(SettingsPage_, APictureComesFromALocalImageOnlyAndAFailureKeepsTheOldOne)
{
    open(SettingsPage::general);
    EXPECT_EQ(textOf("choosePictureButton"), "Choose…");
    EXPECT_FALSE(shows("removePictureButton"));

    const QString red = writeSettingsImage(home, "red.png", Qt::red);
    const QString blue = writeSettingsImage(home, "blue.png", Qt::blue);
    const QString text = home.writeFile("notes.png", "not an image");

    // Two dropped images: the first is used.
    EXPECT_TRUE(content().dropPicture({ QUrl::fromLocalFile(red), QUrl::fromLocalFile(blue) }));
    ASSERT_TRUE(picture.image());
    EXPECT_EQ(picture.image()->pixelColor(128, 128), QColor(Qt::red));
    EXPECT_TRUE(Waiting::until([&] { return textOf("choosePictureButton") == "Change…"; }));
    EXPECT_TRUE(shows("removePictureButton"));

    // A text file, a web link, an empty drop: refused, the red picture stays.
    struct Case { QList<QUrl> urls; bool showsError; };
    const Case refused[] = { { { QUrl::fromLocalFile(text) }, true },
                             { { QUrl("http://127.0.0.1:9/picture.png") }, true },
                             { {}, false } };
    for (const Case& c : refused) {
        content().removePicture();
        ASSERT_TRUE(picture.setImageFromFile(red));
        EXPECT_FALSE(content().dropPicture(c.urls));
        EXPECT_EQ(content().pictureError(), c.showsError);
        EXPECT_EQ(picture.image()->pixelColor(128, 128), QColor(Qt::red));
    }
    content().dropPicture({ QUrl::fromLocalFile(text) });
    EXPECT_EQ(textOf("pictureCaption"), "That file couldn't be used as a picture.");

    // Cancelling the chooser keeps the error; a good choice clears it; Remove clears the picture.
    chosenPicture.reset();
    ASSERT_TRUE(click("choosePictureButton"));
    EXPECT_TRUE(content().pictureError());
    chosenPicture = blue;
    ASSERT_TRUE(click("choosePictureButton"));
    EXPECT_FALSE(content().pictureError());
    EXPECT_EQ(picture.image()->pixelColor(128, 128), QColor(Qt::blue));
    EXPECT_EQ(textOf("pictureCaption"), "Shown next to your messages in conversations.");
    ASSERT_TRUE(click("removePictureButton"));
    EXPECT_FALSE(picture.hasImage());
}

TEST_F(SettingsPage_, AppearanceDarknessPercentDefaultsAndTheMaterialCardsSystemVersion)
{
    open(SettingsPage::appearance);
    EXPECT_FALSE(shows("materialCard"));
    struct Case { double darkness; int percent; bool atDefault; };
    const Case cases[] = { { PanelPreferences::defaultLiquidGlassDarkness, 76, true }, { 0.27, 77, true }, { 0.26, 74, false },
                           { 0.28, 80, false }, { 0, 0, false }, { 0.35, 100, false } };
    for (const Case& c : cases) {
        EXPECT_EQ(content().darknessPercent(c.darkness), c.percent) << c.darkness;
        EXPECT_EQ(content().isDarknessAtDefault(c.darkness), c.atDefault) << c.darkness;
    }

    // Every design's caption reads whole on its two lines.
    const QList<QQuickItem*> captions = QuickItems::allNamed(host->window()->contentItem(), "tileCaption", QuickItems::Among::shown);
    ASSERT_EQ(captions.size(), 4);
    for (QQuickItem* caption : captions) {
        EXPECT_FALSE(caption->property("truncated").toBool()) << caption->property("text").toString().toStdString();
    }

    // Picking Classic Panel: the Default button and the reset bar wake up; Default restores Floating.
    EXPECT_FALSE(isEnabled("layoutDefaultButton"));
    ASSERT_TRUE(click("layoutTile_panelClassic"));
    EXPECT_EQ(preferences.designMode(), NotificationDesignMode::panelClassic);
    EXPECT_TRUE(isEnabled("layoutDefaultButton"));
    EXPECT_FALSE(content().isAppearanceAtDefaults());
    ASSERT_TRUE(click("layoutDefaultButton"));
    EXPECT_EQ(preferences.designMode(), NotificationDesignMode::floating);
    EXPECT_TRUE(content().isAppearanceAtDefaults());

    // A stored glass setting is cleared by the reset even without the card.
    preferences.setUsesLiquidGlass(true);
    preferences.setLiquidGlassDarkness(0.1);
    ASSERT_TRUE(click("resetToDefaultsButton"));
    EXPECT_FALSE(preferences.usesLiquidGlass());
    EXPECT_DOUBLE_EQ(preferences.liquidGlassDarkness(), PanelPreferences::defaultLiquidGlassDarkness);
}

TEST_F(SettingsPage_, TheMaterialCardShowsOn26WithItsDarknessDisabledWhileGlassIsOff)
{
    systemMajorVersion = 26;
    open(SettingsPage::appearance);
    ASSERT_TRUE(shows("materialCard"));
    EXPECT_EQ(textOf("darknessPercent"), "76%");
    EXPECT_FALSE(find("darknessControls")->isEnabled());
    ASSERT_TRUE(click("rowSwitch", find("liquidGlassRow")));
    EXPECT_TRUE(preferences.usesLiquidGlass());
    EXPECT_TRUE(find("darknessControls")->isEnabled());
    preferences.setLiquidGlassDarkness(0.27);
    EXPECT_EQ(textOf("darknessPercent"), "77%");
    EXPECT_FALSE(isEnabled("darknessDefaultButton"));
}

TEST_F(SettingsPage_, NotificationsLeadTimesStepperDisabledRowsCalendarAccessAndTheResetWithASound)
{
    open(SettingsPage::notifications);
    QStringList titles;
    for (const QVariant& option : content().leadMinuteOptions())
        titles.append(option.toMap().value("title").toString());
    EXPECT_EQ(titles, QStringList({ "When the event starts", "1 minutes before", "2 minutes before", "5 minutes before",
                                    "10 minutes before", "15 minutes before", "30 minutes before" }));
    EXPECT_FALSE(isEnabled("leadTimeDefaultButton"));

    // The stepper stops at 3 and 8 and the title follows.
    QQuickItem* stepper = find("filterLimitStepper");
    ASSERT_TRUE(stepper);
    EXPECT_EQ(stepper->property("from").toInt(), 3);
    EXPECT_EQ(stepper->property("to").toInt(), 8);
    preferences.setFilterBarVisibleAppLimit(12);
    EXPECT_EQ(preferences.filterBarVisibleAppLimit(), 8);
    EXPECT_EQ(find("filterLimitRow")->property("title").toString(), "Filter apps shown: 8");
    ASSERT_TRUE(click("filterLimitDefaultButton"));
    EXPECT_EQ(preferences.filterBarVisibleAppLimit(), 5);

    // Disabled rows keep their values.
    ASSERT_TRUE(click("rowSwitch", find("groupByAppRow")));
    EXPECT_FALSE(isEnabled("oneGroupRow"));
    EXPECT_TRUE(preferences.collapseOtherGroupsOnExpand());
    ASSERT_TRUE(click("rowSwitch", find("bannersRow")));
    EXPECT_FALSE(findAny("soundsCard")->isEnabled());

    // Calendar access: undecided asks, a denial opens the settings, granted hides the row.
    EXPECT_EQ(textOf("calendarAccessButton"), "Allow Access");
    calendarStore->eventsAnswer = CalendarAuthorization::denied;
    ASSERT_TRUE(click("calendarAccessButton"));
    ASSERT_TRUE(Waiting::until([&] { return textOf("calendarAccessButton") == "Open System Settings…"; }));
    ASSERT_TRUE(click("calendarAccessButton"));
    EXPECT_EQ(Workspace::shared().openedURLs().last().toString(),
              "x-apple.systempreferences:com.apple.preference.security?Privacy_Calendars");
    ASSERT_TRUE(click("rowSwitch", find("eventAlertsRow")));
    EXPECT_FALSE(shows("calendarAccessRow"));
    EXPECT_FALSE(isEnabled("alertTimeRow"));

    // Back to defaults but for one app's own sound: the reset bar still counts it, and clears it.
    preferences.resetNotificationsDefaults();
    sounds.setSound(NotificationSound::system(QStringLiteral("Ping")), { QStringLiteral("com.example.mail"), QStringLiteral("Mail") });
    EXPECT_TRUE(preferences.isNotificationsAtDefaults());
    EXPECT_FALSE(content().isNotificationsAtDefaults());
    ASSERT_TRUE(click("resetToDefaultsButton"));
    EXPECT_TRUE(sounds.sounds().isEmpty());
    EXPECT_TRUE(content().isNotificationsAtDefaults());
}

TEST_F(SettingsPage_, OpeningHandlePositionResetAndTheGestureRowReadOnActivation)
{
    probes.gestureOn = true;
    open(SettingsPage::opening);
    EXPECT_FALSE(shows("trackpadSwipeProblem")) << "a machine with the swipe hears no reason it is off";
    EXPECT_TRUE(content().systemGestureOn());
    EXPECT_TRUE(shows("noticeButton"));
    ASSERT_TRUE(click("noticeButton", find("gestureRow")));
    EXPECT_EQ(Workspace::shared().openedURLs().last().toString(), "x-apple.systempreferences:com.apple.Trackpad-Settings.extension");

    // Turned off in the system's settings: nothing changes until the program is active again.
    probes.gestureOn = false;
    EXPECT_TRUE(content().systemGestureOn());
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(content().systemGestureOn());
    EXPECT_FALSE(QuickItems::named(find("gestureRow"), "noticeButton", QuickItems::Among::shown));

    content().setPanelHandlePosition("top");
    EXPECT_EQ(preferences.edgeHandlePosition(), EdgeHandlePosition::top);
    EXPECT_TRUE(isEnabled("handlePositionDefaultButton"));
    ASSERT_TRUE(click("rowSwitch", find("edgeHandleRow")));
    EXPECT_FALSE(isEnabled("handlePositionRow"));
    ASSERT_TRUE(click("rowSwitch", find("trackpadSwipeRow")));
    EXPECT_FALSE(isEnabled("gestureRow"));
    EXPECT_FALSE(content().isOpeningAtDefaults());
    ASSERT_TRUE(click("resetToDefaultsButton"));
    EXPECT_TRUE(preferences.showsEdgeHandle());
    EXPECT_EQ(preferences.edgeHandlePosition(), EdgeHandlePosition::middle);
    EXPECT_TRUE(preferences.trackpadSwipe());
}

TEST_F(SettingsPage_, WithoutTheTrackpadSwipesBothTogglesShowOffAndStayOff)
{
    swipeAvailable = false;
    widgets.setEnabled(true);
    ASSERT_TRUE(preferences.trackpadSwipe());
    struct Case { SettingsPage page; const char* row; const char* problem; };
    for (const Case& c : { Case { SettingsPage::opening, "trackpadSwipeRow", "trackpadSwipeProblem" },
                           Case { SettingsPage::widgetsPanel, "widgetsSwipeRow", "widgetsSwipeProblem" } }) {
        open(c.page);
        QQuickItem* row = find(c.row);
        ASSERT_TRUE(row) << c.row;
        EXPECT_FALSE(row->property("isOn").toBool()) << c.row;
        click("rowSwitch", row);
        EXPECT_FALSE(row->property("isOn").toBool()) << c.row;
        // The dimmed switch says why, under it.
        QQuickItem* problem = find(c.problem);
        ASSERT_TRUE(problem) << c.problem;
        QQuickItem* text = QuickItems::named(problem, "problemText", QuickItems::Among::shown);
        ASSERT_TRUE(text) << c.problem;
        EXPECT_EQ(text->property("text").toString(), "This computer has no multitouch trackpad support, so the swipe stays off.");
        EXPECT_GT(problem->mapToScene({}).y(), row->mapToScene({}).y() + row->height() - 1) << "under the switch's row";
    }
    EXPECT_TRUE(preferences.trackpadSwipe()) << "the stored choice stays for a machine that has the swipe";
    EXPECT_TRUE(widgets.trackpadSwipe());
}

TEST_F(SettingsPage_, WidgetsPageIsInertWhileOffResetsItsSixSettingsAndRereadsPermissions)
{
    open(SettingsPage::widgetsPanel);
    ASSERT_TRUE(click("editWidgetsButton"));
    EXPECT_EQ(widgetEdits, 1);
    ASSERT_TRUE(click("rowSwitch", find("widgetsEnabledRow")));
    EXPECT_FALSE(widgets.isEnabled());
    EXPECT_FALSE(find("panelDependentCards")->isEnabled());
    ASSERT_TRUE(click("editWidgetsButton"));
    EXPECT_EQ(widgetEdits, 1);

    widgets.setEnabled(true);
    ASSERT_TRUE(click("widgetsLayoutTile_panel"));
    EXPECT_EQ(widgets.layout(), WidgetsPanelLayout::panel);
    EXPECT_TRUE(isEnabled("widgetsLayoutDefaultButton"));
    widgets.setShowsEdgeHandle(false);
    EXPECT_FALSE(isEnabled("widgetsHandlePositionRow"));
    widgets.setEdgeHandlePosition(EdgeHandlePosition::bottom);
    widgets.setTrackpadSwipe(false);
    widgets.setEdgeHover(true);
    widgets.setEnabled(false);
    ASSERT_TRUE(click("resetToDefaultsButton"));
    EXPECT_TRUE(widgets.isAtDefaults());
    EXPECT_TRUE(widgets.isEnabled());
    EXPECT_EQ(widgets.layout(), WidgetsPanelLayout::floating);

    // Permissions: undecided asks, denied opens settings, granted is a label; re-read on activation.
    QQuickItem* calendarRow = find("permissionRow_calendar");
    ASSERT_TRUE(calendarRow);
    EXPECT_EQ(QuickItems::named(calendarRow, "permissionButton", QuickItems::Among::shown)->property("text").toString(), "Allow Access");
    ASSERT_TRUE(click("permissionButton", calendarRow));
    EXPECT_EQ(widgetsPermissions.requests, QStringList({ "calendar" }));
    EXPECT_TRUE(QuickItems::named(calendarRow, "grantedLabel", QuickItems::Among::shown));
    ASSERT_TRUE(click("permissionButton", find("permissionRow_location")));
    EXPECT_EQ(widgetsPermissions.opened, QStringList({ "location" }));
    widgetsPermissions.locationStatus = WidgetsPanelPermissionAccess::Status::granted;
    widgetsPermissions.calendarStatus = WidgetsPanelPermissionAccess::Status::denied;
    content().applicationBecameActive();
    EXPECT_EQ(content().widgetsLocationStatus(), "granted");
    EXPECT_EQ(QuickItems::named(calendarRow, "permissionButton", QuickItems::Among::shown)->property("text").toString(),
              "Open System Settings…");
}

// The Widgets page and the onboarding read the widgets' permissions from one place: over the
// sample home's system with Bluetooth denied both say denied, and both follow its change.
TEST_F(SettingsPage_, WidgetsPageAndOnboardingAgreeOnTheSampleSystemsPermissions)
{
    QJsonObject entries = SampleSystem::defaultEntries();
    entries.insert(QStringLiteral("bluetooth"), QStringLiteral("denied"));
    const QString path = SampleSystem::pathInHome(home.root());
    ASSERT_TRUE(SampleSystem::write(path, entries));
    SampleSystemStandIns standIns(path, nullptr);
    LocationAuthorization location = LocationAuthorization::denied;
    WidgetsPanelPermissions::setLocationManagerFactory([&location] {
        auto manager = std::make_unique<ScriptedLocationManager>();
        manager->authorization = location;
        return std::unique_ptr<LocationManager>(std::move(manager));
    });
    DesktopWidgetsPanelPermissions desktop;
    widgetsPermissionsInUse = &desktop;
    // A GNOME desktop with its settings program, which has a Bluetooth panel.
    Workspace::shared().setSettingsEnvironment(DesktopSettingsPanes::Environment { DesktopSettingsPanes::Desktop::gnome,
                                                                                   "/usr/bin/gnome-control-center", {}, false });
    ScriptedScheduler scheduler;
    PermissionsOnboardingModel::Hooks hooks;
    hooks.automationStatus = [] { return QtFuture::makeReadyFuture(PermissionsOnboardingModel::AutomationStatus::notDetermined); };
    PermissionsOnboardingModel onboardingModel(scheduler, preferences, hooks);

    open(SettingsPage::widgetsPanel);
    onboardingModel.checkAllPermissions();
    EXPECT_EQ(content().widgetsBluetoothStatus(), "denied");
    EXPECT_EQ(onboardingModel.status(OnboardingItemID::widgetsPanelBluetooth), OnboardingPermissionStatus::denied);
    QQuickItem* bluetoothRow = find("permissionRow_bluetooth");
    ASSERT_TRUE(bluetoothRow);
    QQuickItem* button = QuickItems::named(bluetoothRow, "permissionButton", QuickItems::Among::shown);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("text").toString(), "Open System Settings…");
    EXPECT_EQ(content().widgetsLocationStatus(), "denied") << "not granted for want of asking";

    standIns.system().setEntry(QStringLiteral("bluetooth"), QStringLiteral("allowed"));
    location = LocationAuthorization::authorizedWhenInUse;
    content().applicationBecameActive();
    onboardingModel.checkAllPermissions();
    EXPECT_EQ(content().widgetsBluetoothStatus(), "granted");
    EXPECT_EQ(onboardingModel.status(OnboardingItemID::widgetsPanelBluetooth), OnboardingPermissionStatus::granted);
    EXPECT_TRUE(QuickItems::named(bluetoothRow, "grantedLabel", QuickItems::Among::shown));
    EXPECT_EQ(content().widgetsLocationStatus(), "granted");

    host.reset();
    WidgetsPanelPermissions::setLocationManagerFactory([] { return std::unique_ptr<LocationManager>(std::make_unique<SystemLocationManager>()); });
    Workspace::shared().setSettingsEnvironment(std::nullopt);
}

// Where no settings panel can change a denied permission, the row says so instead of
// offering a button that opens nothing.
TEST_F(SettingsPage_, ADeniedPermissionWithoutASettingsPanelSaysSo)
{
    QJsonObject entries = SampleSystem::defaultEntries();
    entries.insert(QStringLiteral("bluetooth"), QStringLiteral("denied"));
    const QString path = SampleSystem::pathInHome(home.root());
    ASSERT_TRUE(SampleSystem::write(path, entries));
    SampleSystemStandIns standIns(path, nullptr);
    DesktopWidgetsPanelPermissions desktop;
    widgetsPermissionsInUse = &desktop;
    Workspace::shared().setSettingsEnvironment(DesktopSettingsPanes::Environment {});

    open(SettingsPage::widgetsPanel);
    QQuickItem* bluetoothRow = find("permissionRow_bluetooth");
    ASSERT_TRUE(bluetoothRow);
    EXPECT_FALSE(QuickItems::named(bluetoothRow, "permissionButton", QuickItems::Among::shown));
    QQuickItem* label = QuickItems::named(bluetoothRow, "noSettingsPanelLabel", QuickItems::Among::shown);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), "Denied \u00b7 no settings panel here");

    host.reset();
    Workspace::shared().setSettingsEnvironment(std::nullopt);
}

TEST_F(SettingsPage_, AppsWithoutConnectorsShowsTheNoteAndResetsTheQuickReactions)
{
    open(SettingsPage::apps);
    EXPECT_TRUE(shows("privacyNote"));
    EXPECT_TRUE(shows("noConnectorsCard")) << "the page says why no app can be connected";
    EXPECT_TRUE(content().isAppsTabAtDefaults());
    preferences.setSlackQuickReactions({ "eyes", "+1", "white_check_mark" });
    EXPECT_FALSE(content().isAppsTabAtDefaults());
    ASSERT_TRUE(click("resetToDefaultsButton"));
    EXPECT_EQ(preferences.slackQuickReactions(), SlackReactionCatalog::defaultSlackNames());
}

TEST_F(SettingsPage_, AboutShowsTheUpdateStatesAndWithoutAFeedNeverClaimsToBeUpToDate)
{
    open(SettingsPage::about);
    EXPECT_EQ(textOf("statusText"), "Kestovan is up to date");
    EXPECT_EQ(textOf("lastChecked"), "Not checked yet");
    ASSERT_TRUE(click("updateButton"));
    EXPECT_EQ(framework->checksStarted, 1);
    EXPECT_EQ(textOf("statusText"), "Checking for updates…");
    EXPECT_FALSE(isEnabled("updateButton"));
    // Found while checking: the update button is usable at once, the badge follows at the end.
    framework->reports.foundUpdate("2.0");
    EXPECT_EQ(textOf("updateButton"), "Update to 2.0");
    EXPECT_TRUE(isEnabled("updateButton"));
    framework->reports.cycleFinished();
    EXPECT_EQ(textOf("statusText"), "Kestovan 2.0 is available");
    ASSERT_TRUE(click("updateButton"));
    EXPECT_EQ(framework->checksStarted, 2);
    framework->reports.foundNoUpdate();
    framework->reports.cycleFinished();
    EXPECT_EQ(textOf("statusText"), "Kestovan is up to date");
    EXPECT_EQ(textOf("updateButton"), "Check for Updates");

    ASSERT_TRUE(click("rowSwitch", find("autoCheckRow")));
    EXPECT_FALSE(updater->automaticallyChecksForUpdates());
    EXPECT_FALSE(isEnabled("frequencyRow"));
    EXPECT_FALSE(isEnabled("autoDownloadRow"));

    ASSERT_TRUE(click("link_0"));
    EXPECT_EQ(Workspace::shared().openedURLs().last().scheme(), "https");
}

// A link of the About page that nothing on the desktop opens says so under the links, naming
// what is missing; the next link that opens takes the line away.
TEST_F(SettingsPage_, AboutSaysWhenNothingOpensALink)
{
    bool opens = false;
    Workspace::shared().setScriptedOpenAnswer([&](const QUrl&) { return opens; });
    const auto restore = qScopeGuard([] { Workspace::shared().setScriptedOpenAnswer({}); });
    open(SettingsPage::about);
    const auto problem = [&] {
        QQuickItem* line = find("linkProblem");
        QQuickItem* text = line ? QuickItems::named(line, "problemText") : nullptr;
        return text ? text->property("text").toString() : QString();
    };
    EXPECT_FALSE(shows("linkProblem"));
    ASSERT_TRUE(click("link_0"));
    EXPECT_EQ(Workspace::shared().openedURLs().last().toString(), "https://kestovan.com");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows("linkProblem"); }, 5000)) << "the Website row did nothing without a word";
    EXPECT_EQ(problem(), "No web browser could open kestovan.com. Set up a web browser and try again.");
    ASSERT_TRUE(click("link_1"));
    EXPECT_EQ(Workspace::shared().openedURLs().last().scheme(), "mailto");
    EXPECT_EQ(problem(), "No mail app could open support@kestovan.com. Set up a mail app and try again.");
    opens = true;
    ASSERT_TRUE(click("link_0"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shows("linkProblem"); }, 5000));
}

// Without a community chat built in, the Feedback page offers none: no button that opens nothing.
TEST_F(SettingsPage_, FeedbackOffersNoCommunityWithoutOne)
{
    open(SettingsPage::feedback);
    EXPECT_FALSE(shows("communityCard"));
    EXPECT_FALSE(shows("joinDiscordButton"));
    EXPECT_TRUE(shows("sendButton"));
}

namespace {

double relativeLuminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

// The strongest contrast (as the ratio of luminances, 1 to 21) between any pixel of `area` and
// its commonest colour, the field's fill: how well what is drawn on the fill reads.
double strongestContrast(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb fill = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            fill = it.key();
        }
    const double fillLuminance = relativeLuminance(fill);
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double a = relativeLuminance(it.key());
        strongest = std::max(strongest, (std::max(a, fillLuminance) + 0.05) / (std::min(a, fillLuminance) + 0.05));
    }
    return strongest;
}

}

// The reply field reads in both schemes: its example address, and what the user types.
TEST_F(SettingsPage_, FeedbackReplyFieldReadsInEveryScheme)
{
    const auto restore = qScopeGuard([] { Appearance::shared().followSystem(); });
    for (const ColorScheme scheme : { ColorScheme::Light, ColorScheme::Dark }) {
        SCOPED_TRACE(scheme == ColorScheme::Dark ? "dark" : "light");
        Appearance::shared().setColorScheme(scheme);
        open(SettingsPage::feedback);
        QQuickItem* field = find("replyEmailField");
        ASSERT_TRUE(field);
        bringIntoView(field);
        const auto contrast = [&] {
            Waiting::frameDrawn(*host->window());
            const QImage image = host->window()->grabWindow();
            const double ratio = image.devicePixelRatio();
            const QRectF inScene = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
            // Inside the border, where the text is drawn.
            const QRect area = QRectF(inScene.topLeft() * ratio, inScene.size() * ratio).toAlignedRect().adjusted(3, 3, -3, -3);
            return strongestContrast(image, area);
        };
        EXPECT_GE(contrast(), 3.0) << "the example address";
        ASSERT_TRUE(clickItem(field));
        for (const char key : QByteArray("me@example.org"))
            QTest::keyClick(host->window(), key);
        ASSERT_TRUE(Waiting::until([&] { return field->property("text").toString() == "me@example.org"; }));
        EXPECT_GE(contrast(), 4.5) << "the typed address";
        host.reset();
    }
}

TEST_F(SettingsPage_, AboutWithoutAnUpdateFeedSaysSoAndCannotCheck)
{
    framework->hasFeed = false;
    open(SettingsPage::about);
    EXPECT_EQ(textOf("statusText"), "This build of Kestovan does not check for updates.");
    EXPECT_FALSE(isEnabled("updateButton"));
}

TEST_F(SettingsPage_, FeedbackNeedsAMessageShowsThePlaceholderOfItsKindAndTheOpenersError)
{
    QList<QUrl> drafts;
    bool mailAppOpens = false;
    FeedbackPageModel::setOpener([&](const QUrl& url) { drafts.append(url); return mailAppOpens; });
    open(SettingsPage::feedback);
    EXPECT_FALSE(isEnabled("sendButton"));
    EXPECT_EQ(textOf("messagePlaceholder"), "What do you like? What could be better?");
    ASSERT_TRUE(click("segment_bug"));
    EXPECT_EQ(textOf("messagePlaceholder"), "What did you do, what did you expect, and what happened instead?");

    QQuickItem* area = find("messageArea");
    ASSERT_TRUE(area);
    area->setProperty("text", "   \n ");
    EXPECT_FALSE(shows("messagePlaceholder"));
    EXPECT_FALSE(isEnabled("sendButton"));
    area->setProperty("text", "The panel is great");
    EXPECT_TRUE(isEnabled("sendButton"));
    ASSERT_TRUE(click("sendButton"));
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts.first().scheme(), "mailto");
    EXPECT_TRUE(shows("resultLine"));
    EXPECT_EQ(textOf("sendButton"), "Write Email…");

    mailAppOpens = true;
    area->setProperty("text", "The panel is great!");
    EXPECT_FALSE(shows("resultLine"));
    ASSERT_TRUE(click("sendButton"));
    EXPECT_EQ(drafts.size(), 2);
    EXPECT_FALSE(shows("resultLine"));
    FeedbackPageModel::setOpener({});
}

TEST(FeedbackPage, KindsPlaceholdersAndClearingTheOutcome)
{
    FeedbackPageModel form;
    FeedbackPageModel::setOpener([](const QUrl&) { return false; });
    const std::pair<const char*, const char*> placeholders[] = {
        { "feedback", "What do you like? What could be better?" },
        { "feature", "What should Kestovan do next, and how would you use it?" },
        { "bug", "What did you do, what did you expect, and what happened instead?" },
    };
    for (const auto& [kind, placeholder] : placeholders) {
        form.setKind(kind);
        EXPECT_EQ(form.placeholder(), placeholder);
    }
    form.setKind("sideways");
    EXPECT_EQ(form.kind(), "feedback");
    form.setMessage("Hello");
    form.send();
    EXPECT_FALSE(form.resultText().isEmpty());
    form.setKind("bug");
    EXPECT_TRUE(form.resultText().isEmpty());
    form.send();
    form.setMessage("");
    EXPECT_FALSE(form.resultText().isEmpty());
    EXPECT_TRUE(form.detailsCaption().contains(" · " + FeedbackService::systemDetails().at(1).text + " · "));
    EXPECT_FALSE(form.detailsCaption().contains("macOS"));
    FeedbackPageModel::setOpener({});
}

TEST_F(SettingsPage_, AConnectorCardFollowsItsAccountsSignInAndError)
{
    SettingsScriptedConnector chat;
    connectors = { &chat };
    open(SettingsPage::apps);
    QQuickItem* card = find("connectorCard_chat");
    EXPECT_FALSE(shows("noConnectorsCard")) << "with an app to connect nothing says there is none";
    ASSERT_TRUE(card);
    auto inCard = [&](const QString& name) { return QuickItems::named(card, name, QuickItems::Among::shown); };
    EXPECT_EQ(inCard("connectorStatus")->property("text").toString(), "Reply from the panel.");
    EXPECT_EQ(inCard("connectButton")->property("text").toString(), "Connect…");

    // Signing in: "Waiting…", disabled; a failure shows the connector's own words.
    ASSERT_TRUE(click("connectButton", card));
    EXPECT_EQ(chat.connects, 1);
    EXPECT_EQ(inCard("connectButton")->property("text").toString(), "Waiting…");
    EXPECT_FALSE(inCard("connectButton")->isEnabled());
    chat.finishConnect(QStringLiteral("Chat refused the connection (team_banned)."));
    ASSERT_TRUE(inCard("connectorErrorText"));
    EXPECT_EQ(inCard("connectorErrorText")->property("text").toString(), "Chat refused the connection (team_banned).");

    // Two teams, one of them signed out: only the other is named; reconnecting is disabled
    // during a sign-in, disconnecting is not.
    chat.setAccounts({ { "T1", "Design", false }, { "T2", "Support", true } });
    EXPECT_EQ(inCard("connectorStatus")->property("text").toString(), "Connected · Design");
    QQuickItem* support = inCard("account_T2");
    ASSERT_TRUE(support);
    EXPECT_FALSE(QuickItems::named(inCard("account_T1"), "reconnectButton", QuickItems::Among::shown));
    ASSERT_TRUE(click("reconnectButton", support));
    EXPECT_EQ(chat.connects, 2);
    EXPECT_FALSE(inCard("connectorErrorText")); // a new sign-in clears the error
    EXPECT_FALSE(QuickItems::named(support, "reconnectButton", QuickItems::Among::shown)->isEnabled());
    ASSERT_TRUE(click("disconnectButton", support));
    EXPECT_EQ(chat.disconnected, QStringList({ "T2" }));

    // Not the Slack connector: no Slack options; the reset never touches the accounts.
    EXPECT_FALSE(inCard("slackOptions"));
    preferences.setSlackQuickReactions({ "eyes" });
    ASSERT_TRUE(click("resetToDefaultsButton"));
    EXPECT_EQ(chat.accounts().size(), 2);
    EXPECT_TRUE(content().isAppsTabAtDefaults());
    // The window goes before the connector it shows.
    host.reset();
}

// KESTOVAN_VERSION and KESTOVAN_BUILD_NUMBER come from the build (the project's declared
// version), as the program's own do.
TEST_F(SettingsPage_, AboutNamesTheProgramsVersionAndBuild)
{
    open(SettingsPage::about);
    const QString expected = QStringLiteral("Version " KESTOVAN_VERSION " (Build " KESTOVAN_BUILD_NUMBER ")");
    ASSERT_TRUE(Waiting::until([&] { return textOf("versionPill") == expected; })) << textOf("versionPill").toStdString();
}

// A settings page with the keyboard: Tab goes through the sidebar, then the page's buttons,
// pickers and switches in reading order and round (the reset, disabled at the defaults, passed over), Shift+Tab back,
// with the ring on the control that has the keyboard; Space and Return flip a focused switch,
// and the reset, enabled then, is reached and pressed by Return.
TEST_F(SettingsPage_, TabGoesRoundThePagesControlsAndKeysPressTheFocusedOne)
{
    open(SettingsPage::general);
    QQuickView& window = *host->window();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The sidebar's row of the page and the setup card come first.
    EXPECT_EQ(KeyboardWalk::walk(window, 7), KeyboardWalk::names({ "pageRow_general", "setupShortcut", "choosePictureButton", "languagePicker",
                                                                   "rowSwitch", "rowSwitch", "pageRow_general" }));
    EXPECT_EQ(KeyboardWalk::walk(window, 6, true), KeyboardWalk::names({ "rowSwitch", "rowSwitch", "languagePicker", "choosePictureButton",
                                                                         "setupShortcut", "pageRow_general" }));

    // The menu bar's switch, the page's last control.
    QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(KeyboardWalk::stop(window), "rowSwitch");
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_FALSE(preferences.showsMenuBarIcon());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(preferences.showsMenuBarIcon());
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(preferences.showsMenuBarIcon());
    ASSERT_TRUE(Waiting::until([&] { return isEnabled("resetToDefaultsButton"); }));
    QTest::keyClick(&window, Qt::Key_Tab);
    // Shown once it has faded in from its disabled look.
    ASSERT_TRUE(Waiting::until([&] { return KeyboardWalk::stop(window) == "resetToDefaultsButton"; })) << KeyboardWalk::stop(window);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(preferences.showsMenuBarIcon());
}

// The feedback form with the keyboard: what is typed after Tab lands in the field Tab reached
// (no tab typed into the message), Shift+Tab goes back through the message to the kind, whose
// arrow keys choose the kind beside.
TEST_F(SettingsPage_, TheFeedbackFormsFieldsTakeWhatIsTypedAfterTab)
{
    FeedbackPageModel::setOpener([](const QUrl&) { return true; });
    open(SettingsPage::feedback);
    QQuickView& window = *host->window();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(click("messageArea"));
    for (const char* key = "Great"; *key; ++key)
        QTest::keyClick(&window, *key);
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(KeyboardWalk::stop(window), "replyEmailField");
    for (const char* key = "me@x.io"; *key; ++key)
        QTest::keyClick(&window, *key);
    EXPECT_EQ(textOf("messageArea"), "Great");
    EXPECT_EQ(textOf("replyEmailField"), "me@x.io");
    EXPECT_EQ(KeyboardWalk::walk(window, 2, true), KeyboardWalk::names({ "messageArea", "kindPicker" }));
    const QString kind = find("kindPicker")->property("selection").toString();
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_NE(find("kindPicker")->property("selection").toString(), kind);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_EQ(find("kindPicker")->property("selection").toString(), kind);
}

// What was typed into the feedback form waits while another page is shown: the message, the
// reply address and the kind are there again when the Feedback page comes back. The page
// let go while its kind's capsule still slides leaves nothing behind that a later window's
// animations would run into.
TEST_F(SettingsPage_, TheFeedbackFormKeepsWhatWasTypedWhileAnotherPageShows)
{
    open(SettingsPage::feedback);
    QQuickView& window = *host->window();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(click("segment_bug"));
    ASSERT_TRUE(click("messageArea"));
    for (const char* key = "Crashes"; *key; ++key)
        QTest::keyClick(&window, *key);
    ASSERT_TRUE(click("replyEmailField"));
    for (const char* key = "me@x.io"; *key; ++key)
        QTest::keyClick(&window, *key);
    ASSERT_EQ(textOf("messageArea"), "Crashes");

    open(SettingsPage::general);
    EXPECT_FALSE(shows("messageArea"));
    open(SettingsPage::feedback);
    EXPECT_EQ(textOf("messageArea"), "Crashes");
    EXPECT_EQ(textOf("replyEmailField"), "me@x.io");
    EXPECT_EQ(find("kindPicker")->property("selection").toString(), "bug");
    EXPECT_TRUE(isEnabled("sendButton"));

    ASSERT_TRUE(click("segment_feature"));
    open(SettingsPage::general);
    host.reset();
    open(SettingsPage::feedback);
    ASSERT_TRUE(click("segment_bug"));
    QQuickItem* capsule = find("selectionCapsule");
    QQuickItem* bug = find("segment_bug");
    ASSERT_TRUE(capsule && bug);
    EXPECT_TRUE(Waiting::until([&] {
        return std::abs(capsule->mapToScene(QPointF(0, 0)).x() - bug->mapToScene(QPointF(0, 0)).x()) < 0.5;
    })) << "the capsule comes to rest on the chosen kind";
}

// A paste of megabytes into the feedback message (one unbroken line) leaves the field its
// bound of text, the line wrapped anywhere, and the form holds what the field shows. Under
// the field a line says the paste was cut, the bound written for the locale, until a paste
// goes in whole, a key is typed or the message is sent.
TEST_F(SettingsPage_, AHugePasteIntoTheFeedbackMessageTakesInItsBound)
{
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&] {
        QLocale::setDefault(locale);
        FeedbackPageModel::setOpener({});
    });
    int drafts = 0;
    FeedbackPageModel::setOpener([&](const QUrl&) { ++drafts; return true; });
    open(SettingsPage::feedback);
    QQuickItem* area = find("messageArea");
    ASSERT_TRUE(area);
    bringIntoView(area);
    ASSERT_TRUE(clickItem(area));
    QString unbroken(2'000'000, Qt::Uninitialized);
    for (qsizetype at = 0; at < unbroken.size(); ++at)
        unbroken[at] = QChar(u'a' + int(at * 11 % 26));
    QGuiApplication::clipboard()->setText(unbroken);
    QTest::keySequence(host->window(), QKeySequence::Paste);
    ASSERT_TRUE(Waiting::until([&] { return area->property("length").toInt() > 0; }));
    EXPECT_TRUE(area->property("text").toString() == unbroken.left(BoundedPaste::fieldLimit))
        << "the field holds " << area->property("length").toInt();
    EXPECT_EQ(area->property("wrapMode").toInt(), QTextOption::WrapAnywhere);
    EXPECT_TRUE(isEnabled("sendButton"));
    ASSERT_TRUE(Waiting::until([&] { return shows("messagePasteProblem"); }));
    EXPECT_EQ(textOf("messagePasteProblem"), "The paste was cut: this field holds at most 32.767 characters.");

    const auto paste = [&](const QString& text) {
        QTest::keySequence(host->window(), QKeySequence::SelectAll);
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(host->window(), QKeySequence::Paste);
    };
    paste(QStringLiteral("Short."));
    ASSERT_TRUE(Waiting::until([&] { return area->property("text").toString() == "Short."; }));
    EXPECT_FALSE(shows("messagePasteProblem")) << "a paste that went in whole";

    paste(unbroken);
    ASSERT_TRUE(Waiting::until([&] { return shows("messagePasteProblem"); }));
    QTest::keyClick(host->window(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(host->window(), 'x');
    ASSERT_TRUE(Waiting::until([&] { return area->property("length").toInt() == BoundedPaste::fieldLimit + 1; }));
    EXPECT_FALSE(shows("messagePasteProblem")) << "a key after the paste";

    QTest::keySequence(host->window(), QKeySequence::Paste);
    ASSERT_TRUE(Waiting::until([&] { return shows("messagePasteProblem"); })) << "a paste that found no room";
    EXPECT_EQ(area->property("length").toInt(), BoundedPaste::fieldLimit + 1);
    ASSERT_TRUE(click("sendButton"));
    EXPECT_EQ(drafts, 1);
    EXPECT_TRUE(Waiting::until([&] { return !shows("messagePasteProblem"); })) << "after the send";
    EXPECT_EQ(area->property("length").toInt(), BoundedPaste::fieldLimit + 1) << "the message stays";
    QGuiApplication::clipboard()->clear();
}
