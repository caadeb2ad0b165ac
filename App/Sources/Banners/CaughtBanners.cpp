// The road from a caught system banner to one of the program's own banners: the feed is
// polled at once for the banner's row; without it a provisional item built from the banner's
// text is shown and swapped for the full item when the row arrives. Alerts without a row
// wait in the panel while the system still shows them, and notifications delivered while
// the program drove the system Notification Center (which then shows no banners) are
// shown afterwards.

#include "Banners/BannerApps.h"
#include "Banners/BannerController.h"
#include "Banners/BannerPanelHost.h"
#include "Banners/BannerSounds.h"
#include "Banners/ProvisionalItems.h"
#include "Logging/Log.h"
#include "NotificationActions/NotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "Concurrency/HandOff.h"

#include <algorithm>

namespace {

const QLoggingCategory& caughtBannersLog()
{
    return Log::category(QStringLiteral("Banners"));
}

}

void BannerController::handle(const QList<SystemBanner>& banners)
{
    for (const SystemBanner& banner : banners)
        present(banner);
}

void BannerController::present(const SystemBanner& banner)
{
    handOff(m_feed.refreshNow(), this, [this, banner] { matchAfterRefresh(banner); });
}

void BannerController::matchAfterRefresh(const SystemBanner& banner)
{
    const std::optional<Claim> claim = match(banner);
    const std::optional<NotificationItem> found = claim ? std::optional(claim->item) : std::nullopt;
    const QString bundleID = found ? found->appBundleID() : BannerApps::bundleID(banner, m_feed.items(), m_environment.applicationFolders);
    m_environment.sounds->learn(m_feed.items());
    m_environment.sounds->playSound(bundleID, found ? found->requestsSound() : std::nullopt);

    // Matching and showing happen without a wait in between, and show() records the item
    // as shown: two caught banners never claim the same item.
    if (claim) {
        noteClaim(*claim);
        show(claim->item, banner.isAlert, banner);
        return;
    }

    const NotificationItem provisional = ProvisionalItems::make(banner, bundleID, m_feed.items(), now(), m_environment.makeUUID());
    m_attempts.insert(provisional.id(), Attempt { banner, provisional, m_environment.timeline->now(), 0 });
    show(provisional, banner.isAlert, banner);
    if (banner.isAlert)
        trackWaitingAlert(provisional, banner);
    scheduleAttempt(provisional.id());
}

// The item the banner shows: of the recent items not claimed by another banner, the one whose
// lines it shows whole, else one whose title and start of body it shows. Items that share
// what decided it are look-alikes, also those already claimed by banners just as uncertain.
std::optional<BannerController::Claim> BannerController::match(const SystemBanner& banner) const
{
    if (!m_interceptor)
        return std::nullopt;
    struct Contender {
        qsizetype index;
        bool exact;
    };
    const Date earliest = now().addingSeconds(-matchWindow);
    const QList<NotificationItem>& items = m_feed.items();
    QList<Contender> contenders;
    std::optional<Contender> chosen;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const NotificationItem& item = items[i];
        const bool claimed = m_shownIDs.contains(item.id());
        if (item.timestamp() < earliest || (claimed && !m_uncertainIDs.contains(item.id())) || !m_interceptor->shows(banner, item))
            continue;
        const Contender contender { i, banner.showsLineForLine(item) };
        contenders.append(contender);
        // Newest first among equals.
        if (!claimed && (!chosen || (contender.exact && !chosen->exact)))
            chosen = contender;
    }
    if (!chosen)
        return std::nullopt;
    Claim claim { items[chosen->index], {} };
    for (const Contender& other : std::as_const(contenders))
        if (other.index != chosen->index && other.exact >= chosen->exact)
            claim.lookAlikes.append(items[other.index].id());
    return claim;
}

void BannerController::noteClaim(const Claim& claim)
{
    if (claim.lookAlikes.isEmpty())
        return;
    qCInfo(caughtBannersLog(), "a caught banner looks like %lld other notification(s); it is acted on through its notification",
           qint64(claim.lookAlikes.size()));
    m_uncertainIDs.insert(claim.item.id());
    for (const QString& id : claim.lookAlikes)
        m_uncertainIDs.insert(id);
}

void BannerController::scheduleAttempt(const QString& provisionalID)
{
    m_attemptTasks.insert(provisionalID,
                          m_environment.timeline->after(attemptInterval, [this, provisionalID] { attempt(provisionalID); }));
}

void BannerController::attempt(const QString& provisionalID)
{
    // Nobody looks at the provisional item any more: no banner, no reply, no waiting alert.
    if (!m_queue.slotID(provisionalID) && !m_pendingReplies.contains(provisionalID) && !m_waitingAlerts.contains(provisionalID)) {
        m_attempts.remove(provisionalID);
        m_attemptTasks.remove(provisionalID);
        return;
    }
    handOff(m_feed.refreshNow(), this, [this, provisionalID] { attemptAfterRefresh(provisionalID); });
}

void BannerController::attemptAfterRefresh(const QString& provisionalID)
{
    const auto found = m_attempts.find(provisionalID);
    if (found == m_attempts.end())
        return;
    Attempt& attempt = *found;

    if (const std::optional<Claim> claim = match(attempt.banner)) {
        qCInfo(caughtBannersLog(), "full item swapped in after %.1fs", m_environment.timeline->now() - attempt.startedAt);
        if (m_waitingAlerts.remove(provisionalID))
            m_feed.removeWaitingAlert(provisionalID);
        m_attempts.erase(found);
        m_attemptTasks.remove(provisionalID);
        noteClaim(*claim);
        upgrade(provisionalID, claim->item);
        return;
    }
    if (attempt.count < attempts - 1) {
        ++attempt.count;
        scheduleAttempt(provisionalID);
        return;
    }

    qCInfo(caughtBannersLog(), "no database row for a caught banner; it keeps the banner's text");
    const NotificationItem provisional = attempt.provisional;
    m_attempts.erase(found);
    m_attemptTasks.remove(provisionalID);
    // A reply begun on the banner cannot continue without the row: the system opens the
    // notification instead.
    if (m_pendingReplies.remove(provisionalID)) {
        if (m_center)
            m_center->cancelPendingReply(provisionalID);
        m_actionService.open(provisional);
    }
}

void BannerController::upgrade(const QString& slotID, const NotificationItem& item)
{
    m_shownIDs.insert(item.id());
    m_queue.replace(slotID, item);
    if (m_pendingReplies.remove(slotID) && m_center)
        m_center->resolvePendingReply(slotID, item);
}

void BannerController::trackWaitingAlert(const NotificationItem& item, const SystemBanner& banner)
{
    m_waitingAlerts.insert(item.id(), banner);
    m_feed.showWaitingAlert(item);
    if (!m_waitingCheck)
        m_waitingCheck = m_environment.timeline->after(waitingAlertCheckInterval, [this] { checkWaitingAlerts(); });
}

void BannerController::checkWaitingAlerts()
{
    if (m_waitingAlerts.isEmpty()) {
        m_waitingCheck.reset();
        return;
    }
    dropAnsweredAlerts();
    m_waitingCheck = m_environment.timeline->after(waitingAlertCheckInterval, [this] { checkWaitingAlerts(); });
}

void BannerController::dropAnsweredAlerts()
{
    if (!m_interceptor)
        return;
    for (const auto& [id, banner] : QHash(m_waitingAlerts).asKeyValueRange()) {
        if (m_interceptor->isWaiting(banner))
            continue;
        m_waitingAlerts.remove(id);
        m_feed.removeWaitingAlert(id);
        if (m_queue.slotID(id))
            remove(id);
    }
    // Dismissed in the panel: the feed no longer lists it.
    m_waitingAlerts.removeIf([this](const QHash<QString, SystemBanner>::iterator& entry) {
        const QList<NotificationItem>& items = m_feed.items();
        return std::none_of(items.begin(), items.end(), [&](const NotificationItem& item) { return item.id() == entry.key(); });
    });
}

void BannerController::showNotificationsMissedWhileDriving()
{
    if (!m_interceptor || !m_interceptor->isEnabled())
        return;
    const Date earliest = now().addingSeconds(-missedWhileDrivingWindow);
    QList<NotificationItem> missed;
    for (const NotificationItem& item : m_feed.items()) {
        if (item.source() != NotificationSource::database || item.timestamp() < earliest || m_shownIDs.contains(item.id()))
            continue;
        if (!m_environment.hadPanelOpen(item.timestamp()))
            continue;
        const bool caught = std::any_of(m_appleBanners.cbegin(), m_appleBanners.cend(),
                                        [&](const SystemBanner& banner) { return m_interceptor->shows(banner, item); });
        if (!caught)
            missed.append(item);
    }
    // Oldest first, so the newest ends on top; no sound for these.
    for (auto item = missed.crbegin(); item != missed.crend(); ++item) {
        qCInfo(caughtBannersLog(), "banner for a notification delivered while Apple's panel was open");
        show(*item, false, std::nullopt);
    }
}
