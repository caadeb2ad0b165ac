#include "PanelUI/Components/ActionRunner.h"

#include "NotificationActions/NotificationActionService.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "Concurrency/HandOff.h"

void CardOutcome::setOutcome(const std::optional<ActionOutcome>& outcome)
{
    if (m_outcome == outcome)
        return;
    m_outcome = outcome;
    emit outcomeChanged();
}

ActionRunner::ActionRunner(NotificationActionService* service, CardOutcome* outcome, QObject* parent)
    : QObject(parent), m_service(service), m_ownOutcome(new CardOutcome(this)), m_outcome(outcome ? outcome : m_ownOutcome)
{
}

void ActionRunner::setActionService(NotificationActionService* service)
{
    if (m_service == service)
        return;
    m_service = service;
    emit actionServiceChanged();
}

QObject* ActionRunner::actionServiceObject() const
{
    return m_service;
}

void ActionRunner::setActionServiceObject(QObject* service)
{
    setActionService(qobject_cast<NotificationActionService*>(service));
}

void ActionRunner::setItem(const NotificationItem& item)
{
    m_item = item;
    emit itemChanged();
}

QVariant ActionRunner::itemValue() const
{
    return QVariant::fromValue(m_item);
}

void ActionRunner::setItemValue(const QVariant& item)
{
    setItem(item.value<NotificationItem>());
}

void ActionRunner::setOutcomeSink(CardOutcome* outcome)
{
    CardOutcome* sink = outcome ? outcome : m_ownOutcome;
    if (m_outcome == sink)
        return;
    m_outcome = sink;
    emit outcomeSinkChanged();
}

void ActionRunner::setRunningActionID(const std::optional<QString>& id)
{
    if (m_runningActionID == id)
        return;
    m_runningActionID = id;
    emit runningActionIDChanged();
}

void ActionRunner::run(const QString& actionID)
{
    if (m_runningActionID || !m_service)
        return;
    const auto& actions = m_item.actions();
    const auto it = std::find_if(actions.cbegin(), actions.cend(), [&](const NotificationAction& a) { return a.id() == actionID; });
    if (it == actions.cend())
        return;
    const NotificationAction action = *it;
    setRunningActionID(actionID);
    m_outcome->setOutcome(std::nullopt);
    QPointer<CardOutcome> outcome = m_outcome;
    handOff(m_service->perform(action, m_item), this, [this, action, outcome](ActionOutcome result) {
        setRunningActionID(std::nullopt);
        // A link that opened needs no word: the user sees the page it opened.
        if (action.route().kind() == NotificationAction::Route::Kind::openURL && result == ActionOutcome::openedApp)
            return;
        if (outcome)
            outcome->setOutcome(result);
        if (result == ActionOutcome::succeeded)
            emit completed();
    });
}
