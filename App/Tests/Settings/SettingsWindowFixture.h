#pragma once

#include "CalendarKit/CalendarService.h"
#include "Connectors/Support/AppConnector.h"
#include "CalendarStore/ScriptedCalendarStore.h"
#include "Clock/Clock.h"
#include "Neighbours/AppActivation.h"
#include "Neighbours/Onboarding.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/Settings/PermissionProbes.h"
#include "PanelUI/UserProfilePicture.h"
#include "Screens/Screens.h"
#include "Services/AppLanguageService.h"
#include "Services/LaunchAtLogin.h"
#include "Settings/NotificationSoundsCardModel.h"
#include "Settings/SettingsContent.h"
#include "Settings/SettingsNavigation.h"
#include "Settings/SettingsWindowHost.h"
#include "Settings/WidgetsPanelPermissionAccess.h"
#include "Sounds/NotificationSounds.h"
#include "System/AppUpdater.h"
#include "TestSupport/FrameWaiting.h"
#include "TestSupport/FullDiskWriter.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "Workspace/Workspace.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

// Held outside the fixture because a Qt message handler is a plain function and cannot capture
// one. The static inside an inline function gives a single list to every source that includes this
// header.
inline QStringList& settingsQmlWarnings()
{
    static QStringList warnings;
    return warnings;
}

// Null until the fixture's constructor stores the handler it displaced; until then messages are
// recorded but not passed on.
inline QtMessageHandler& settingsPreviousMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void recordSettingsQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Matches on the message's text, so a warning that doesn't mention this path is passed on
    // without failing the test.
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("/Kestovan/Settings/")))
        settingsQmlWarnings().append(message);
    // Recorded messages are passed on too, so they still appear in the test's output.
    if (QtMessageHandler previous = settingsPreviousMessageHandler())
        previous(type, context, message);
}

// An update framework whose checks the test answers.
struct SettingsUpdateFramework final : UpdateFramework {
    // Keeps the callbacks so that a test can deliver an update result itself through
    // `framework->reports`.
    void start(Reports given) override { reports = std::move(given); }
    bool automaticallyChecks() const override { return checks; }
    void setAutomaticallyChecks(bool value) override { checks = value; }
    bool automaticallyDownloads() const override { return downloads; }
    void setAutomaticallyDownloads(bool value) override { downloads = value; }
    double checkInterval() const override { return interval; }
    void setCheckInterval(double seconds) override { interval = seconds; }
    std::optional<Date> lastCheckDate() const override { return lastCheck; }
    // Counts only: no report is sent and `lastCheck` stays as it was, so the test plays the
    // outcome.
    void checkForUpdates() override { ++checksStarted; }
    bool canCheck() const override { return hasFeed; }

    Reports reports;
    bool checks = true;
    bool downloads = false;
    // In seconds: two hours.
    double interval = 7200;
    std::optional<Date> lastCheck;
    bool hasFeed = true;
    int checksStarted = 0;
};

// The widgets' permissions as the test sets them; requests answer with `answer`.
struct SettingsScriptedWidgetsPermissions final : WidgetsPanelPermissionAccess {
    Status calendar() const override { return calendarStatus; }
    Status bluetooth() const override { return bluetoothStatus; }
    Status location() const override { return locationStatus; }
    // The answer arrives before this call returns, and the stored status is left alone: after a
    // request answered `granted`, `calendar()` still says `notDetermined` until the test changes
    // `calendarStatus`. The two requests below work the same way.
    void requestCalendar(std::function<void(Status)> done) override { requests.append("calendar"); done(answer); }
    void requestBluetooth(std::function<void(Status)> done) override { requests.append("bluetooth"); done(answer); }
    void requestLocation(std::function<void(Status)> done) override { requests.append("location"); done(answer); }
    void openCalendarSettings() override { opened.append("calendar"); }
    void openBluetoothSettings() override { opened.append("bluetooth"); }
    void openLocationSettings() override { opened.append("location"); }
    bool canOpenSettings(const QString&) const override { return true; }

    // The defaults give the three permissions three different statuses.
    Status calendarStatus = Status::notDetermined;
    Status bluetoothStatus = Status::granted;
    Status locationStatus = Status::denied;
    Status answer = Status::granted;
    QStringList requests;
    QStringList opened;
};

struct SettingsRecordingOnboarding final : OnboardingWindowController {
    void showOnboarding() override { ++shown; }
    void showWidgetsPanelOnboarding() override {}
    bool widgetsPanelPermissionsUndecided() const override { return false; }
    int shown = 0;
};

// The settings window over a fresh home: its own preferences, language service, login item,
// updater, picture, sounds, calendar (undecided) and widgets settings, a 1440 x 900 screen
// with a 25 pt bar, scripted permission probes, and recordings of what it asks outside.
class SettingsWindowFixture : public ::testing::Test {
protected:
    SettingsWindowFixture()
    {
        // Emptied before the handler goes in, so that a warning left by an earlier test isn't
        // counted against this one.
        settingsQmlWarnings().clear();
        m_previousHandler = qInstallMessageHandler(recordSettingsQmlWarning);
        settingsPreviousMessageHandler() = m_previousHandler;
        // The members are already built when this body runs, so their addresses can be handed out
        // here.
        UserProfilePicture::setShared(&picture);
        NotificationSounds::setShared(&sounds);
        PermissionProbes::setShared(&probes);
        // The workspace is shared by the whole process and would otherwise still list URLs opened
        // by earlier tests.
        Workspace::shared().clearOpenedURLs();
        // The Notifications page's sound menus offer "Choose File…": answered (cancelled), as the
        // picture's chooser is.
        NotificationSoundsCardModel::setFileChooser([](const QString&) -> std::optional<QString> { return std::nullopt; });
    }
    ~SettingsWindowFixture() override
    {
        // The window goes first, while everything it was built from still exists and the handler
        // still records warnings raised by its teardown.
        host.reset();
        qInstallMessageHandler(m_previousHandler);
        // A binding or type error in the window's views is a failure, not noise.
        for (const QString& warning : settingsQmlWarnings())
            ADD_FAILURE() << warning.toStdString();
        // Reset after the window is gone and before the members are destroyed, so that no shared
        // pointer outlives its object.
        UserProfilePicture::setShared(nullptr);
        NotificationSounds::setShared(nullptr);
        PermissionProbes::setShared(nullptr);
        NotificationSoundsCardModel::setFileChooser({});
    }

    static ScriptedCalendarStore* undecidedCalendarStore()
    {
        // Handed over raw: `calendar` takes ownership below, while `calendarStore` stays as the
        // test's way to script it.
        auto* store = new ScriptedCalendarStore;
        store->eventsAuthorization = CalendarAuthorization::notDetermined;
        return store;
    }

    SettingsEnvironment environment()
    {
        // The fields are filled by position, so this order must follow the declaration of
        // `SettingsEnvironment`. `widgetsPermissionsInUse` is dereferenced here, so a test that
        // swaps it does so before the first `open()`.
        SettingsEnvironment made { preferences, language, launchAtLogin, *updater, picture, sounds, *calendar, widgets,
                                   *widgetsPermissionsInUse, onboarding, navigation, screens, activation, [this] { ++widgetEdits; } };
        // The entry on disk, unless a test plays the system's approval.
        made.loginItemStatus = [this] {
            // A status set by the test wins and skips the refresh; otherwise the entry is
            // refreshed on each call before its status is read.
            if (loginStatus)
                return *loginStatus;
            launchAtLogin.refresh();
            return launchAtLogin.status();
        };
        // The lambdas read the fixture's fields when called, so a test can change `chosenPicture`,
        // `swipeAvailable` or `connectors` while the window is open.
        made.choosePicture = [this] { return chosenPicture; };
        made.relaunch = [this] { ++relaunches; };
        // Copied once, unlike the lambdas around it: changing the field after the window is built
        // has no effect on it.
        made.systemMajorVersion = systemMajorVersion;
        made.trackpadSwipeAvailable = [this] { return swipeAvailable; };
        made.connectors = [this] { return connectors; };
        return made;
    }

    // The window, shown at `page`, its content loaded.
    SettingsWindowHost& open(std::optional<SettingsPage> page = std::nullopt)
    {
        // Later calls show the same window again; a test that wants a new one resets `host` first.
        if (!host) {
            host = std::make_unique<SettingsWindowHost>(environment());
            // Connected before `show()`, so that the first request for a companion panel is
            // recorded as well.
            host->onShowPanel = [this](SettingsCompanionPanel panel) { companions.append(panel); };
        }
        host->show(page);
        const bool ready = host->window()->status() == QQuickView::Ready;
        // Reported ahead of the readiness check, so that the output names the cause of a failed
        // load.
        for (const QQmlError& error : host->window()->errors())
            ADD_FAILURE() << error.toString().toStdString();
        EXPECT_TRUE(ready);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host->window()));
        // Asks the navigation rather than `page`, which is empty when the window reopens at its
        // last page.
        EXPECT_TRUE(pageLoaded(navigation.page()));
        return *host;
    }
    SettingsContent& content() { return *host->content(); }

    // The page's view finished loading (a view that fails to load shows an empty page).
    bool pageLoaded(SettingsPage page)
    {
        return Waiting::until([&] {
            // Looked up afresh on each poll, since the item may not exist yet, and among hidden
            // items too.
            QQuickItem* loader = findAny("page_" + SettingsPages::rawValue(page));
            return loader && loader->property("status").toInt() == 1 && loader->property("item").value<QQuickItem*>();
        });
    }

    // Finds shown items only and gives null when there is none; `findAny` also finds hidden ones.
    // Both need `open()` to have been called.
    QQuickItem* find(const QString& name) const
    {
        return QuickItems::named(host->window()->contentItem(), name, QuickItems::Among::shown);
    }
    QQuickItem* findAny(const QString& name) const { return QuickItems::named(host->window()->contentItem(), name); }
    bool shows(const QString& name) const { return find(name) != nullptr; }
    // Scrolls the item into the detail area's view, then clicks its centre.
    bool click(const QString& name, QQuickItem* within = nullptr)
    {
        // Waits for the item to appear and returns false if it doesn't. `within` narrows a name
        // that several rows share, as with "rowSwitch" inside "menuBarRow"; when it is null the
        // whole window is searched.
        if (!Waiting::until([&] { return (within ? QuickItems::named(within, name, QuickItems::Among::shown) : find(name)) != nullptr; }))
            return false;
        QQuickItem* item = within ? QuickItems::named(within, name, QuickItems::Among::shown) : find(name);
        return clickItem(item);
    }
    bool clickItem(QQuickItem* item)
    {
        // Scrolling moves the item, so its centre is worked out only afterwards.
        bringIntoView(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(host->window(), Qt::LeftButton, {}, centre.toPoint());
        // Lets work queued by the click finish, so that the caller can check its effects at once.
        Waiting::queuedWorkRun();
        return true;
    }
    // Scrolls the page until the item lies wholly in the window, once the layout has settled.
    void bringIntoView(QQuickItem* item)
    {
        QQuickItem* scroller = item->parentItem();
        while (scroller && !scroller->inherits("QQuickFlickable"))
            scroller = scroller->parentItem();
        // Items outside a scrolling area stay put, and the sidebar's own list is left unscrolled.
        if (!scroller || scroller->objectName() == QLatin1String("pageList"))
            return;
        Waiting::frameDrawn(*host->window());
        // A new position may change the layout, so it is measured again after each frame. After
        // three tries the method returns even if the item still doesn't fit, as one taller than
        // the window never does.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const double top = item->mapToScene(QPointF(0, 0)).y();
            const double windowHeight = host->window()->height();
            if (top >= 0 && top + item->height() <= windowHeight)
                return;
            // Content shorter than its viewport would give a negative maximum, and `std::clamp`
            // needs its upper bound to be no less than its lower.
            const double maximum = std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height());
            // Aims the item's top at the middle of the window. With a 660 high window, contentY 0
            // and top 900, y is 0 + 900 - 330 = 570; if the maximum is 400 it is held there and
            // the top ends at 500.
            const double y = scroller->property("contentY").toDouble() + top - windowHeight / 2;
            scroller->setProperty("contentY", std::clamp(y, 0.0, maximum));
            Waiting::frameDrawn(*host->window());
        }
    }
    bool isEnabled(const QString& name) const
    {
        // A missing item counts as disabled.
        QQuickItem* item = find(name);
        return item && item->isEnabled();
    }
    QString textOf(const QString& name) const
    {
        // A missing item and an empty text both give an empty string.
        QQuickItem* item = find(name);
        return item ? item->property("text").toString() : QString();
    }

    // Declared first because the members below take their storage from it: they are built after it
    // and destroyed before it.
    TemporaryHome home;
    PanelPreferences preferences { home.defaults() };
    // A fixed system language keeps the texts the tests compare independent of the machine.
    AppLanguageService language { home.defaults(), [] { return QStringList { QStringLiteral("en-US") }; } };
    // Writing the login item's entry finds the disk full while its `full` is set.
    FullDiskWriter loginDisk;
    LaunchAtLogin launchAtLogin { QStringLiteral("/opt/kestovan/kestovan"), loginDisk.writer() };
    // Owned by `updater` on the next line; this pointer is valid only as long as that lives.
    SettingsUpdateFramework* framework = new SettingsUpdateFramework;
    std::unique_ptr<AppUpdater> updater = std::make_unique<AppUpdater>(std::unique_ptr<UpdateFramework>(framework));
    UserProfilePicture picture { home.root() + QStringLiteral("/Support/ProfilePicture.png") };
    NotificationSounds sounds;
    FixedClock clock { Date { 1000 } };
    ScriptedCalendarStore* calendarStore = undecidedCalendarStore();
    std::unique_ptr<CalendarService> calendar = std::make_unique<CalendarService>(std::unique_ptr<CalendarStore>(calendarStore), clock);
    WidgetsPanelSettings widgets { home.defaults() };
    SettingsScriptedWidgetsPermissions widgetsPermissions;
    // What the window reads the widgets' permissions from (a test may hand it the desktop's).
    WidgetsPanelPermissionAccess* widgetsPermissionsInUse = &widgetsPermissions;
    SettingsRecordingOnboarding onboarding;
    SettingsNavigation navigation;
    // The expected window positions rest on this width: 1440 less the notification column of 428
    // and a gap of 24 leaves 988, and a window of 900 centred in that starts at x = 44.
    ScriptedScreens screens { { ScriptedScreens::screen(QStringLiteral("laptop"), QRectF(0, 0, 1440, 900), 25) } };
    AppActivation activation;
    ScriptedPermissionProbes probes;
    int widgetEdits = 0;
    int relaunches = 0;
    // The login item's status as the system answers it; the entry's own when unset.
    std::optional<LaunchAtLogin::Status> loginStatus;
    std::optional<QString> chosenPicture;
    int systemMajorVersion = 15;
    bool swipeAvailable = true;
    // In the order asked, repeats included.
    QList<SettingsCompanionPanel> companions;
    // The fixture deletes none of these; they belong to the test.
    QList<AppConnector*> connectors;
    // Null until `open()`, and declared after all that its environment refers to.
    std::unique_ptr<SettingsWindowHost> host;

private:
    QtMessageHandler m_previousHandler = nullptr;
};

// A connectable app whose accounts, sign-in and error the test sets; a sign-in stays under
// way until the test ends it.
class SettingsScriptedConnector final : public AppConnector {
public:
    using AppConnector::AppConnector;

    QString id() const override { return QStringLiteral("chat"); }
    QString appName() const override { return QStringLiteral("Chat"); }
    QString appBundleID() const override { return QStringLiteral("com.example.chat"); }
    bool isAvailable() const override { return true; }
    QList<ConnectedAccount> accounts() const override { return m_accounts; }
    bool isConnecting() const override { return m_connecting; }
    std::optional<QString> lastError() const override { return m_error; }
    QString benefitSummary() const override { return QStringLiteral("Reply from the panel."); }
    // The wording depends on whether an account is already there, so `setAccounts` changes it too.
    QString addAccountTitle() const override { return m_accounts.isEmpty() ? QStringLiteral("Connect a team") : QStringLiteral("Add another team"); }

    QCoro::Task<> connect() override
    {
        // The coroutine ends at once, but `isConnecting()` stays true until `finishConnect`. An
        // error from an earlier attempt is cleared, and both fields are set before the signals so
        // that listeners read the new state.
        ++connects;
        m_connecting = true;
        m_error.reset();
        emit isConnectingChanged();
        emit lastErrorChanged();
        co_return;
    }
    QCoro::Task<> disconnect(QString accountID) override
    {
        // Only records the request: the account stays listed until the test calls `setAccounts`.
        disconnected.append(accountID);
        co_return;
    }

    void setAccounts(QList<ConnectedAccount> accounts)
    {
        m_accounts = std::move(accounts);
        emit accountsChanged();
    }
    // Ends the sign-in under way, with an error or without.
    void finishConnect(std::optional<QString> error)
    {
        // Adds no account; a test playing a successful sign-in also calls `setAccounts`.
        m_connecting = false;
        m_error = std::move(error);
        emit isConnectingChanged();
        emit lastErrorChanged();
    }

    int connects = 0;
    QStringList disconnected;

private:
    QList<ConnectedAccount> m_accounts;
    bool m_connecting = false;
    std::optional<QString> m_error;
};
