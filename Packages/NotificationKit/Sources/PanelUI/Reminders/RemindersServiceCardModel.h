#pragma once

#include "PanelUI/Calendar/CardFinish.h"
#include "PanelUI/Calendar/ServiceDetailsLoad.h"
#include "PanelUI/Reminders/ReminderCardModel.h"

#include <qcoro/qcorotask.h>

#include <optional>

class RemindersService;

// A reminder card's model over the reminders service: loads the notification's reminder,
// completes it (the card finishes 5.0 s later unless Undo reopens it first), reopens it,
// or snoozes it (the card finishes 1.4 s later). Asks for reminders access on the first
// action while undecided; refuses a second action while one runs. A reminder the service
// could not give when the card loaded (access not decided yet, lists still being read) is
// looked up again as the access or the lists change, until it is found.
class RemindersServiceCardModel final : public ReminderCardModel {
    Q_OBJECT
public:
    static constexpr double completeFinishDelay = 5.0;
    static constexpr double snoozeFinishDelay = 1.4;
    static constexpr double sampleDelay = 0.35;

    explicit RemindersServiceCardModel(RemindersService& service, CardFinish::Schedule schedule = CardFinish::timers(),
                                       QObject* parent = nullptr);

    const std::optional<ReminderDetails>& details() const override { return m_details; }
    Phase phase() const override { return m_phase; }
    bool isUnmatched() const override { return m_isUnmatched; }
    bool usesSmartActions() const override;
    QFuture<void> load(const NotificationItem& item) override;
    void complete(const NotificationItem& item, std::function<void()> onFinished) override;
    void undoComplete(const NotificationItem& item) override;
    void snooze(const NotificationItem& item, Date until, std::function<void()> onFinished) override;

    bool isSample = false;

private:
    enum class Action { complete, reopen, snooze };
    QCoro::Task<> run(Action action, NotificationItem item, Date until, std::function<void()> then);
    void setPhase(Phase phase);
    void lookAgainIfMissing();

    RemindersService& m_service;
    CardFinish::Schedule m_schedule;
    CardFinish m_finish;
    std::optional<ReminderDetails> m_details;
    Phase m_phase;
    bool m_isUnmatched = false;
    // The notification last loaded, and its lookups.
    std::optional<NotificationItem> m_item;
    DetailsLookups m_lookups;
};
