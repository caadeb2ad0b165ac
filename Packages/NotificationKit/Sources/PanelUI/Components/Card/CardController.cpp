#include "PanelUI/Components/Card/CardController.h"

#include "NotificationActions/NotificationActionService.h"
#include "PanelUI/Qml/ItemMetaType.h"

CardController::CardController(QObject* parent)
    : QObject(parent), m_outcome(new CardOutcome(this))
{
}

void CardController::setItem(const NotificationItem& item)
{
    const bool newIdentity = item.id() != m_item.id();
    m_item = item;
    // Another notification in the same card starts with its notes folded.
    if (newIdentity)
        setCalendarNotesExpanded(false);
    emit itemChanged();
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
    // The request finishes even if the card goes away meanwhile; its result then has no card.
    m_service->open(m_item).then(this, [this](ActionOutcome result) {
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
            m_outcome->setOutcome(result);
            break;
        }
    });
}
