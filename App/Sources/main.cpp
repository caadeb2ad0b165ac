// Kestovan: the process entry. A start with a kestovan:// URL while Kestovan runs hands the
// URL to the running instance and ends; any other start replaces the running instance and
// launches the program through its application delegate.

#include "AccessibilityKit/SampleHome/SampleNotificationCenter.h"
#include "AppDelegate.h"
#include "CalendarStore/CalendarChangeUnderWay.h"
#include "CalendarStore/CalendarStore.h"
#include "CalendarStore/DesktopCalendarChoice.h"
#include "Workspace/DesktopDefaultApplication.h"
#include "Activation/ApplicationActivation.h"
#include "Clock/Clock.h"
#include "Defaults/UnsavedPreferences.h"
#include "Defaults/UserDefaults.h"
#include "Edge/MultitouchBridge.h"
#include "Edge/TrackpadEdgeSwipe.h"
#include "Edge/WidgetsPanelTrackpadSwipe.h"
#include "EventMonitors/GlobalEventMonitor.h"
#include "HotKeys/HotKeyCenter.h"
#include "Input/DeliveredInput.h"
#include "Links/DesktopLinkOpener.h"
#include "Neighbours/AppActivation.h"
#include "Neighbours/PendingNeighbours.h"
#include "Onboarding/FloatingPermissionGuide.h"
#include "Onboarding/GestureTutorialWindow.h"
#include "Onboarding/OnboardingWindow.h"
#include "Onboarding/SampleSystemStandIns.h"
#include "NotificationFeed/NotificationFeed.h"
#include "Neighbours/Services.h"
#include "Panel/NotificationCenterCoordinator.h"
#include "Panel/SlidingPanelPresenter.h"
#include "CalendarKit/CalendarService.h"
#include "PanelUI/Calendar/CalendarServiceCardModel.h"
#include "PanelUI/Components/Card/CardDetailModels.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/Reminders/RemindersServiceCardModel.h"
#include "PanelUI/UserProfilePicture.h"
#include "RemindersKit/RemindersService.h"
#include "Paths/Paths.h"
#include "QmlDiskCache/QmlDiskCache.h"
#include "Scheduler/Scheduler.h"
#include "Screens/Screens.h"
#include "Services/AppLanguageService.h"
#include "Services/FeedbackService.h"
#include "Services/LaunchAtLogin.h"
#include "Services/MoveToApplications.h"
#include "Session/ProgramEnd.h"
#include "Session/SaveAtExit.h"
#include "Session/TerminationSignals.h"
#include "Settings/SettingsNavigation.h"
#include "Settings/SettingsWindowHost.h"
#include "Settings/WidgetsPanelPermissionAccess.h"
#include "System/AppUpdater.h"
#include "System/CalendarEventAlerts.h"
#include "System/ConnectorsAtLaunch.h"
#include "System/MainQueue.h"
#include "System/RenderingBackend.h"
#include "Sounds/NotificationSounds.h"
#include "System/OwnBanners.h"
#include "System/SampleSystemBanners.h"
#include "System/SingleInstance.h"
#include "System/SystemNotificationCenterReplacement.h"
#include "NotificationActions/MessagesAppleScript.h"
#include "NotificationActions/SystemNotificationActionService.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "WidgetsPanel/Panel/WidgetsPanelHost.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "Workspace/DesktopEntryIcons.h"

#include <QApplication>
#include <QIcon>
#include <QCoro/QCoroFuture>
#include <QTextStream>
#include <QThreadPool>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// The newest 200 rows of the last seven days, read again at most every two seconds, once the
// database changed.
std::shared_ptr<NotificationFeedReader> databaseReader()
{
    NotificationReaderConfiguration configuration;
    configuration.maxRows = 200;
    configuration.maxAge = 604800;
    return std::make_shared<DatabaseFeedReader>(configuration);
}

constexpr int restingPoolThreadExpiryMs = 150 * 1000;

// Tells the end what its save left unsaved, one line each (the note being typed, the rest of
// the preferences, and `alsoUnsaved`), so that it says so and does not end as a save that kept
// everything. Run after the end's save, by whichever thread saves; any thread. The lines, for
// the copy that replaces this one to say too.
// How long the end waits for the sample run's Notification Center to write its last changes.
constexpr std::chrono::milliseconds sampleHomeWritesLimit { 500 };

QStringList tellTheEndWhatIsNotSaved(const QStringList& alsoUnsaved = {})
{
    const QList<UnsavedPreferences::Part> parts{ { DefaultsNotesStore::notesKey, QStringLiteral("the note being typed") } };
    const QStringList lines = UnsavedPreferences::lines(UserDefaults::standard(), parts) + alsoUnsaved;
    for (const QString& line : lines)
        ProgramEnd::notSaved(line.toUtf8().constData());
    return lines;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestovan"));
    QApplication::setOrganizationDomain(QStringLiteral("kestovan.com"));
    QApplication::setApplicationVersion(FeedbackService::programVersion());
    // An accessory program: closing a window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    // A thread of the shared pool waits longer than the once-a-minute work at rest (the menu-bar
    // clock's lookup) comes apart, so that work finds a thread instead of making one each time.
    QThreadPool::globalInstance()->setExpiryTimeout(restingPoolThreadExpiryMs);
    // Before any window: without a GPU, Qt Quick's own software renderer.
    RenderingBackend::applyForThisMachine();
    // Started with a kestovan:// URL while Kestovan runs: hand it over and end.
    const QUrl url = SingleInstance::urlArgument(QApplication::arguments());
    if (!url.isEmpty() && SingleInstance::forwardURL(url))
        return 0;
    // Made before the end is watched, which lets it go once everything is saved.
    SingleInstance instance;
    // The end is bounded as a whole from its first moment; past the bound, what needs no GUI
    // thread is saved, the preferences written, and the process ends.
    ProgramEnd::watch([&instance] {
        UserDefaults::standard().flush();
        // Said as it is: the end tells that what was typed is saved only when the file took it,
        // and what it did not take; so does the copy that replaces this one, in its log.
        instance.letGo(tellTheEndWhatIsNotSaved());
    });
    // SIGTERM, SIGHUP and SIGINT (logout, shutdown, a terminal) quit as "Quit Kestovan" does,
    // saving everything; the rest of the same ending is absorbed, a signal 2 s later ends it at once.
    // An end asked from outside first takes in what was typed before it.
    const auto quitAfterTheInputBefore = [] {
        ProgramEnd::begin();
        DeliveredInput::takeIn(std::chrono::ceil<std::chrono::milliseconds>(
            ProgramEnd::stepsDeadline(DeliveredInput::defaultLimit).remainingTimeAsDuration()));
        QApplication::quit();
    };
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::quitRequested, &app, quitAfterTheInputBefore);
    // A second start's request begins the end as a signal does, from the socket's thread: a GUI
    // thread that hangs does not hold it up.
    instance.setOnQuitRequest([] { ProgramEnd::begin(); });
    // Queued: a request that arrives before the event loop runs still ends it once it does.
    QObject::connect(&instance, &SingleInstance::quitRequested, &app, quitAfterTheInputBefore, Qt::QueuedConnection);
    // Any other quit (the Quit item) begins the end as it starts.
    QObject::connect(&app, &QApplication::aboutToQuit, &app, [] { ProgramEnd::begin(); });
    // Before anything stored is read: a running copy writes its last changes as it quits, and
    // this one reads them only once it has ended.
    if (!instance.start()) {
        // Without its lock nothing tells whether another copy runs, and one that holds it but can
        // be neither asked to quit nor ended still runs: two would write the same files.
        QTextStream(stderr) << "kestovan: " << (instance.lockProblem().isEmpty() ? "another copy runs: " : "no usable single-instance lock: ")
                            << instance.problem() << "; not starting, so that no second copy runs beside one that may be running\n";
        return 1;
    }

    // The interface language, before any window exists.
    AppLanguageService::apply(AppLanguages::fromRawValue(UserDefaults::standard().value(AppLanguageService::appLanguageKey).toString())
                                  .value_or(AppLanguage::system),
                              UserDefaults::standard());
    AppLanguageService::shared().installTranslation();
    // Links open with the desktop's handler, and say so only when one took them.
    DesktopLinkOpener::install();
    // Applications' icons from their desktop entries look in the desktop's icon theme first.
    DesktopEntryIcons::setThemes({ QIcon::themeName(), QIcon::fallbackThemeName() });

    // Over a sample home the Notification Center and Messages are simulated ones that follow
    // the home's databases; elsewhere on Linux there are none.
    std::unique_ptr<SampleNotificationCenter> notificationCenter;
    std::unique_ptr<SampleSystemBanners> systemBanners; // the simulated system's banners, drawn
    std::unique_ptr<SampleSystemStandIns> sampleSystem;  // its permissions, from the home's file
    if (!Paths::root().isEmpty() && (notificationCenter = SampleNotificationCenter::createForSampleHome())) {
        notificationCenter->start();
        // What its Notification Center closed so far (a long Clear under way) is in the home
        // before the end; nothing is written after it.
        QObject::connect(&app, &QApplication::aboutToQuit, notificationCenter.get(), [center = notificationCenter.get()] {
            center->finishWrites(ProgramEnd::stepsDeadline(sampleHomeWritesLimit));
        });
        systemBanners = std::make_unique<SampleSystemBanners>(notificationCenter->simulation());
        sampleSystem = SampleSystemStandIns::createForSampleHome(&notificationCenter->simulation());
        MessagesAppleScript::setSender([center = notificationCenter.get()](MessagesAppleScript::OutgoingMessage message) -> QCoro::Task<bool> {
            // The sample's Messages takes texts; a recorded file is not sent there.
            if (message.file)
                co_return false;
            QFuture<bool> written = center->sendMessage(message.handle, message.text);
            co_return co_await written;
        });
    }

    // Outside a sample home the desktop's own calendars are read when its calendar store
    // answers; the sample home keeps its calendar folder.
    DesktopCalendarChoice::useDesktopStoreIfItAnswers(!Paths::root().isEmpty());
    // Open Calendar starts the desktop's calendar application where there is no app bundle.
    DesktopDefaultApplication::useDesktopLauncher();

    NotificationFeed feed(databaseReader(), 2s);
    SystemNotificationActionService actionService;
    CalendarEventAlerts eventAlerts(&CalendarStore::make, Clock::system());
    // Each calendar and reminder card gets a model over the shared services.
    CardDetailModels::install(
        [](QObject* parent) -> CalendarCardModel* {
            return new CalendarServiceCardModel(CalendarService::shared(), CardFinish::timers(), parent);
        },
        [](QObject* parent) -> ReminderCardModel* {
            return new RemindersServiceCardModel(RemindersService::shared(), CardFinish::timers(), parent);
        });
    NotificationSounds& sounds = NotificationSounds::shared();
    SystemNotificationCenterReplacement replacement(Screens::shared());

    const PresenterServices services{ feed, actionService, PanelAppMenu([] {}, [] {}, [] {}, [] {}),
                                      PanelPreferences::shared(), Screens::shared(), GlobalEventMonitor::shared(),
                                      Clock::system(), MainQueue::system(), displayTickers() };
    // The views compiled at run time are kept only in a folder checked as the program's own
    // (what Qt reads from its cache is run); Qt takes the place as the first view compiles.
    QmlDiskCache::placeInOwnFolder();
    // One QML engine for every window; made before the first and gone after the last.
    SharedQmlEngine qmlEngine;
    // The floating guide beside System Settings, for every caller in the process.
    FloatingPermissionGuide permissionGuide(Scheduler::system(), ApplicationActivation::shared());
    PermissionGuide::setShared(&permissionGuide);
    // The gesture tutorial teaches the widgets' swipes too while that panel and its swipe are on.
    GestureTutorialWindow tutorial(UserDefaults::standard(), ApplicationActivation::shared(), AppActivation::shared(), [] {
        return WidgetsPanelSettings::shared().isEnabled() && WidgetsPanelSettings::shared().trackpadSwipe();
    });
    // The widgets panel at the left edge, with its trackpad listener (off without a touch library).
    WidgetsPanelTrackpadSwipe widgetsSwipe(Screens::shared());
    WidgetsPanelHost widgets(WidgetsPanelEnvironment{ UserDefaults::standard(), WidgetsPanelSettings::shared(),
                                                      Screens::shared(), GlobalEventMonitor::shared(), displayTickers(),
                                                      [] { return WidgetProviders::make(UserDefaults::standard()); } },
                             HotKeyCenter::shared(), MainQueue::system(), widgetsSwipe);
    DesktopWidgetsPanelPermissions widgetsPermissions;
    // The settings window opens the setup window, whose "Continue" opens the settings: the setup
    // window reaches the settings through this pointer, set as soon as both exist.
    SettingsWindowController* settingsWindow = nullptr;
    // The permissions and setup window (made when first shown); "Continue" shows the gesture
    // tutorial once where a trackpad is, then the settings.
    PermissionsOnboardingWindow onboarding({ UserDefaults::standard(), PanelPreferences::shared(), Scheduler::system(),
                                             ApplicationActivation::shared(), AppActivation::shared(),
                                             [&settingsWindow] {
                                                 if (settingsWindow)
                                                     settingsWindow->show(std::nullopt);
                                             },
                                             [&tutorial, &widgetsSwipe] { return !tutorial.hasCompleted() && widgetsSwipe.isAvailable(); },
                                             [&tutorial](std::function<void()> onFinish) { tutorial.show(std::move(onFinish)); },
                                             Screens::shared() });
    SettingsWindowHost settings({ PanelPreferences::shared(), AppLanguageService::shared(), LaunchAtLogin::shared(),
                                  AppUpdater::shared(), UserProfilePicture::shared(), sounds, CalendarService::shared(),
                                  WidgetsPanelSettings::shared(), widgetsPermissions, onboarding, SettingsNavigation::shared(),
                                  Screens::shared(), AppActivation::shared(), [&widgets] { widgets.controller().editWidgets(); } });
    settingsWindow = &settings;
    AppDelegate delegate(services, {
        [&instance] { instance.start(); },
        [] { return MoveToApplications::offerIfNeeded(MoveToApplications::defaultEnvironment()); },
        []() -> AppUpdater& { return AppUpdater::shared(); },
        [] {},
        [] { UserDefaults::standard().flush(); },
        [] {
            // Answers, completions and snoozes still looking up their item hand their writes
            // over first.
            CalendarChangeUnderWay::handOverAll(ProgramEnd::stepsDeadline(CalendarChangeUnderWay::handOverLimit));
            DesktopCalendarChoice::finishDesktopStore();
        },
        [] { DeliveredInput::takeIn(); },
        settings, onboarding, tutorial, widgets, eventAlerts, sounds, replacement, HotKeyCenter::shared(),
        [](std::function<void()> onOpen, std::function<void()> onClose) {
            return std::make_unique<TrackpadEdgeSwipe>(std::move(onOpen), std::move(onClose),
                                                       std::make_unique<MultitouchBridge>(), &Screens::shared());
        },
        [&feed, &actionService](NotificationCenterCoordinator& coordinator) -> std::unique_ptr<BannerControl> {
            return std::make_unique<OwnBanners>(feed, actionService, coordinator);
        },
    });
    QObject::connect(&app, &QApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    if (!delegate.applicationDidFinishLaunching())
        return 0;
    // The copy this one replaced has ended, but the display lets go of its hot keys only once it
    // has seen its connection close: those refused at launch try again over the next seconds.
    if (instance.replacedAnother())
        HotKeyCenter::shared().registerRefusedAgain();
    ConnectorsAtLaunch::start(instance, actionService);

    const QString widgetsErrors = widgets.controller().errors();
    if (!widgetsErrors.isEmpty()) {
        QTextStream(stderr) << "kestovan: the widgets panel did not load:\n" << widgetsErrors << '\n';
        return 1;
    }
    const QString errors = delegate.centerCoordinator()->active().errors();
    if (!errors.isEmpty()) {
        QTextStream(stderr) << "kestovan: the panel did not load:\n" << errors << '\n';
        return 1;
    }
    QTextStream(stdout) << "kestovan: running over "
                        << (Paths::root().isEmpty() ? QStringLiteral("this user's home") : Paths::root())
                        << " (design mode " << PanelPreferences::shared().designModeName()
                        << "). Open the panel with Control-Alt-N, the status item or the handle at the right screen edge;"
                           " the widgets panel with Control-Alt-G or the handle at the left edge.\n";
    // A display that goes away ends the process from inside the event loop (Qt's X11 plugin),
    // past the quit: the same save runs as the plugin announces it. Made last, so that for any
    // other exit() the statics it writes through (UserDefaults::standard() above all) are older
    // and still there.
    // Once saved, the socket and the lock file go: the next copy starts from nothing.
    SaveAtExit saveAtExit([&delegate, &instance, &feed] {
        delegate.saveBeforeTheEnd();
        // The conversation stores were flushed by the save: only this end knows how that went.
        instance.letGo(tellTheEndWhatIsNotSaved(feed.unsavedStores()));
    });
    // The quit's save is the same one: a display lost while it runs starts no second one. Once
    // it is done the process ends there: no teardown follows on this thread while another
    // one's exit() runs its own, and the signal handlers stay to the last.
    delegate.setLastSave([&saveAtExit] {
        saveAtExit.saveNow();
        ProgramEnd::finish();
    });
    return QApplication::exec();
}
