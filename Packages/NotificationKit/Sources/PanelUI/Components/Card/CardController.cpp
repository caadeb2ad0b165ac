#include "PanelUI/Components/Card/CardController.h"

#include "NotificationActions/NotificationActionService.h"
#include "PanelUI/Calendar/CalendarCardModel.h"
#include "PanelUI/Components/Card/CapabilityBarPlan.h"
#include "PanelUI/Components/Card/CardDetailModels.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "PanelUI/QmlSupport/PanelFormat.h"
#include "PanelUI/Reminders/ReminderCardModel.h"
#include "Concurrency/HandOff.h"

CardController::CardController(QObject* parent)
    : QObject(parent)
    , m_outcome(new CardOutcome(this))
    , m_actions(new ActionRunner(nullptr, m_outcome, this))
    , m_calendar(CardDetailModels::makeCalendar(this))
    , m_reminder(CardDetailModels::makeReminder(this))
{
    if (m_calendar)
        connect(m_calendar, &CalendarCardModel::changed, this, &CardController::detailsChanged);
    if (m_reminder)
        connect(m_reminder, &ReminderCardModel::changed, this, &CardController::detailsChanged);
    // The bar follows everything it is planned from.
    for (auto signal : { &CardController::itemChanged, &CardController::detailsChanged,
                         &CardController::isCalendarNotesExpandedChanged })
        connect(this, signal, this, &CardController::planChanged);
    connect(m_outcome, &CardOutcome::outcomeChanged, this, &CardController::planChanged);
    connect(m_actions, &ActionRunner::completed, this, &CardController::actionCompleted);
}

void CardController::setItem(const NotificationItem& item)
{
    const bool newIdentity = item.id() != m_item.id();
    m_item = item;
    m_actions->setItem(item);
    // Another notification in the same card starts with its notes folded, and its own
    // event or reminder.
    if (newIdentity) {
        setCalendarNotesExpanded(false);
        loadDetails();
    }
    emit itemChanged();
}

void CardController::loadDetails()
{
    // The reminder first, then the event; a newer notification in this card drops the rest
    // of an older load.
    const quint64 generation = ++m_loadGeneration;
    const NotificationItem item = m_item;
    auto loadCalendar = [this, item, generation] {
        if (generation != m_loadGeneration || !m_calendar || !item.isCalendar())
            return;
        handOff(m_calendar->load(item), this, [this] { emit detailsChanged(); });
    };
    if (m_reminder && item.isReminder()) {
        handOff(m_reminder->load(item), this, [this, loadCalendar] {
            emit detailsChanged();
            loadCalendar();
        });
        return;
    }
    loadCalendar();
}

bool CardController::holdsState() const
{
    return m_isOpening || m_actions->isRunning() || m_outcome->outcome().has_value() || m_isCalendarNotesExpanded
        || m_item.isCalendar() || m_item.isReminder();
}

QObject* CardController::calendarModel() const
{
    return m_calendar;
}

QObject* CardController::reminderModel() const
{
    return m_reminder;
}

bool CardController::isReminderCompleted() const
{
    return m_reminder && m_reminder->phase().kind == ReminderCardModel::PhaseKind::completed;
}

QVariantMap CardController::capabilityBar() const
{
    CapabilityBarPlan::Inputs inputs(m_item);
    inputs.showsCenteredCalendarJoin = m_showsCenteredCalendarJoin;
    inputs.expandsCalendarNotesInPlace = m_expandsCalendarNotesInPlace;
    inputs.isCalendarNotesExpanded = m_isCalendarNotesExpanded;
    inputs.actionOutcome = m_outcome->outcome();
    inputs.calendar = m_calendar;
    return PanelFormat::planValues(CapabilityBarPlan::make(inputs));
}

QVariant CardController::itemValue() const
{
    return QVariant::fromValue(m_item);
}

void CardController::setItemValue(const QVariant& item)
{
    setItem(item.value<NotificationItem>());
}

void CardController::setActionService(NotificationActionService* service)
{
    if (m_service == service)
        return;
    m_service = service;
    m_actions->setActionService(service);
    emit actionServiceChanged();
}

QObject* CardController::actionServiceObject() const
{
    return m_service;
}

void CardController::setActionServiceObject(QObject* service)
{
    setActionService(qobject_cast<NotificationActionService*>(service));
}

void CardController::setCalendarNotesExpanded(bool expanded)
{
    if (m_isCalendarNotesExpanded == expanded)
        return;
    m_isCalendarNotesExpanded = expanded;
    emit isCalendarNotesExpandedChanged();
}

void CardController::setOpening(bool opening)
{
    if (m_isOpening == opening)
        return;
    m_isOpening = opening;
    emit isOpeningChanged();
}

void CardController::openInApp()
{
    if (isEventAlert()) {
        emit eventAlertOpenRequested();
        emit closePanelRequested();
        emit actionCompleted();
        return;
    }
    if (m_isOpening || !m_service)
        return;
    setOpening(true);
    m_outcome->setOutcome(std::nullopt);
    // The request finishes even if the card goes away meanwhile: the controller outlives it.
    handOff(m_service->open(m_item), this, [this](ActionOutcome result) {
        setOpening(false);
        switch (result) {
        case ActionOutcome::succeeded:
            emit closePanelRequested();
            emit actionCompleted();
            break;
        case ActionOutcome::openedApp:
            emit closePanelRequested();
            break;
        case ActionOutcome::needsAccessibilityPermission:
        case ActionOutcome::failed:
        case ActionOutcome::notificationCenterUnreachable:
            m_outcome->setOutcome(result);
            break;
        }
    });
}
