#pragma once

#include "Clock/Date.h"
#include "NotificationModels/NotificationItem.h"
#include "RemindersKit/ReminderDetails.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>

// The state of one reminder card: the reminder matched to the notification and where its
// Complete / Snooze / Undo action stands. The reminders subsystem provides the real model;
// the cards see this interface only.
class ReminderCardModel : public QObject {
    Q_OBJECT

public:
    enum class PhaseKind { idle, working, completed, snoozed, failed };
    struct Phase {
        PhaseKind kind = PhaseKind::idle;
        std::optional<Date> snoozedUntil; // with `snoozed`
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    using QObject::QObject;

    virtual const std::optional<ReminderDetails>& details() const = 0;
    virtual Phase phase() const = 0;
    virtual bool isUnmatched() const = 0;
    virtual bool usesSmartActions() const = 0;
    virtual QFuture<void> load(const NotificationItem& item) = 0;
    // Completes the reminder; `onFinished` runs a while later unless undone first.
    virtual void complete(const NotificationItem& item, std::function<void()> onFinished) = 0;
    // Reopens a just-completed reminder; the pending finish is dropped.
    virtual void undoComplete(const NotificationItem& item) = 0;
    // Moves the reminder to `until`; `onFinished` runs a moment later.
    virtual void snooze(const NotificationItem& item, Date until, std::function<void()> onFinished) = 0;

signals:
    void changed();
};

// A reminder card model whose state tests and the gallery set directly.
class ScriptedReminderCardModel final : public ReminderCardModel {
    Q_OBJECT

public:
    using ReminderCardModel::ReminderCardModel;

    std::optional<ReminderDetails> scriptedDetails;
    Phase scriptedPhase;
    bool scriptedUnmatched = false;
    bool scriptedSmartActions = true;
    QStringList loadedItemIDs;
    QStringList actions; // "complete", "undo", "snooze", in order

    const std::optional<ReminderDetails>& details() const override { return m_details; }
    Phase phase() const override { return scriptedPhase; }
    bool isUnmatched() const override { return scriptedUnmatched; }
    bool usesSmartActions() const override { return scriptedSmartActions; }
    QFuture<void> load(const NotificationItem& item) override;
    void complete(const NotificationItem&, std::function<void()>) override { actions.append(QStringLiteral("complete")); }
    void undoComplete(const NotificationItem&) override { actions.append(QStringLiteral("undo")); }
    void snooze(const NotificationItem&, Date, std::function<void()>) override { actions.append(QStringLiteral("snooze")); }

private:
    std::optional<ReminderDetails> m_details;
};
