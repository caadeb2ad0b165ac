#pragma once

#include "NotificationActions/ActionOutcome.h"
#include "NotificationModels/NotificationItem.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "NotificationActions/NotificationActionService.h"

// The outcome of the last action on a card, shared by the card and the rows it places, so
// whichever ran the action, the card shows one outcome line.
class CardOutcome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString outcome READ outcomeName NOTIFY outcomeChanged)

public:
    using QObject::QObject;
    const std::optional<ActionOutcome>& outcome() const { return m_outcome; }
    void setOutcome(const std::optional<ActionOutcome>& outcome);
    // "" when none.
    QString outcomeName() const { return m_outcome ? actionOutcomeName(*m_outcome) : QString(); }

signals:
    void outcomeChanged();

private:
    std::optional<ActionOutcome> m_outcome;
};

// Runs an item's own actions one at a time through the action service: the running action's
// button shows a spinner, every button of the row waits, and the result goes to the outcome.
class ActionRunner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* actionService READ actionServiceObject WRITE setActionServiceObject NOTIFY actionServiceChanged)
    Q_PROPERTY(QVariant item READ itemValue WRITE setItemValue NOTIFY itemChanged)
    Q_PROPERTY(CardOutcome* outcome READ outcomePointer WRITE setOutcomeSink NOTIFY outcomeSinkChanged)
    Q_PROPERTY(QString runningActionID READ runningActionIDText NOTIFY runningActionIDChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runningActionIDChanged)

public:
    // Writes outcomes to `outcome` when given (the card's), else to one of its own.
    explicit ActionRunner(NotificationActionService* service = nullptr, CardOutcome* outcome = nullptr, QObject* parent = nullptr);

    NotificationActionService* actionService() const { return m_service; }
    void setActionService(NotificationActionService* service);
    QObject* actionServiceObject() const;
    void setActionServiceObject(QObject* service);
    QVariant itemValue() const;
    void setItemValue(const QVariant& item);
    CardOutcome* outcomePointer() const { return m_outcome; }
    // Where results go (the card's outcome); nullptr goes back to the row's own.
    void setOutcomeSink(CardOutcome* outcome);

    void setItem(const NotificationItem& item);
    const std::optional<QString>& runningActionID() const { return m_runningActionID; }
    bool isRunning() const { return m_runningActionID.has_value(); }
    CardOutcome& outcome() { return *m_outcome; }

    // Ignored while another action of this row runs or for an id the item does not have.
    Q_INVOKABLE void run(const QString& actionID);

signals:
    void actionServiceChanged();
    void itemChanged();
    void outcomeSinkChanged();
    void runningActionIDChanged();
    // The action succeeded: the notification has been handled.
    void completed();

private:
    QString runningActionIDText() const { return m_runningActionID.value_or(QString()); }
    void setRunningActionID(const std::optional<QString>& id);

    QPointer<NotificationActionService> m_service;
    CardOutcome* m_ownOutcome;
    CardOutcome* m_outcome;
    NotificationItem m_item;
    std::optional<QString> m_runningActionID;
};
