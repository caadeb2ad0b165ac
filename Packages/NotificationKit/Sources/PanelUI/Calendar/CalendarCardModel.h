#pragma once

#include "CalendarKit/EventDetails.h"
#include "NotificationModels/NotificationItem.h"

#include <QFuture>
#include <QObject>

#include <functional>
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
        // With `failed`: why, in the user's words ("the disk is full"); empty when not known.
        QString failureReason = {};
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    using QObject::QObject;

    virtual const std::optional<EventDetails>& details() const = 0;
    virtual Phase phase() const = 0;
    virtual bool isUnmatched() const = 0;
    // The card shows its own answer buttons instead of the notification's actions.
    virtual bool usesSmartActions() const = 0;
    // The notification's own actions include an invitation answer.
    virtual bool bannerOffersRSVP() const = 0;
    // Finds the event behind `item`; finishes when done, whatever was found.
    virtual QFuture<void> load(const NotificationItem& item) = 0;
    // Answers the invitation; `onFinished` runs once the answer was recorded and shown
    // for a moment (never after a failure or once the model is gone).
    virtual void respond(CalendarRSVPStatus status, const NotificationItem& item, std::function<void()> onFinished) = 0;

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
    bool scriptedBannerOffersRSVP = false;
    QStringList loadedItemIDs;
    QList<CalendarRSVPStatus> answers; // every respond(), in order

    const std::optional<EventDetails>& details() const override { return m_details; }
    Phase phase() const override { return scriptedPhase; }
    bool isUnmatched() const override { return scriptedUnmatched; }
    bool usesSmartActions() const override { return scriptedSmartActions; }
    bool bannerOffersRSVP() const override { return scriptedBannerOffersRSVP; }
    // Makes `scriptedDetails` the loaded details.
    QFuture<void> load(const NotificationItem& item) override;
    // Records the answer; the phase and the callback stay as scripted.
    void respond(CalendarRSVPStatus status, const NotificationItem&, std::function<void()>) override { answers.append(status); }

private:
    std::optional<EventDetails> m_details;
};
