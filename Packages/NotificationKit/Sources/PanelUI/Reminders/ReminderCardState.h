#pragma once

#include "Clock/Date.h"
#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Components/Card/CardDetailState.h"
#include "PanelUI/Reminders/ReminderCardModel.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What the reminder views of a card show, from the card's ReminderCardModel: the reminder
// block's texts, the phase of Complete / Undo / Snooze and the snooze choices.
class ReminderCardState : public CardDetailState {
    Q_OBJECT
    QML_ELEMENT
    // The moment the snooze list and the custom picker start from; the system clock's
    // reading when unset.
    Q_PROPERTY(QDateTime fixedMoment MEMBER m_fixedMoment NOTIFY changed)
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

    ReminderCardModel* model() const { return static_cast<ReminderCardModel*>(modelObject()); }

    bool hasDetails() const;
    QVariantMap details() const;
    bool usesSmartActions() const;
    bool hasNotificationActions() const { return !item().actions().isEmpty(); }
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

private:
    QMetaObject::Connection watch(QObject* model) override;
    bool showsKindOf(const NotificationItem& item) const override;
    QObject* makeModel() override;
    void loadModel(const NotificationItem& item) override;
    std::function<void()> onFinished();

    QDateTime m_fixedMoment;
};
