#pragma once

#include "NotificationActions/NotificationActionService.h"
#include "NotificationModels/NotificationItem.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PanelPreferences;

// What the conversation panel shows between the notification's content and the composer:
// the actions row for a message of a connected workspace, the hint to connect a workspace
// that is not (unless the user dismissed the hint for it), or nothing. Follows the item, the
// action service's connector status and the dismissed hints as they change.
class ConnectorRowChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant item READ itemValue WRITE setItemValue NOTIFY itemChanged)
    Q_PROPERTY(QObject* actionService READ actionServiceObject WRITE setActionServiceObject NOTIFY actionServiceChanged)
    // Where the dismissed hints are kept; the shared preferences when none is given.
    Q_PROPERTY(QObject* preferences READ preferencesObject WRITE setPreferencesObject NOTIFY preferencesChanged)
    // "row", "hint" or "none".
    Q_PROPERTY(QString shows READ shows NOTIFY showsChanged)
    // The workspace the hint is about; empty unless the hint shows.
    Q_PROPERTY(QString accountID READ accountID NOTIFY showsChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY itemChanged)

public:
    enum class Shows { none, row, hint };

    explicit ConnectorRowChoice(QObject* parent = nullptr);

    void setItem(const NotificationItem& item);
    QVariant itemValue() const;
    void setItemValue(const QVariant& value);
    void setActionService(NotificationActionService* service);
    QObject* actionServiceObject() const { return m_actionService.data(); }
    void setActionServiceObject(QObject* service) { setActionService(qobject_cast<NotificationActionService*>(service)); }
    void setPreferences(PanelPreferences* preferences);
    QObject* preferencesObject() const;
    void setPreferencesObject(QObject* preferences);

    Shows showsValue() const { return m_shows; }
    QString shows() const;
    QString accountID() const { return m_shows == Shows::hint ? m_accountID : QString(); }
    QString appName() const { return m_item ? m_item->appName() : QString(); }

    // "Don't suggest this again": no hint for this workspace any more, on any message.
    Q_INVOKABLE void dismissHint();

signals:
    void itemChanged();
    void actionServiceChanged();
    void preferencesChanged();
    void showsChanged();

private:
    void update();
    PanelPreferences& preferences() const;

    QPointer<PanelPreferences> m_preferences;
    QMetaObject::Connection m_hintsConnection;
    std::optional<NotificationItem> m_item;
    QPointer<NotificationActionService> m_actionService;
    QMetaObject::Connection m_statusConnection;
    Shows m_shows = Shows::none;
    QString m_accountID;
};
