/*
 * Works out which of three states applies to an item and announces it when it changes. The inputs
 * are the item, the connector status the action service gives for it, and the dismissed hints in
 * the preferences. Each setter stores its input and ends in update(), and the two watched signals
 * lead there as well. dismissHint() writes only to the preferences and relies on their change
 * signal to bring the new state back.
 */
#include "PanelUI/Reply/ConnectorRowChoice.h"

#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"

ConnectorRowChoice::ConnectorRowChoice(QObject* parent) : QObject(parent)
{
    // Connects to the shared preferences from the start, so dismissals are followed even if no
    // preferences are ever set.
    setPreferences(nullptr);
}

PanelPreferences& ConnectorRowChoice::preferences() const
{
    return m_preferences ? *m_preferences : PanelPreferences::shared();
}

QObject* ConnectorRowChoice::preferencesObject() const
{
    // Null while the shared preferences are in use, unlike preferences(), which falls back to
    // them.
    return m_preferences.data();
}

void ConnectorRowChoice::setPreferencesObject(QObject* preferences)
{
    setPreferences(qobject_cast<PanelPreferences*>(preferences));
}

void ConnectorRowChoice::setPreferences(PanelPreferences* preferences)
{
    // In the constructor both pointers are null, so comparing them alone would return here and
    // never make the first connection.
    if (m_hintsConnection && m_preferences == preferences)
        return;
    disconnect(m_hintsConnection);
    m_preferences = preferences;
    // The member is assigned first because preferences() reads it to choose between the given
    // object and the shared one.
    m_hintsConnection = connect(&this->preferences(), &PanelPreferences::dismissedConnectHintsChanged, this, &ConnectorRowChoice::update);
    emit preferencesChanged();
    update();
}

void ConnectorRowChoice::setItem(const NotificationItem& item)
{
    m_item = item;
    emit itemChanged();
    update();
}

QVariant ConnectorRowChoice::itemValue() const
{
    return m_item ? QVariant::fromValue(*m_item) : QVariant();
}

void ConnectorRowChoice::setItemValue(const QVariant& value)
{
    if (value.canConvert<NotificationItem>())
        setItem(value.value<NotificationItem>());
}

void ConnectorRowChoice::setActionService(NotificationActionService* service)
{
    if (m_actionService == service)
        return;
    // Without this the previous service would go on triggering updates here.
    disconnect(m_statusConnection);
    m_actionService = service;
    if (service)
        m_statusConnection = connect(service, &NotificationActionService::connectorStatusChanged, this, &ConnectorRowChoice::update);
    emit actionServiceChanged();
    update();
}

QString ConnectorRowChoice::shows() const
{
    switch (m_shows) {
    case Shows::row: return QStringLiteral("row");
    case Shows::hint: return QStringLiteral("hint");
    case Shows::none: break;
    }
    return QStringLiteral("none");
}

void ConnectorRowChoice::dismissHint()
{
    if (m_shows != Shows::hint || m_accountID.isEmpty())
        return;
    // The set is written back whole, so it starts from the stored one to keep the earlier
    // dismissals.
    QSet<QString> hints = preferences().dismissedConnectHints();
    hints.insert(m_accountID);
    preferences().setDismissedConnectHints(hints);
}

void ConnectorRowChoice::update()
{
    using Kind = NotificationActionService::ConnectorStatus::Kind;
    const auto status = m_item && m_actionService ? m_actionService->connectorStatus(*m_item)
                                                  : NotificationActionService::ConnectorStatus::unsupported();
    Shows shows = Shows::none;
    // A dismissal matters only for an account that needs connecting. With "A" dismissed, an item
    // of "A" shows nothing and one of "B" shows the hint; once "A" is connected its row shows all
    // the same.
    if (status.kind == Kind::connected)
        shows = Shows::row;
    else if (status.kind == Kind::needsConnection && !preferences().dismissedConnectHints().contains(status.accountID))
        shows = Shows::hint;
    // The account counts too: going from a hint for "A" to a hint for "B" leaves the state alone
    // but changes what the hint is about.
    if (shows == m_shows && status.accountID == m_accountID)
        return;
    m_shows = shows;
    m_accountID = status.accountID;
    emit showsChanged();
}
