#pragma once

#include "CalendarKit/EventDetails.h"
#include "CalendarKit/EventMatcher.h"
#include "CalendarStore/CalendarStore.h"
#include "NotificationModels/NotificationItem.h"

#include <QHash>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <memory>

class Clock;

// The program's gateway to the user's calendars for Calendar notifications: the calendar
// permission, the event behind a notification (own alerts by their id, others by matching
// title and start, remembered per notification) as EventDetails, and invitation answers.
// Lives on the GUI thread; its store does the file work elsewhere.
class CalendarService : public QObject {
    Q_OBJECT
    Q_PROPERTY(Access access READ access NOTIFY accessChanged)
public:
    enum class Access { notDetermined, granted, denied };
    Q_ENUM(Access)
    enum class CalendarError { notAuthorized, notFound, rsvpUnsupported, rsvpFailed };
    struct Answer {
        std::optional<EventDetails> details; // the event read back after the answer
        std::optional<CalendarError> error;
        // With rsvpFailed: why, as far as the store could tell.
        CalendarStoreResult::Cause cause = CalendarStoreResult::Cause::none;
        QString systemMessage = {};
    };

    explicit CalendarService(std::unique_ptr<CalendarStore> store, const Clock& clock, QObject* parent = nullptr);
    ~CalendarService() override;

    // The process's service, made on first use over the platform's store.
    static CalendarService& shared();
    // Replaces the process's service (tests, the gallery); nullptr restores the made one.
    static void setShared(CalendarService* service);

    Access access() const { return m_access; }
    CalendarStore& store() { return *m_store; }
    // Whether the store can record invitation answers at all.
    bool supportsRSVP() const { return m_store->supportsInvitationStatus(); }

    // Asks for full access while undecided; whether access is granted now.
    QCoro::Task<bool> requestAccess();
    // The notification's event; none for other apps, without access or without a match.
    QCoro::Task<std::optional<EventDetails>> details(NotificationItem item);
    // Answers the invitation of the notification's event; the event as read back.
    QCoro::Task<Answer> respond(CalendarRSVPStatus status, NotificationItem item);

    static Access accessFrom(CalendarAuthorization authorization);
    static EventDetails detailsOf(const CalendarEvent& event);
    static std::optional<CalendarRSVPStatus> responseStatus(const CalendarEvent& event);
    static bool isInvitation(const CalendarEvent& event);
    static bool isPendingInvitation(const CalendarEvent& event);

signals:
    void accessChanged();

private:
    QCoro::Task<std::optional<CalendarEvent>> event(NotificationItem item);
    QCoro::Task<std::optional<CalendarEvent>> occurrence(QString id, std::optional<Date> start);
    QCoro::Task<QList<EventCandidate>> eventCandidates();
    void readAccess();

    std::unique_ptr<CalendarStore> m_store;
    const Clock& m_clock;
    Access m_access;
    // Notification id -> the matched occurrence (event id and start).
    QHash<QString, std::pair<QString, std::optional<Date>>> m_matched;
};
