#pragma once

#include "Clock/Date.h"
#include "NotificationModels/NotificationItem.h"
#include "RemindersKit/ReminderDetails.h"

#include <QFuture>
#include <QObject>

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

    const std::optional<ReminderDetails>& details() const override { return m_details; }
    Phase phase() const override { return scriptedPhase; }
    bool isUnmatched() const override { return scriptedUnmatched; }
    bool usesSmartActions() const override { return scriptedSmartActions; }
    QFuture<void> load(const NotificationItem& item) override;

private:
    std::optional<ReminderDetails> m_details;
};
