#pragma once

#include "WidgetsPanel/Calendar/Data/CalendarItems.h"
#include "WidgetsPanel/Time/WidgetTime.h"

#include <QObject>

#include <memory>

class UserDefaults;

// The data providers of the widgets, as the widget store drives them: one small interface
// per provider with exactly the calls the store makes. A widget's own issue implements its
// interface (adding what its card and detail views read) and returns it from
// WidgetProviders::make(). Every provider is a QObject so the views can bind to it through
// the store. All calls come on the main thread.

class BluetoothProvider : public QObject {
    Q_OBJECT
public:
    // Reads the permission, publishes the devices and their batteries, then every 60 s.
    virtual void start() = 0;
    // At each panel opening: re-merge the devices, re-read LE batteries, re-run the
    // profiler report (at most every 30 s unless forced).
    virtual void publish() = 0;
    virtual void scanBLEBatteries() = 0;
    virtual void readProfile(bool force) = 0;
protected:
    using QObject::QObject;
};

class BatteryProvider : public QObject {
    Q_OBJECT
public:
    // Re-reads the Mac's own battery.
    virtual void refresh() = 0;
    // Without a timer yet: refresh, then refresh every 60 s for the life of the process.
    virtual void start() = 0;
protected:
    using QObject::QObject;
};

class CalendarProvider : public QObject {
    Q_OBJECT
public:
    // Asks for (or checks) access to events, then follows the calendar store.
    virtual void start() = 0;
    // The same for reminders.
    virtual void startReminders() = 0;
    // Re-reads the next events (and the reminders once started).
    virtual void refresh() = 0;
    // Lets the calendar store read the calendars now, off the GUI thread, so the first showing
    // finds them read; asks nothing of the user and starts nothing else.
    virtual void readAhead() {}
    // Writes at once what the user changed and would otherwise be written a moment later.
    virtual void saveCompletionsNow() {}
    // Whether the event access is granted, denied or restricted (no longer undecided).
    virtual bool isEventAccessDecided() const = 0;
    // The event access as the views see it (the pending provider never decides it).
    virtual CalendarAccess access() const { return CalendarAccess::unknown; }
    // Every event of the day `day` falls on in `calendar`, all-day ones first, then by start;
    // read from the calendars as last loaded, so a view may ask at each redraw. Empty
    // without access.
    virtual QList<UpcomingEvent> eventsOn(Date, const SystemCalendar&) { return {}; }
    // Whether this desktop has a settings panel the privacy links open, and opening them; a
    // provider without a store has none.
    Q_INVOKABLE virtual bool canOpenPrivacySettings() const { return false; }
    Q_INVOKABLE virtual void openPrivacySettings() {}
    Q_INVOKABLE virtual void openRemindersPrivacySettings() {}
protected:
    using QObject::QObject;
};

// start() samples now and every 2 s (a no-op while running); stop() ends the sampling.
// Both the card's sampler and the detail panel's use this shape.
class SystemStatsProvider : public QObject {
    Q_OBJECT
public:
    virtual void start() = 0;
    virtual void stop() = 0;
protected:
    using QObject::QObject;
};

class SystemDetailProvider : public SystemStatsProvider {
    Q_OBJECT
protected:
    using SystemStatsProvider::SystemStatsProvider;
};

class ScreenTimeProvider : public QObject {
    Q_OBJECT
public:
    // Tracks the frontmost application (a no-op while tracking); stop() saves today's file.
    virtual void start() = 0;
    virtual void stop() = 0;
    // Returns once today's file holds the time counted so far; tracking goes on.
    virtual void saveNow() {}
protected:
    using QObject::QObject;
};

class NowPlayingProvider : public QObject {
    Q_OBJECT
public:
    // Starts the now-playing stream (a no-op while it runs); stop() ends it and clears the track.
    virtual void start() = 0;
    virtual void stop() = 0;
protected:
    using QObject::QObject;
};

// Driven by its detail panel only.
class LyricsProvider : public QObject {
    Q_OBJECT
protected:
    using QObject::QObject;
};

class AudioOutputProvider : public QObject {
    Q_OBJECT
public:
    // Whether the default-output and device-list listeners are installed.
    virtual bool isListening() const = 0;
    // Removes them (isListening() is false afterwards).
    virtual void removeListeners() = 0;
protected:
    using QObject::QObject;
};

class WeatherProvider : public QObject {
    Q_OBJECT
public:
    // When the weather source starts: the first time it also shows the stored reading;
    // every time it then refreshes when stale.
    virtual void start() = 0;
    // Fetches unless the forecast is under 600 s old, from the current source, and fine.
    virtual void refreshIfStale() = 0;
protected:
    using QObject::QObject;
};

class NotesStore : public QObject {
    Q_OBJECT
public:
    // Reads the stored notes (once, after creation).
    virtual void load() = 0;
    // Writes a pending edit now instead of after the 0.8 s autosave pause.
    virtual void flushPendingSave() = 0;
    // Returns once every change is in the user defaults (a long list is encoded off the GUI
    // thread and may still be on its way).
    virtual void finishSaving() {}
protected:
    using QObject::QObject;
};

class PomodoroTimer : public QObject {
    Q_OBJECT
public:
    // Stops the session and forgets its end, pause and next session.
    virtual void reset() = 0;
protected:
    using QObject::QObject;
};

class QuickTogglesController : public QObject {
    Q_OBJECT
public:
    // Re-reads every toggle; the card calls it when it comes on screen.
    Q_INVOKABLE virtual void refresh() = 0;
    // Whether keep-awake holds a process activity; ending it clears it.
    virtual bool holdsKeepAwakeActivity() const = 0;
    virtual void endKeepAwakeActivity() = 0;
protected:
    using QObject::QObject;
};

// One of each, owned by the widget store. `batteries` reads `bluetooth`'s devices.
struct WidgetProviders {
    // The clock, calendar and timelines the providers and views read (views as
    // `store.time`); first, so it outlives every provider that holds it.
    std::shared_ptr<WidgetTime> time;
    std::unique_ptr<BluetoothProvider> bluetooth;
    std::unique_ptr<BatteryProvider> batteries;
    std::unique_ptr<CalendarProvider> calendar;
    std::unique_ptr<SystemStatsProvider> system;
    std::unique_ptr<SystemDetailProvider> systemDetail;
    std::unique_ptr<ScreenTimeProvider> screenTime;
    std::unique_ptr<NowPlayingProvider> nowPlaying;
    std::unique_ptr<LyricsProvider> lyrics;
    std::unique_ptr<AudioOutputProvider> audioOutput;
    std::unique_ptr<WeatherProvider> weather;
    std::unique_ptr<NotesStore> notes;
    std::unique_ptr<PomodoroTimer> pomodoro;
    std::unique_ptr<QuickTogglesController> quickToggles;

    // The program's providers, in the store's creation order. A provider whose widget is
    // not built yet is a pending one: it logs once what it cannot do and keeps no timer.
    static WidgetProviders make(UserDefaults& defaults);
    // Every provider pending, on `time` (the wall clock when none).
    static WidgetProviders pending(std::shared_ptr<WidgetTime> time = nullptr);
};
