#pragma once

#include "Clock/Date.h"
#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Reminders/ReminderCardModel.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What the reminder views of a card show, from the card's ReminderCardModel: the reminder
// block's texts, the phase of Complete / Undo / Snooze and the snooze choices. The
// notification card hands it its controller's model; a host without one (the conversation
// view) sets `loadsOwnModel` and gets a model of its own, loaded for `item`.
class ReminderCardState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* model READ modelObject WRITE setModelObject NOTIFY changed)
    Q_PROPERTY(QVariant item READ itemValue WRITE setItemValue NOTIFY changed)
    // The reference moment of the due text and the overdue test (the card's minute clock).
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed)
    // The moment the snooze list and the custom picker start from; the system clock's
    // reading when unset.
    Q_PROPERTY(QDateTime fixedMoment MEMBER m_fixedMoment NOTIFY changed)
    Q_PROPERTY(bool loadsOwnModel MEMBER m_loadsOwnModel NOTIFY changed)
    // The reminder block: {listName, listColor, hasListColor, dueTitle ("" without a
    // due date), isOverdue, marks, priorityLabel, notes, linkTitle, linkURL, linkOpens}.
    Q_PROPERTY(bool hasDetails READ hasDetails NOTIFY changed)
    Q_PROPERTY(QVariantMap details READ details NOTIFY changed)
    Q_PROPERTY(bool usesSmartActions READ usesSmartActions NOTIFY changed)
    Q_PROPERTY(bool hasNotificationActions READ hasNotificationActions NOTIFY changed)
    // "idle", "working", "completed", "snoozed" or "failed".
    Q_PROPERTY(QString phase READ phase NOTIFY changed)
    // "Snoozed until …" while snoozed.
    Q_PROPERTY(QString snoozedTitle READ snoozedTitle NOTIFY changed)

public:
    explicit ReminderCardState(QObject* parent = nullptr);

    ReminderCardModel* model() const { return m_model; }
    void setModel(ReminderCardModel* model);
    QObject* modelObject() const;
    void setModelObject(QObject* model);
    const NotificationItem& item() const { return m_item; }
    void setItem(const NotificationItem& item);
    QVariant itemValue() const;
    void setItemValue(const QVariant& item);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime& now);

    bool hasDetails() const;
    QVariantMap details() const;
    bool usesSmartActions() const;
    bool hasNotificationActions() const { return !m_item.actions().isEmpty(); }
    QString phase() const;
    QString snoozedTitle() const;

    // The snooze choices available at this moment, each with the target it snoozes to:
    // [{option, title, detail, target}].
    Q_INVOKABLE QVariantList snoozeOptions() const;
    // Where the custom picker starts: an hour from this moment.
    Q_INVOKABLE QDateTime customStart() const;
    // The earliest day the custom picker offers: today.
    Q_INVOKABLE QDateTime moment() const;
    Q_INVOKABLE void complete();
    Q_INVOKABLE void undoComplete();
    Q_INVOKABLE void snooze(const QDateTime& until);

    // Only web and mail links leave the card; a list's link may hold any scheme.
    static bool opensLink(const QUrl& url);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // The card is done: it leaves the list.
    void finished();

private:
    void loadOwnModel();
    std::function<void()> onFinished();

    QPointer<ReminderCardModel> m_model;
    QMetaObject::Connection m_modelConnection;
    NotificationItem m_item;
    QDateTime m_now;
    QDateTime m_fixedMoment;
    bool m_loadsOwnModel = false;
    bool m_isComplete = false;
};
