#pragma once

#include "CalendarKit/EventAlertID.h"
#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Components/ActionRunner.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "NotificationActions/NotificationActionService.h"

class CalendarCardModel;
class ReminderCardModel;

// The state of one notification card that outlives a redraw: the outcome of its last
// action, the running action or open request and the in-place calendar notes. `openInApp`
// opens the notification one request at a time; `actions` runs the notification's own
// actions. A list keeps one per listed notification, so the card can be let go and made
// again without losing it (CardControllers).
class CardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant item READ itemValue WRITE setItemValue NOTIFY itemChanged)
    Q_PROPERTY(QObject* actionService READ actionServiceObject WRITE setActionServiceObject NOTIFY actionServiceChanged)
    Q_PROPERTY(CardOutcome* outcome READ outcome CONSTANT)
    Q_PROPERTY(ActionRunner* actions READ actions CONSTANT)
    Q_PROPERTY(bool isOpening READ isOpening NOTIFY isOpeningChanged)
    Q_PROPERTY(bool isCalendarNotesExpanded READ isCalendarNotesExpanded WRITE setCalendarNotesExpanded NOTIFY isCalendarNotesExpandedChanged)
    Q_PROPERTY(bool isReminderCompleted READ isReminderCompleted NOTIFY detailsChanged)
    // The card's own calendar and reminder models, for the views' CalendarCardState and
    // ReminderCardState; null without a maker.
    Q_PROPERTY(QObject* calendarModel READ calendarModel CONSTANT)
    Q_PROPERTY(QObject* reminderModel READ reminderModel CONSTANT)
    // The environment values the capability bar depends on.
    Q_PROPERTY(bool showsCenteredCalendarJoin MEMBER m_showsCenteredCalendarJoin NOTIFY planChanged)
    Q_PROPERTY(bool expandsCalendarNotesInPlace MEMBER m_expandsCalendarNotesInPlace NOTIFY planChanged)
    // The capability bar as it stands, with the card's calendar model: {centersActionsRow,
    // hasJoin, joinServiceName, joinURL, leading, showsReply, trailing, outcome}.
    Q_PROPERTY(QVariantMap capabilityBar READ capabilityBar NOTIFY planChanged)

public:

    explicit CardController(QObject* parent = nullptr);

    const NotificationItem& item() const { return m_item; }
    void setItem(const NotificationItem& item);
    QVariant itemValue() const;
    void setItemValue(const QVariant& item);
    NotificationActionService* actionService() const { return m_service; }
    void setActionService(NotificationActionService* service);
    QObject* actionServiceObject() const;
    void setActionServiceObject(QObject* service);
    CardOutcome* outcome() const { return m_outcome; }
    ActionRunner* actions() const { return m_actions; }
    bool isOpening() const { return m_isOpening; }
    bool isCalendarNotesExpanded() const { return m_isCalendarNotesExpanded; }
    void setCalendarNotesExpanded(bool expanded);

    bool isEventAlert() const { return EventAlertID::isEventAlert(m_item); }
    // Holds something a controller made afresh would not: a running request, an outcome,
    // open notes, or the matched event or reminder of a calendar or reminder notification
    // (loaded again, its card would change height a moment after being made).
    bool holdsState() const;

    // The card's own models (none when the calendar and reminders subsystems installed no
    // maker, CardDetailModels). Each loads the notification's event or reminder when the
    // card shows a new notification.
    CalendarCardModel* calendar() const { return m_calendar; }
    ReminderCardModel* reminder() const { return m_reminder; }
    QObject* calendarModel() const;
    QObject* reminderModel() const;
    bool isReminderCompleted() const;
    QVariantMap capabilityBar() const;

    // Opens the notification in its app. An own event alert asks for its event to be shown
    // instead and never reaches the action service.
    Q_INVOKABLE void openInApp();

signals:
    void itemChanged();
    void actionServiceChanged();
    void isOpeningChanged();
    void isCalendarNotesExpandedChanged();
    // The host's app menu should hide the panel (after an open that left for the app).
    void closePanelRequested();
    // The notification has been handled.
    void actionCompleted();
    // An own event alert is to be shown in the calendar.
    void eventAlertOpenRequested();
    void detailsChanged();
    void planChanged();

private:
    void setOpening(bool opening);
    void loadDetails();

    NotificationItem m_item;
    QPointer<NotificationActionService> m_service;
    CardOutcome* m_outcome;
    ActionRunner* m_actions;
    bool m_isOpening = false;
    bool m_isCalendarNotesExpanded = false;
    CalendarCardModel* m_calendar = nullptr;
    ReminderCardModel* m_reminder = nullptr;
    bool m_showsCenteredCalendarJoin = false;
    bool m_expandsCalendarNotesInPlace = false;
    quint64 m_loadGeneration = 0;
};
