/*
 * Holds the model, item and moment a card's texts depend on and announces a change to them through
 * one signal. Own-model loading waits for component completion, then runs again for each new
 * notification id, replacing the model through the same setter a host uses.
 */
#include "PanelUI/Components/Card/CardDetailState.h"

CardDetailState::CardDetailState(QObject* parent)
    : QObject(parent)
    , m_now(QDateTime::currentDateTime())
{
}

void CardDetailState::setModelObject(QObject* model)
{
    if (m_model == model)
        return;
    disconnect(m_modelConnection);
    m_modelConnection = {};
    m_model = nullptr;
    if (model) {
        // An invalid connection from watch() marks a model of the wrong kind, so m_model stays
        // null.
        m_modelConnection = watch(model);
        if (m_modelConnection)
            m_model = model;
    }
    emit changed();
}

void CardDetailState::setItem(const NotificationItem& item)
{
    const bool newIdentity = item.id() != m_item.id();
    m_item = item;
    // A newer value with the same id keeps the loaded model.
    if (newIdentity && m_isComplete)
        loadOwnModel();
    emit changed();
}

QVariant CardDetailState::itemValue() const
{
    return QVariant::fromValue(m_item);
}

void CardDetailState::setItemValue(const QVariant& item)
{
    setItem(item.value<NotificationItem>());
}

void CardDetailState::setNow(const QDateTime& now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit changed();
}

void CardDetailState::componentComplete()
{
    m_isComplete = true;
    // By now QML has assigned the initial properties, so item and loadsOwnModel can be read
    // together.
    loadOwnModel();
}

void CardDetailState::loadOwnModel()
{
    if (!m_loadsOwnModel || !showsKindOf(m_item))
        return;
    // A new notification gets a new model: an answer given or a finish pending for the last
    // one stays with it.
    if (m_model && m_model->parent() == this)
        m_model->deleteLater();
    setModelObject(makeModel());
    if (m_model)
        loadModel(m_item);
}
