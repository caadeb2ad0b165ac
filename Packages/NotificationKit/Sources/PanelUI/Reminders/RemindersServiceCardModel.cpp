/*
 * Runs a reminder card's actions against the reminders service and turns each outcome into the
 * phase and details that views read again after changed(). An action first moves the phase to
 * working, then hands run() a continuation, which is called only on success and sets the final
 * phase. Loading is a separate path: load() remembers the notification, so that a change of access
 * or of the store can repeat the lookup while details are missing.
 */
#include "PanelUI/Reminders/RemindersServiceCardModel.h"
#include "PanelUI/Calendar/ServiceDetailsLoad.h"

#include "RemindersKit/RemindersService.h"

// The schedule is copied into m_schedule before m_finish moves from it. Members initialise in
// declaration order, so swapping the two fields in the class would leave m_schedule a moved-from
// value.
RemindersServiceCardModel::RemindersServiceCardModel(RemindersService& service, CardFinish::Schedule schedule, QObject* parent)
    : ReminderCardModel(parent)
    , m_service(service)
    , m_schedule(schedule)
    , m_finish(std::move(schedule))
{
    connect(&m_service, &RemindersService::accessChanged, this, [this] {
        emit changed();
        lookAgainIfMissing();
    });
    connect(&m_service.store(), &CalendarStore::changed, this, &RemindersServiceCardModel::lookAgainIfMissing);
}

bool RemindersServiceCardModel::usesSmartActions() const
{
    if (isSample)
        return true;
    switch (m_service.access()) {
    // Undecided access still offers the actions, because run() asks for access when one is used.
    case RemindersService::Access::notDetermined: return true;
    case RemindersService::Access::granted: return !m_isUnmatched;
    case RemindersService::Access::denied: return false;
    }
    return false;
}

QFuture<void> RemindersServiceCardModel::load(const NotificationItem& item)
{
    if (!item.isReminder())
        return QtFuture::makeReadyFuture();
    m_item = item;
    if (m_service.access() != RemindersService::Access::granted)
        return QtFuture::makeReadyFuture();
    m_lookups.started();
    return loadServiceDetails(this, m_service.details(item), &RemindersServiceCardModel::m_details, &RemindersServiceCardModel::m_isUnmatched,
                              [this] {
                                  if (m_lookups.ended())
                                      lookAgainIfMissing();
                              });
}

void RemindersServiceCardModel::lookAgainIfMissing()
{
    // Found details end the retries; before the first load of a reminder there is no item to look
    // up.
    if (!m_item || m_details || isSample || m_service.access() != RemindersService::Access::granted)
        return;
    if (m_lookups.mayStart())
        load(*m_item);
}

void RemindersServiceCardModel::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit changed();
}

void RemindersServiceCardModel::complete(const NotificationItem& item, std::function<void()> onFinished)
{
    if (m_phase.kind == PhaseKind::working)
        return;
    setPhase({PhaseKind::working, std::nullopt});
    // The service may answer after the card is gone, so the continuation holds a guarded pointer
    // and does nothing once the model is destroyed.
    QPointer<RemindersServiceCardModel> self(this);
    run(Action::complete, item, {}, [self, onFinished = std::move(onFinished)] {
        if (!self)
            return;
        self->setPhase({PhaseKind::completed, std::nullopt});
        self->m_finish.after(completeFinishDelay, self, onFinished);
    });
}

void RemindersServiceCardModel::undoComplete(const NotificationItem& item)
{
    // The card stays: no earlier finish may remove it.
    m_finish.cancel();
    if (m_phase.kind == PhaseKind::working)
        return;
    setPhase({PhaseKind::working, std::nullopt});
    QPointer<RemindersServiceCardModel> self(this);
    run(Action::reopen, item, {}, [self] {
        if (self)
            self->setPhase({});
    });
}

void RemindersServiceCardModel::snooze(const NotificationItem& item, Date until, std::function<void()> onFinished)
{
    if (m_phase.kind == PhaseKind::working)
        return;
    setPhase({PhaseKind::working, std::nullopt});
    QPointer<RemindersServiceCardModel> self(this);
    run(Action::snooze, item, until, [self, until, onFinished = std::move(onFinished)] {
        if (!self)
            return;
        self->setPhase({PhaseKind::snoozed, until});
        self->m_finish.after(snoozeFinishDelay, self, onFinished);
    });
}

// The item, date and continuation are taken by value: references to the caller's arguments could
// dangle once the coroutine suspends.
QCoro::Task<> RemindersServiceCardModel::run(Action action, NotificationItem item, Date until, std::function<void()> then)
{
    QPointer<RemindersServiceCardModel> self(this);
    if (isSample) {
        // A sample never reaches the service; its action succeeds after 0.35 s.
        m_schedule(sampleDelay, this, then);
        co_return;
    }
    const bool granted = co_await m_service.requestAccess();
    if (!self)
        co_return;
    // Refused access is not a failure: the phase is reset and the continuation is not called, so
    // the card does not finish.
    if (!granted) {
        setPhase({});
        co_return;
    }
    // Awaited one at a time into a named result: GCC 12 mishandles co_await inside a
    // conditional expression.
    RemindersService::Result result;
    if (action == Action::snooze)
        result = co_await m_service.snooze(item, until);
    else
        result = co_await m_service.setCompleted(action == Action::complete, item);
    if (!self)
        co_return;
    if (!result.error) {
        if (result.details != m_details) {
            m_details = result.details;
            emit changed();
        }
        then();
        co_return;
    }
    if (*result.error == RemindersService::ReminderError::notFound) {
        // The phase is set directly so that one changed() announces both changes; with access
        // granted, usesSmartActions() now returns false.
        m_isUnmatched = true;
        m_phase = {};
        emit changed();
        co_return;
    }
    setPhase({PhaseKind::failed, std::nullopt});
}
