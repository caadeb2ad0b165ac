#pragma once

#include "CalendarStore/CalendarStoreTypes.h"

#include <QFuture>
#include <QObject>
#include <QSet>

#include <chrono>
#include <memory>
#include <thread>

class IcsCalendarFile;

// The process's one connection to the desktop's calendar store (Evolution Data Server):
// its source registry, a client and a live view per enabled calendar and task list, and the
// items those views deliver, kept as iCalendar text per calendar.
//
// Everything that touches libecal runs on a thread of the connection's own, which runs a
// GLib main loop over a context of its own: the views' and the registry's signals arrive
// there, and queries and writes are queued there and end in a QFuture. The GUI thread never
// waits for the store. Items are read the way the calendar folder reads its files (repeats
// expanded in the event's own zone), from the views' contents: a query asks the store
// nothing. Writes go through the client (`e_cal_client_modify_object`) and are read back;
// they do not hold the thread, so every write asked is in the store's queue at once, also
// while the store has not answered an earlier one, and queries still answer meanwhile.
//
// Shared by every calendar store the process makes; gone with the last of them. The process's
// services keep their stores for good, so the program's end stops it explicitly, after its
// last save (finishShared()), and the application object's end at the latest. Stopping
// cancels the calls in progress and waits at most `stopLimit` for the thread to end. A
// thread inside a call that takes no cancellable (the registry's first answer, a view's
// start at a factory that does not answer) is not waited for: it ends when the call does,
// on state it holds a share of, and tells no one.
class EvolutionCalendarConnection final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds stopLimit{500};
    // How long finishShared() lets the writes under way go on before it stops them, outside
    // the program's end; in it, until `endMargin` before the end's bound.
    static constexpr std::chrono::milliseconds writesLimit{300};
    // What the writes leave of the end's bound to the connection's stop and the process's end.
    static constexpr std::chrono::milliseconds endMargin{50};

    // connecting: the registry or the first calendars are still being reached; granted: the
    // registry answered and a calendar factory serves the calendars; denied: neither.
    enum class State { connecting, granted, denied };

    static std::shared_ptr<EvolutionCalendarConnection> shared();
    // The program's end, once its last save has handed its writes over: the writes under
    // way (a completion, an invitation's answer) are answered by the store or their time
    // passes (see writesLimit), then the shared connection, if there is one, stops. Stores
    // asked afterwards answer nothing. GUI thread; without the event loop.
    static void finishShared();
    ~EvolutionCalendarConnection() override;

    State state() const;
    // The state once it is no longer `connecting`.
    QFuture<State> settled();

    // `extraAddresses` name the user besides the store's own accounts and mail identities
    // (lower-case, without "mailto:").
    QFuture<QList<CalendarEvent>> events(Date start, Date end, const QSet<QString>& extraAddresses);
    QFuture<std::optional<CalendarItem>> item(const QString& id, const QSet<QString>& extraAddresses);
    QFuture<QList<CalendarReminder>> incompleteReminders();

    // Answers for the occurrence `event` starts at when it repeats, else for the event.
    QFuture<CalendarStoreResult> setInvitationStatus(ParticipantStatus status, const CalendarEvent& event,
                                                     const QSet<QString>& extraAddresses);
    QFuture<CalendarStoreResult> saveReminder(const CalendarReminder& reminder, Date now);

    // Every calendar parsed afresh from its contents as last read, shared with nothing: for
    // a reader on another thread.
    struct Calendar {
        std::shared_ptr<IcsCalendarFile> file;
        QSet<QString> ownAddresses;
    };
    QFuture<QList<Calendar>> snapshot(const QSet<QString>& extraAddresses);

signals:
    // Sources, items or the state changed (coalesced; raised on the connection's thread of
    // creation).
    void changed();

private:
    EvolutionCalendarConnection();
    void stop();

    struct Private;
    std::shared_ptr<Private> d;
    std::thread m_thread;
};
