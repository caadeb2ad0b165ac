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
    const std::optional<NotificationItem> found = match(banner);
    const QString bundleID = found ? found->appBundleID() : BannerApps::bundleID(banner, m_feed.items(), m_environment.applicationFolders);
    m_environment.sounds->learn(m_feed.items());
    m_environment.sounds->playSound(bundleID, found ? found->requestsSound() : std::nullopt);

    // Matching and showing happen without a wait in between, and show() records the item
    // as shown: two caught banners never claim the same item.
    if (found) {
        show(*found, banner.isAlert, banner);
        return;
    }

    const NotificationItem provisional = ProvisionalItems::make(banner, bundleID, m_feed.items(), now(), m_environment.makeUUID());
    m_attempts.insert(provisional.id(), Attempt { banner, provisional, m_environment.timeline->now(), 0 });
    show(provisional, banner.isAlert, banner);
    if (banner.isAlert)
        trackWaitingAlert(provisional, banner);
    scheduleAttempt(provisional.id());
}

std::optional<NotificationItem> BannerController::match(const SystemBanner& banner) const
{
    if (!m_interceptor)
        return std::nullopt;
    const Date earliest = now().addingSeconds(-matchWindow);
    for (const NotificationItem& item : m_feed.items())
        if (item.timestamp() >= earliest && !m_shownIDs.contains(item.id()) && m_interceptor->shows(banner, item))
            return item;
    return std::nullopt;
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

    if (const std::optional<NotificationItem> item = match(attempt.banner)) {
        qCInfo(caughtBannersLog(), "full item swapped in after %.1fs", m_environment.timeline->now() - attempt.startedAt);
        if (m_waitingAlerts.remove(provisionalID))
            m_feed.removeWaitingAlert(provisionalID);
        m_attempts.erase(found);
        m_attemptTasks.remove(provisionalID);
        upgrade(provisionalID, *item);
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
