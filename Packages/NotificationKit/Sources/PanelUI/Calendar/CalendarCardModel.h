#pragma once

#include "CalendarKit/EventDetails.h"
#include "NotificationModels/NotificationItem.h"

#include <QFuture>
#include <QObject>

#include <optional>

// The state of one calendar card: the event matched to the notification and where an
// invitation answer stands. The calendar subsystem provides the real model; the cards see
// this interface only.
class CalendarCardModel : public QObject {
    Q_OBJECT

public:
    enum class PhaseKind { idle, working, failed, responded };
    struct Phase {
        PhaseKind kind = PhaseKind::idle;
        std::optional<CalendarRSVPStatus> status; // with `responded`
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    using QObject::QObject;

    virtual const std::optional<EventDetails>& details() const = 0;
    virtual Phase phase() const = 0;
    virtual bool isUnmatched() const = 0;
    // The card shows its own answer buttons instead of the notification's actions.
    virtual bool usesSmartActions() const = 0;
    // Finds the event behind `item`; finishes when done, whatever was found.
    virtual QFuture<void> load(const NotificationItem& item) = 0;

signals:
    // Any of the above changed.
    void changed();
};

namespace CalendarJoinButton {
// The join button stands in for an actions row only on cards that would show no buttons:
// a loaded meeting link, no own answer buttons, no actions of the notification, and no
// answer running or recorded.
bool isVisible(const CalendarCardModel& model, const NotificationItem& item);
}

// A calendar card model whose state tests and the gallery set directly.
class ScriptedCalendarCardModel final : public CalendarCardModel {
    Q_OBJECT

public:
    using CalendarCardModel::CalendarCardModel;

    std::optional<EventDetails> scriptedDetails;
    Phase scriptedPhase;
    bool scriptedUnmatched = false;
    bool scriptedSmartActions = false;
    QStringList loadedItemIDs;

    const std::optional<EventDetails>& details() const override { return m_details; }
    Phase phase() const override { return scriptedPhase; }
    bool isUnmatched() const override { return scriptedUnmatched; }
    bool usesSmartActions() const override { return scriptedSmartActions; }
    // Makes `scriptedDetails` the loaded details.
    QFuture<void> load(const NotificationItem& item) override;

private:
    std::optional<EventDetails> m_details;
};
