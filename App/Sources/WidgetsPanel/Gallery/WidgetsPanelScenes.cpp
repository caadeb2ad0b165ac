#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"

#include "WidgetsPanel/Gallery/CalendarWidgetsScenes.h"
#include "WidgetsPanel/Gallery/DevicesScenes.h"
#include "WidgetsPanel/Gallery/MediaScenes.h"
#include "WidgetsPanel/Gallery/NotesAndScreenTimeScenes.h"
#include "WidgetsPanel/Gallery/QuickTogglesScenes.h"
#include "WidgetsPanel/Gallery/WeatherScenes.h"

#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "Panel/FrameTicker.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "Clock/Clock.h"
#include "Scheduler/Scheduler.h"
#include "WidgetsPanel/Pomodoro/Data/FocusTargetCalendar.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroEngine.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {

// Closing does nothing in a picture.
class NoDismiss final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void close() {}
};

// A store and settings that live as long as the application.
QVariantMap panel(bool editing, bool detail)
{
    auto* store = new WidgetStore(UserDefaults::standard(), WidgetProviders::pending(), displayTickers(), qApp);
    store->layout()->setEditing(editing);
    if (detail) {
        store->detailPanel()->setContent(DetailContent::weather);
        store->detailPanel()->setCaretCenterY(180);
        store->detailPanel()->showRevealed(0.5, false);
    }
    auto* settings = new WidgetsPanelSettings(UserDefaults::standard(), qApp);
    return { { QStringLiteral("store"), QVariant::fromValue<QObject*>(store) },
             { QStringLiteral("settings"), QVariant::fromValue<QObject*>(settings) },
             { QStringLiteral("controller"), QVariant::fromValue<QObject*>(new NoDismiss(qApp)) } };
}

// Today's events for the focus targets: two to come, one all day.
class SceneFocusCalendar final : public FocusTargetCalendar {
    Q_OBJECT
public:
    using FocusTargetCalendar::FocusTargetCalendar;
    FocusCalendarAccess access() const override { return FocusCalendarAccess::granted; }
    qint64 revision() const override { return 1; }
    QList<FocusCalendarEvent> events(Date) const override
    {
        const Date now = Clock::system().now();
        return { { QStringLiteral("offsite"), QStringLiteral("Team offsite"), now.addingSeconds(-3600), now.addingSeconds(36000),
                   true, QColor(0xff, 0x95, 0x00) },
                 { QStringLiteral("review"), QStringLiteral("Design review"), now.addingSeconds(1800), now.addingSeconds(5400),
                   false, QColor(0x34, 0xc7, 0x59) },
                 { QStringLiteral("write"), QStringLiteral("Write the release notes"), now.addingSeconds(7200),
                   now.addingSeconds(9000), false, QColor(0x0a, 0x84, 0xff) } };
    }
    bool isAuthorizationNotDetermined() const override { return false; }
    void openPrivacySettings() override {}
};

// A store whose pomodoro engine is in `state` ("idle", "running", "paused", "awaiting"),
// with a custom timer "Reading", two sessions today and the scene's calendar.
QObject* pomodoroStore(const QString& state)
{
    // Nothing in a picture ever completes, and its time stands still.
    static ScriptedScheduler scheduler;
    static FixedClock clock(Clock::system().now());
    WidgetProviders providers = WidgetProviders::pending();
    auto engine = std::make_unique<PomodoroEngine>(UserDefaults::standard(), clock, scheduler, [] {});
    PomodoroEngine* timer = engine.get();
    providers.pomodoro = std::move(engine);
    new SceneFocusCalendar(providers.calendar.get());
    auto* store = new WidgetStore(UserDefaults::standard(), std::move(providers), displayTickers(), qApp);
    if (timer->customCategories().isEmpty())
        timer->addCustom({ QUuid::createUuid(), QStringLiteral("Reading"), 45, QStringLiteral("#AF52DE"), QStringLiteral("book.fill") });
    timer->select(PomodoroSession::work);
    UserDefaults::standard().setValue(PomodoroEngine::completedCountKey, 2);
    UserDefaults::standard().setValue(PomodoroEngine::completedDayKey, clock.now().secondsSinceReferenceDate);
    if (state == QLatin1String("running") || state == QLatin1String("paused")) {
        // Ten minutes in.
        const Date now = clock.now();
        clock.set(now.addingSeconds(-600));
        timer->start();
        clock.set(now);
        if (state == QLatin1String("paused"))
            timer->pause();
    }
    if (state == QLatin1String("awaiting"))
        timer->skip();
    return store;
}

QVariantMap pomodoroStores(const QStringList& states)
{
    QVariantList stores;
    for (const QString& state : states)
        stores.append(QVariant::fromValue(pomodoroStore(state)));
    return { { QStringLiteral("stores"), stores } };
}

}

namespace WidgetsPanelScenes {

QUrl sceneFile(const char* file)
{
    return QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Gallery/%1").arg(QLatin1String(file)));
}

void add()
{
    WidgetsPanelQml::registerTypes();
    GalleryScenes::add({ QStringLiteral("widgets-panel"),
                         QStringLiteral("the widgets panel in its floating and panel looks, light and dark"),
                         sceneFile("WidgetsPanelScene.qml"), [] { return panel(false, false); } });
    GalleryScenes::add({ QStringLiteral("widgets-edit"), QStringLiteral("the widgets panel in edit mode with the gallery"),
                         sceneFile("WidgetsEditScene.qml"), [] { return panel(true, false); } });
    GalleryScenes::add({ QStringLiteral("widgets-detail"), QStringLiteral("a placeholder detail bubble half revealed, light and dark"),
                         sceneFile("WidgetsDetailScene.qml"), [] { return panel(false, true); } });
    CalendarWidgetsScenes::add();
    DevicesScenes::add();
    MediaScenes::add();
    GalleryScenes::add({ QStringLiteral("pomodoro-cards"),
                         QStringLiteral("the pomodoro card idle, running, paused and awaiting the next session, light and dark"),
                         sceneFile("PomodoroCardsScene.qml"),
                         [] { return pomodoroStores({ "idle", "running", "paused", "awaiting" }); } });
    GalleryScenes::add({ QStringLiteral("pomodoro-panel"),
                         QStringLiteral("the pomodoro detail idle with focus targets (light, dark), awaiting, the custom-timer "
                                        "editor and the timer list settings"),
                         sceneFile("PomodoroPanelScene.qml"),
                         [] { return pomodoroStores({ "idle", "idle", "awaiting", "idle", "idle" }); } });
    WeatherScenes::add();
    QuickTogglesScenes::add();
    NotesAndScreenTimeScenes::add();
}

}

#include "WidgetsPanelScenes.moc"
