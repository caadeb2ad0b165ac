#pragma once

#include "WidgetsPanel/Store/WidgetProviders.h"

// Providers of widgets that are not built yet. Each says once, in the log, that its widget
// is not built yet, the first time it is asked for data; none runs a timer. The calendar's
// event access stays undecided (no calendar store is asked).

class PendingBluetoothProvider final : public BluetoothProvider {
public:
    void start() override;
    void publish() override {}
    void scanBLEBatteries() override {}
    void readProfile(bool) override {}
};

class PendingBatteryProvider final : public BatteryProvider {
public:
    void refresh() override {}
    void start() override;
};

class PendingCalendarProvider final : public CalendarProvider {
public:
    void start() override;
    void startReminders() override;
    void refresh() override {}
    bool isEventAccessDecided() const override { return false; }
};

class PendingSystemStatsProvider final : public SystemDetailProvider {
public:
    void start() override;
    void stop() override {}
};

class PendingScreenTimeProvider final : public ScreenTimeProvider {
public:
    void start() override;
    void stop() override {}
};

class PendingNowPlayingProvider final : public NowPlayingProvider {
public:
    void start() override;
    void stop() override {}
};

class PendingLyricsProvider final : public LyricsProvider {};

class PendingAudioOutputProvider final : public AudioOutputProvider {
public:
    bool isListening() const override { return false; }
    void removeListeners() override {}
};

class PendingWeatherProvider final : public WeatherProvider {
public:
    void start() override;
    void refreshIfStale() override {}
};

class PendingNotesStore final : public NotesStore {
public:
    void load() override {}
    void flushPendingSave() override {}
};

class PendingPomodoroTimer final : public PomodoroTimer {
public:
    void reset() override {}
};

class PendingQuickTogglesController final : public QuickTogglesController {
public:
    void refresh() override;
    bool holdsKeepAwakeActivity() const override { return false; }
    void endKeepAwakeActivity() override {}
};
