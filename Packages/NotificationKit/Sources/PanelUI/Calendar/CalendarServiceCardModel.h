#pragma once

#include "PanelUI/Calendar/CalendarCardModel.h"
#include "PanelUI/Calendar/CardFinish.h"
#include "PanelUI/Calendar/ServiceDetailsLoad.h"

#include <qcoro/qcorotask.h>

#include <optional>

class CalendarService;

// A calendar card's model over the calendar service: loads the notification's event,
// decides whether the card offers its own answer buttons, answers the invitation (asking
// for calendar access first when undecided) and calls the card's finished callback 1.4 s
// after a recorded answer. An event the service could not give when the card loaded (its
// access not decided yet, its calendars still being read) is looked up again as the access
// or the calendars change, until it is found.
class CalendarServiceCardModel final : public CalendarCardModel {
    Q_OBJECT
public:
    static constexpr double finishDelay = 1.4;
    static constexpr double sampleDelay = 0.35;

    explicit CalendarServiceCardModel(CalendarService& service, CardFinish::Schedule schedule = CardFinish::timers(),
                                      QObject* parent = nullptr);

    const std::optional<EventDetails>& details() const override { return m_details; }
    Phase phase() const override { return m_phase; }
    bool isUnmatched() const override { return m_isUnmatched; }
    bool usesSmartActions() const override;
    bool bannerOffersRSVP() const override { return m_bannerOffersRSVP; }
    QFuture<void> load(const NotificationItem& item) override;
    void respond(CalendarRSVPStatus status, const NotificationItem& item, std::function<void()> onFinished) override;

    bool isSample = false;

private:
    QCoro::Task<> run(CalendarRSVPStatus status, NotificationItem item, std::function<void()> onFinished);
    void lookAgainIfMissing();
    void setPhase(Phase phase);
    void responded(CalendarRSVPStatus status, std::function<void()> onFinished);

    CalendarService& m_service;
    CardFinish::Schedule m_schedule;
    CardFinish m_finish;
    std::optional<EventDetails> m_details;
    Phase m_phase;
    bool m_isUnmatched = false;
    bool m_bannerOffersRSVP = false;
    // The notification last loaded, and its lookups.
    std::optional<NotificationItem> m_item;
    DetailsLookups m_lookups;
};
