#include "WidgetsPanel/Store/PendingWidgetProviders.h"

#include "Clock/Clock.h"
#include "Logging/Log.h"
#include "WidgetsPanel/Batteries/BatteryLevels.h"
#include "WidgetsPanel/Bluetooth/BluetoothDevices.h"
#include "WidgetsPanel/Bluetooth/DevicesSetup.h"
#include "WidgetsPanel/Music/NowPlaying/AdapterNowPlayingProvider.h"
#include "WidgetsPanel/Music/AudioOutput/BackendAudioOutputProvider.h"
#include "WidgetsPanel/Music/Lyrics/LrclibLyricsProvider.h"
#include "WidgetsPanel/Music/NowPlaying/PlayerPresence.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroEngine.h"
#include "WidgetsPanel/QuickToggles/DesktopQuickTogglesController.h"
#include "WidgetsPanel/QuickToggles/QuickTogglesSetup.h"
#include "WidgetsPanel/Weather/Data/ForecastWeatherProvider.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeSetup.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTracker.h"
#include "WidgetsPanel/Calendar/Data/StoreCalendarProvider.h"
#include "WidgetsPanel/System/SystemDetailSampler.h"
#include "WidgetsPanel/System/SystemSetup.h"
#include "WidgetsPanel/System/SystemSummarySampler.h"

#include <QSet>

namespace {

// Says once per widget that its data is not there yet.
void notBuiltYet(const char* widget)
{
    static QSet<QByteArray> said;
    if (said.contains(widget))
        return;
    said.insert(widget);
    qCInfo(Log::category(QStringLiteral("Widgets"))) << "the" << widget << "widget is not built yet";
}

}

void PendingBluetoothProvider::start() { notBuiltYet("Bluetooth"); }
void PendingBatteryProvider::start() { notBuiltYet("batteries"); }
void PendingCalendarProvider::start() { notBuiltYet("calendar"); }
void PendingCalendarProvider::startReminders() { notBuiltYet("reminders"); }
void PendingSystemStatsProvider::start() { notBuiltYet("system"); }
void PendingScreenTimeProvider::start() { notBuiltYet("screen time"); }
void PendingNowPlayingProvider::start() { notBuiltYet("music"); }
void PendingWeatherProvider::start() { notBuiltYet("weather"); }
void PendingQuickTogglesController::refresh() { notBuiltYet("quick toggles"); }

WidgetProviders WidgetProviders::pending(std::shared_ptr<WidgetTime> time)
{
    WidgetProviders providers;
    providers.time = time ? std::move(time) : WidgetTime::system();
    providers.bluetooth = std::make_unique<PendingBluetoothProvider>();
    providers.batteries = std::make_unique<PendingBatteryProvider>();
    providers.calendar = std::make_unique<PendingCalendarProvider>();
    providers.system = std::make_unique<PendingSystemStatsProvider>();
    providers.systemDetail = std::make_unique<PendingSystemStatsProvider>();
    providers.screenTime = std::make_unique<PendingScreenTimeProvider>();
    providers.nowPlaying = std::make_unique<PendingNowPlayingProvider>();
    providers.lyrics = std::make_unique<PendingLyricsProvider>();
    providers.audioOutput = std::make_unique<PendingAudioOutputProvider>();
    providers.weather = std::make_unique<PendingWeatherProvider>();
    providers.notes = std::make_unique<PendingNotesStore>();
    providers.pomodoro = std::make_unique<PendingPomodoroTimer>();
    providers.quickToggles = std::make_unique<PendingQuickTogglesController>();
    return providers;
}

WidgetProviders WidgetProviders::make(UserDefaults& defaults)
{
    // The widgets' own issues replace their entries here.
    WidgetProviders providers = pending();
    providers.notes = std::make_unique<DefaultsNotesStore>(defaults, Clock::system());
    providers.screenTime = ScreenTimeSetup::makeTracker();
    DevicesSetup::Providers devices = DevicesSetup::make(defaults);
    providers.bluetooth = std::move(devices.bluetooth);
    providers.batteries = std::move(devices.batteries);
    providers.system = SystemSetup::makeSummary();
    providers.systemDetail = SystemSetup::makeDetail();
    providers.nowPlaying = std::make_unique<AdapterNowPlayingProvider>(
        NowPlayingAdapter::bundled(), std::make_unique<MprisPlayerPresence>(), Clock::system());
    providers.lyrics = std::make_unique<LrclibLyricsProvider>();
    providers.audioOutput = std::make_unique<BackendAudioOutputProvider>(AudioBackend::system());
    providers.calendar = std::make_unique<StoreCalendarProvider>(CalendarStore::make(), *providers.time);
    providers.pomodoro = PomodoroEngine::makeStandard(defaults);
    providers.weather = ForecastWeatherProvider::system(defaults, providers.time->clock());
    providers.quickToggles = QuickTogglesSetup::makeController(defaults);
    return providers;
}
