#pragma once

#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QStringList>

#include <memory>

// Providers that write each call the store makes into one shared journal ("system.start").
struct ProviderJournal {
    QStringList calls;
    bool calendarDecided = false;
    bool audioListening = false;
    bool keepAwake = false;
    void add(const QString& call) { calls.append(call); }
    QStringList take() { return std::exchange(calls, {}); }
};

namespace Recording {

class Bluetooth final : public BluetoothProvider {
public:
    explicit Bluetooth(ProviderJournal& j) : j(j) {}
    void start() override { j.add("bluetooth.start"); }
    void publish() override { j.add("bluetooth.publish"); }
    void scanBLEBatteries() override { j.add("bluetooth.scanBLEBatteries"); }
    void readProfile(bool force) override { j.add(force ? "bluetooth.readProfile(force)" : "bluetooth.readProfile"); }
    ProviderJournal& j;
};

class Batteries final : public BatteryProvider {
public:
    explicit Batteries(ProviderJournal& j) : j(j) {}
    void refresh() override { j.add("batteries.refresh"); }
    void start() override { j.add("batteries.start"); }
    ProviderJournal& j;
};

class Calendar final : public CalendarProvider {
public:
    explicit Calendar(ProviderJournal& j) : j(j) {}
    void start() override { j.add("calendar.start"); }
    void startReminders() override { j.add("calendar.startReminders"); }
    void refresh() override { j.add("calendar.refresh"); }
    bool isEventAccessDecided() const override { return j.calendarDecided; }
    ProviderJournal& j;
};

class System final : public SystemDetailProvider {
public:
    System(ProviderJournal& j, QString name) : j(j), name(std::move(name)) {}
    void start() override { j.add(name + ".start"); }
    void stop() override { j.add(name + ".stop"); }
    ProviderJournal& j;
    QString name;
};

class ScreenTime final : public ScreenTimeProvider {
public:
    explicit ScreenTime(ProviderJournal& j) : j(j) {}
    void start() override { j.add("screenTime.start"); }
    void stop() override { j.add("screenTime.stop"); }
    void saveNow() override { j.add("screenTime.saveNow"); }
    ProviderJournal& j;
};

class NowPlaying final : public NowPlayingProvider {
public:
    explicit NowPlaying(ProviderJournal& j) : j(j) {}
    void start() override { j.add("nowPlaying.start"); }
    void stop() override { j.add("nowPlaying.stop"); }
    ProviderJournal& j;
};

class Lyrics final : public LyricsProvider {};

class AudioOutput final : public AudioOutputProvider {
public:
    explicit AudioOutput(ProviderJournal& j) : j(j) {}
    bool isListening() const override { return j.audioListening; }
    void removeListeners() override
    {
        j.audioListening = false;
        j.add("audioOutput.removeListeners");
    }
    ProviderJournal& j;
};

class Weather final : public WeatherProvider {
public:
    explicit Weather(ProviderJournal& j) : j(j) {}
    void start() override { j.add("weather.start"); }
    void refreshIfStale() override { j.add("weather.refreshIfStale"); }
    ProviderJournal& j;
};

class Notes final : public NotesStore {
public:
    explicit Notes(ProviderJournal& j) : j(j) {}
    void load() override { j.add("notes.load"); }
    void flushPendingSave() override { j.add("notes.flushPendingSave"); }
    void finishSaving() override { j.add("notes.finishSaving"); }
    ProviderJournal& j;
};

class Pomodoro final : public PomodoroTimer {
public:
    explicit Pomodoro(ProviderJournal& j) : j(j) {}
    void reset() override { j.add("pomodoro.reset"); }
    ProviderJournal& j;
};

class QuickToggles final : public QuickTogglesController {
public:
    explicit QuickToggles(ProviderJournal& j) : j(j) {}
    void refresh() override { j.add("quickToggles.refresh"); }
    bool holdsKeepAwakeActivity() const override { return j.keepAwake; }
    void endKeepAwakeActivity() override
    {
        j.keepAwake = false;
        j.add("quickToggles.endKeepAwake");
    }
    ProviderJournal& j;
};

}

inline WidgetProviders recordingProviders(ProviderJournal& j)
{
    WidgetProviders p;
    p.bluetooth = std::make_unique<Recording::Bluetooth>(j);
    p.batteries = std::make_unique<Recording::Batteries>(j);
    p.calendar = std::make_unique<Recording::Calendar>(j);
    p.system = std::make_unique<Recording::System>(j, "system");
    p.systemDetail = std::make_unique<Recording::System>(j, "systemDetail");
    p.screenTime = std::make_unique<Recording::ScreenTime>(j);
    p.nowPlaying = std::make_unique<Recording::NowPlaying>(j);
    p.lyrics = std::make_unique<Recording::Lyrics>();
    p.audioOutput = std::make_unique<Recording::AudioOutput>(j);
    p.weather = std::make_unique<Recording::Weather>(j);
    p.notes = std::make_unique<Recording::Notes>(j);
    p.pomodoro = std::make_unique<Recording::Pomodoro>(j);
    p.quickToggles = std::make_unique<Recording::QuickToggles>(j);
    return p;
}
