#include "PanelUI/Calendar/CalendarServiceCardModel.h"
#include "PanelUI/Calendar/CalendarFailureText.h"
#include "PanelUI/Calendar/ServiceDetailsLoad.h"

#include "CalendarKit/CalendarRSVPStatus.h"
#include "CalendarKit/CalendarService.h"

CalendarServiceCardModel::CalendarServiceCardModel(CalendarService& service, CardFinish::Schedule schedule, QObject* parent)
    : CalendarCardModel(parent)
    , m_service(service)
    , m_schedule(schedule)
    , m_finish(std::move(schedule))
{
    connect(&m_service, &CalendarService::accessChanged, this, [this] {
        emit changed();
        lookAgainIfMissing();
    });
    connect(&m_service.store(), &CalendarStore::changed, this, &CalendarServiceCardModel::lookAgainIfMissing);
}

bool CalendarServiceCardModel::usesSmartActions() const
{
    if (isSample)
        return m_details ? m_details->isInvitation : true;
    if (!m_service.supportsRSVP())
        return false;
    switch (m_service.access()) {
    case CalendarService::Access::notDetermined:
        return m_bannerOffersRSVP;
    case CalendarService::Access::denied:
        return false;
    case CalendarService::Access::granted:
        if (m_isUnmatched)
            return false;
        return m_details ? m_details->isInvitation : m_bannerOffersRSVP;
    }
    return false;
}

QFuture<void> CalendarServiceCardModel::load(const NotificationItem& item)
{
    if (!item.isCalendar())
        return QtFuture::makeReadyFuture();
    m_item = item;
    const bool offers = std::any_of(item.actions().begin(), item.actions().end(), [](const NotificationAction& action) {
        return CalendarRSVP::fromAction(action.title(), action.identifier()).has_value();
    });
    if (offers != m_bannerOffersRSVP) {
        m_bannerOffersRSVP = offers;
        emit changed();
    }
    if (m_service.access() != CalendarService::Access::granted)
        return QtFuture::makeReadyFuture();

    m_lookups.started();
    return loadServiceDetails(this, m_service.details(item), &CalendarServiceCardModel::m_details, &CalendarServiceCardModel::m_isUnmatched,
                              [this] {
                                  if (m_lookups.ended())
                                      lookAgainIfMissing();
                              });
}

void CalendarServiceCardModel::lookAgainIfMissing()
{
    if (!m_item || m_details || isSample || m_service.access() != CalendarService::Access::granted)
        return;
    if (m_lookups.mayStart())
        load(*m_item);
}

void CalendarServiceCardModel::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit changed();
}

void CalendarServiceCardModel::respond(CalendarRSVPStatus status, const NotificationItem& item, std::function<void()> onFinished)
{
    if (m_phase.kind == PhaseKind::working)
        return;
    setPhase({PhaseKind::working, std::nullopt});
    run(status, item, std::move(onFinished));
}

void CalendarServiceCardModel::responded(CalendarRSVPStatus status, std::function<void()> onFinished)
{
    setPhase({PhaseKind::responded, status});
    m_finish.after(finishDelay, this, std::move(onFinished));
}

QCoro::Task<> CalendarServiceCardModel::run(CalendarRSVPStatus status, NotificationItem item, std::function<void()> onFinished)
{
    QPointer<CalendarServiceCardModel> self(this);
    if (isSample) {
        m_schedule(sampleDelay, this, [self, status, onFinished] {
            if (self)
                self->responded(status, onFinished);
        });
        co_return;
    }
    if (!m_service.supportsRSVP()) {
        m_isUnmatched = true;
        setPhase({});
        co_return;
    }
    const bool granted = co_await m_service.requestAccess();
    if (!self)
        co_return;
    if (!granted) {
        setPhase({});
        co_return;
    }
    const CalendarService::Answer answer = co_await m_service.respond(status, item);
    if (!self)
        co_return;
    if (!answer.error) {
        m_details = answer.details;
        responded(status, std::move(onFinished));
        emit changed();
        co_return;
    }
    if (*answer.error == CalendarService::CalendarError::notFound || *answer.error == CalendarService::CalendarError::rsvpUnsupported) {
        m_isUnmatched = true;
        m_phase = {};
        emit changed();
        co_return;
    }
    setPhase({PhaseKind::failed, std::nullopt, CalendarFailureText::reason(answer.cause, answer.systemMessage)});
}
