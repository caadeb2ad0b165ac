#pragma once

#include "Connectors/Slack/SlackReaction.h"
#include "NotificationActions/NotificationActionService.h"
#include "NotificationModels/NotificationItem.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PanelPreferences;

// The row under a message of a connected Slack workspace: the user's quick reactions, "+"
// with the reaction picker, and "Mark as Read", with one failure line for both. The reactions
// already sent belong to the host (`sentReactions`); the row adds to them on success and
// empties them when the item changes.
//
// A request finishes for the item it was started for: when the row shows another item by
// then, its result is dropped instead of landing on the new message.
class ConnectedMessageActionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant item READ itemValue WRITE setItemValue NOTIFY itemChanged)
    Q_PROPERTY(QObject* actionService READ actionServiceObject WRITE setActionServiceObject NOTIFY actionServiceChanged)
    Q_PROPERTY(QStringList sentReactions READ sentReactions WRITE setSentReactions NOTIFY sentReactionsChanged)
    // {emoji, slackName, isSent, isRunning, isEnabled, tooltip} per quick reaction.
    Q_PROPERTY(QVariantList quickReactions READ quickReactions NOTIFY stateChanged)
    Q_PROPERTY(QString runningReactionName READ runningReactionText NOTIFY stateChanged)
    Q_PROPERTY(bool plusEnabled READ plusEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool isMarkingRead READ isMarkingRead NOTIFY stateChanged)
    Q_PROPERTY(bool isMarkedRead READ isMarkedRead NOTIFY stateChanged)
    Q_PROPERTY(bool markReadEnabled READ markReadEnabled NOTIFY stateChanged)
    Q_PROPERTY(QString markReadTitle READ markReadTitle NOTIFY stateChanged)
    Q_PROPERTY(QString markReadSymbol READ markReadSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString markReadTooltip READ markReadTooltip NOTIFY itemChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY itemChanged)
    Q_PROPERTY(bool isPickerPresented READ isPickerPresented NOTIFY stateChanged)
    // What the picker must not offer: the quick reactions and those already sent.
    Q_PROPERTY(QStringList excludedSlackNames READ excludedSlackNames NOTIFY stateChanged)

public:
    explicit ConnectedMessageActionsModel(QObject* parent = nullptr);
    ConnectedMessageActionsModel(PanelPreferences& preferences, QObject* parent = nullptr);

    std::optional<NotificationItem> item() const { return m_item; }
    void setItem(const NotificationItem& item);
    QVariant itemValue() const;
    void setItemValue(const QVariant& value);
    NotificationActionService* actionService() const { return m_actionService; }
    void setActionService(NotificationActionService* service);
    QObject* actionServiceObject() const { return m_actionService.data(); }
    void setActionServiceObject(QObject* service) { setActionService(qobject_cast<NotificationActionService*>(service)); }
    QStringList sentReactions() const;
    const QSet<QString>& sentReactionSet() const { return m_sentReactions; }
    void setSentReactions(const QStringList& names);

    QList<SlackReaction> quickReactionList() const;
    QVariantList quickReactions() const;
    const std::optional<QString>& runningReactionName() const { return m_runningReactionName; }
    QString runningReactionText() const { return m_runningReactionName.value_or(QString()); }
    bool plusEnabled() const { return !m_runningReactionName; }
    bool isReactionEnabled(const QString& slackName) const;
    bool isMarkingRead() const { return m_isMarkingRead; }
    bool isMarkedRead() const { return m_isMarkedRead; }
    bool markReadEnabled() const { return !m_isMarkingRead && !m_isMarkedRead; }
    QString markReadTitle() const;
    QString markReadSymbol() const;
    QString markReadTooltip() const;
    bool failed() const { return m_failed; }
    QString failureText() const;
    bool isPickerPresented() const { return m_isPickerPresented; }
    QStringList excludedSlackNames() const;

    Q_INVOKABLE void react(const QString& slackName);
    Q_INVOKABLE void togglePicker();
    // A choice in the picker: closes it, then reacts.
    Q_INVOKABLE void choosePickerReaction(const QString& slackName);
    Q_INVOKABLE void markRead();

signals:
    void itemChanged();
    void actionServiceChanged();
    void sentReactionsChanged();
    void stateChanged();
    // After a reaction went through and joined `sentReactions`: {emoji, slackName}.
    void reacted(const QVariantMap& reaction);

private:
    void reactWith(const SlackReaction& reaction);

    PanelPreferences& m_preferences;
    std::optional<NotificationItem> m_item;
    QPointer<NotificationActionService> m_actionService;
    QSet<QString> m_sentReactions;
    std::optional<QString> m_runningReactionName;
    bool m_isMarkingRead = false;
    bool m_isMarkedRead = false;
    bool m_failed = false;
    bool m_isPickerPresented = false;
};
