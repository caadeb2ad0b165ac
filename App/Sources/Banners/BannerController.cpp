/*
 * Shows notifications as the program's own banners and carries out what the user does with them.
 * start() makes the interceptor, whose caught system banners go to handle(), and applyEnabled()
 * switches it as the preference and the feed change. show() enters an item in m_queue, and
 * remove() takes it out again together with its timer and its system banner. Those two are stored
 * under the queue's slot id, which differs from the item's own id once a notification has taken
 * over an alert's place, so lookups by item go through slotID(). Changes in the feed return
 * through feedChanged(), which removes banners whose notification is gone.
 */
#include "Banners/BannerController.h"
#include "CalendarKit/EventAlertID.h"
#include "Workspace/Workspace.h"

#include "AccessibilityKit/NotificationCenterDriving.h"
#include "Banners/BannerApps.h"
#include "Banners/BannerPanelHost.h"
#include "Banners/BannerWindow.h"
#include "Clock/Clock.h"
#include "Logging/Log.h"
#include "NotificationActions/NotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "PanelUI/Components/Card/CardController.h"
#include "Sounds/NotificationSounds.h"
#include "PanelUI/Preferences/PanelPreferences.h"

#include <QUuid>

#include <algorithm>
#include <cmath>

namespace {

const QLoggingCategory& bannerControllerLog()
{
    return Log::category(QStringLiteral("Banners"));
}

}

BannerController::BannerController(NotificationFeed& feed, NotificationActionService& actionService,
                                   BannerEnvironment environment, QObject* parent)
    : QObject(parent), m_feed(feed), m_actionService(actionService), m_environment(std::move(environment))
{
    // Only empty fields are filled in, so a caller can replace the real services one by one.
    // makeInterceptor gets no default: without it, no system banners are caught.
    BannerEnvironment& env = m_environment;
    if (!env.preferences)
        env.preferences = &PanelPreferences::shared();
    if (!env.timeline)
        env.timeline = &Timeline::system();
    if (!env.clock)
        env.clock = &Clock::system();
    if (!env.sounds)
        env.sounds = &NotificationSounds::shared();
    // The default factory copies the preferences pointer, so this has to follow the step that
    // fills it in.
    if (!env.makeSurface) {
        NotificationActionService* service = &m_actionService;
        PanelPreferences* preferences = env.preferences;
        env.makeSurface = [service, preferences](NotificationBannerQueue& queue) {
            return std::make_unique<BannerWindow>(queue, *service, *preferences);
        };
    }
    if (!env.hadPanelOpen)
        env.hadPanelOpen = [](Date date) { return NotificationCenterDriving::shared().hadPanelOpen(date); };
    if (env.applicationFolders.isEmpty())
        env.applicationFolders = BannerApps::defaultApplicationFolders();
    if (!env.openEventInCalendar)
        env.openEventInCalendar = [](const NotificationItem& item) { EventAlertID::openInCalendar(item, Workspace::shared()); };
    if (!env.makeUUID)
        env.makeUUID = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); };

    m_window = env.makeSurface(m_queue);
    connect(m_window.get(), &BannerSurface::openRequested, this, &BannerController::open);
    connect(m_window.get(), &BannerSurface::replyRequested, this, &BannerController::reply);
    // Three ways for a banner to go: dismissRequested also closes the notification itself,
    // closeRequested takes away only the banner, and actionCompleted clears up after an action
    // that has already dealt with the notification.
    connect(m_window.get(), &BannerSurface::dismissRequested, this,
            [this](const NotificationItem& item) { dismiss(item, true); });
    connect(m_window.get(), &BannerSurface::closeRequested, this, [this](const NotificationItem& item) { remove(item.id()); });
    connect(m_window.get(), &BannerSurface::actionCompleted, this,
            [this](const NotificationItem& item) { dismiss(item, false); });
    connect(m_window.get(), &BannerSurface::hoverChanged, this, &BannerController::hoverChanged);
    connect(m_window.get(), &BannerSurface::contentSizeChanged, this, &BannerController::contentSizeChanged);
}

BannerController::~BannerController()
{
    // Pending delays go first: none of them may run into a half-destroyed controller.
    m_dismissTasks.clear();
    m_attemptTasks.clear();
    m_hideTasks.clear();
    m_waitingCheck.reset();
    m_shrinkTask.reset();
}

void BannerController::start()
{
    // A second call would double the connections.
    if (m_started)
        return;
    m_started = true;
    // Made before observeEnabled(), whose first applyEnabled() switches it on or off.
    if (m_environment.makeInterceptor)
        m_interceptor = m_environment.makeInterceptor([this](const QList<SystemBanner>& banners) { handle(banners); });
    observeEnabled();
    // However many times the feed changes before the event loop runs, one feedChanged() follows:
    // the first signal sets the flag and queues the call, the next ones return. Queuing also keeps
    // banners from being removed in the middle of the feed's own signal.
    connect(&m_feed, &NotificationFeed::itemsChanged, this, [this] {
        if (m_feedRunQueued)
            return;
        m_feedRunQueued = true;
        QMetaObject::invokeMethod(this, [this] { feedChanged(); }, Qt::QueuedConnection);
    });
    connect(m_window.get(), &BannerSurface::screensChanged, this, &BannerController::screensChanged);
}

// Own banners are on while the preference is on and the feed shows live notifications
// (database readable, no sample data).
bool BannerController::isEnabledNow() const
{
    return m_environment.preferences->showsKestovanBanners() && m_feed.showsLiveNotifications();
}

void BannerController::observeEnabled()
{
    const auto rerun = [this] {
        if (m_enableRunQueued)
            return;
        m_enableRunQueued = true;
        QMetaObject::invokeMethod(this, [this] { applyEnabled(); }, Qt::QueuedConnection);
    };
    connect(m_environment.preferences, &PanelPreferences::showsKestovanBannersChanged, this, rerun);
    connect(&m_feed, &NotificationFeed::showsLiveNotificationsChanged, this, rerun);
    // The signals report only changes, so the state at the start is applied directly.
    applyEnabled();
}

void BannerController::applyEnabled()
{
    // Cleared before the work, so a change arriving during it queues another run.
    m_enableRunQueued = false;
    const bool enabled = isEnabledNow();
    // Logs a change of state only; with no interceptor there is no earlier state to compare, so
    // each run logs.
    if (!m_interceptor || m_interceptor->isEnabled() != enabled)
        qCInfo(bannerControllerLog(), "Kestovan banners %s", enabled ? "on" : "off");
    if (m_interceptor)
        m_interceptor->setEnabled(enabled);
    if (enabled)
        return;
    // The ids are copied and the map emptied before the feed is called, so the loop does not
    // depend on a map that could change under it.
    const QList<QString> waiting = m_waitingAlerts.keys();
    m_waitingAlerts.clear();
    for (const QString& id : waiting)
        m_feed.removeWaitingAlert(id);
    // Event alerts stay up: they have a preference of their own, tested in showEventAlert().
    removeAll(true);
    if (m_interceptor)
        m_interceptor->restoreStrandedWindows();
}

void BannerController::feedChanged()
{
    m_feedRunQueued = false;
    forgetShownIDsNoLongerListed();
    // Goes over a copy, because remove() changes the queue's entries during the loop.
    for (const NotificationBannerQueue::Entry& entry : QList(m_queue.entries())) {
        if (m_feed.isInNotificationCenter(entry.item))
            continue;
        // A provisional banner waits for its row; it is not in the feed yet.
        if (entry.item.source() == NotificationSource::database || isEventAlert(entry.item))
            remove(entry.id);
    }
    showNotificationsMissedWhileDriving();
}

void BannerController::forgetShownIDsNoLongerListed()
{
    // A shown id is only ever looked up among the listed notifications: those of rows gone
    // from the feed would otherwise stay for the life of the process, a burst's thousands
    // with them.
    QSet<QString> listed;
    for (const NotificationItem& item : m_feed.items()) {
        if (m_shownIDs.contains(item.id()))
            listed.insert(item.id());
    }
    // The new set holds only ids already in m_shownIDs, so equal sizes mean nothing has gone. With
    // a, b and c shown and only b still listed, the sizes are 1 and 3, and b alone is kept.
    if (listed.size() != m_shownIDs.size())
        m_shownIDs.swap(listed);
    if (m_uncertainIDs.isEmpty())
        return;
    QSet<QString> stillListed;
    for (const NotificationItem& item : m_feed.items())
        if (m_uncertainIDs.contains(item.id()))
            stillListed.insert(item.id());
    m_uncertainIDs.swap(stillListed);
}

void BannerController::screensChanged()
{
    // A hidden window can wait, as show() positions it before bringing it up.
    if (!m_window->isVisible())
        return;
    qCInfo(bannerControllerLog(), "displays changed; banners back in their corner");
    positionWindow();
    // The window may have moved away from a resting pointer. Ending the hover here starts the
    // banners' time again.
    if (m_isHovered && !m_window->containsPointer())
        hoverChanged(false);
}

// The window's right edge meets the right edge of the main screen's available area, its
// top lies 4 pt below the menu bar, and it is as tall as the banner stack.
void BannerController::positionWindow()
{
    const std::optional<QRect> available = m_window->mainScreenAvailableFrame();
    if (!available)
        return;
    // Rounded up so that no part of the stack is cut off: 80.2 gives 81. An empty stack still gets
    // a height of 1.
    const int height = std::max(1, int(std::ceil(m_contentSize.height())));
    // Uses x plus width because QRect::right() is one less: for x 0 and width 1440 it gives 1439.
    m_window->setFrame(QRect(available->x() + available->width() - windowWidth, available->y() + gapBelowMenuBar,
                             windowWidth, height));
}

void BannerController::contentSizeChanged(const QSizeF& size)
{
    // A shrink still waiting was meant for an older size. The new size is kept even while the
    // window is hidden, for positionWindow() to use later.
    m_shrinkTask.reset();
    m_contentSize = size;
    if (!m_window->isVisible())
        return;
    // A removed banner finishes sliding out before the window shrinks under it.
    if (m_window->frame().height() > std::max(1, int(std::ceil(size.height())))) {
        m_shrinkTask = m_environment.timeline->after(hideDelay, [this] {
            if (m_window->isVisible())
                positionWindow();
        });
        return;
    }
    // Growth is applied at once, so a new banner is not cut off.
    positionWindow();
}

// Ends in one of three ways: no banner while the panel is visible, the slot of an event alert
// taken over, or a new entry. Only a new entry that is not persistent gets a dismissal timer here.
void BannerController::show(const NotificationItem& item, bool isPersistent, const std::optional<SystemBanner>& appleBanner)
{
    m_shownIDs.insert(item.id());
    // The panel already shows it; it never becomes a banner later.
    if (m_center && m_center->isPanelVisible())
        return;

    // Example: alert a is showing and Calendar notification n arrives with the same title. n moves
    // into slot a, and its system banner is stored under a, not n.
    if (const std::optional<QString> slot = eventAlertSlot(item)) {
        // The alert being replaced also leaves the feed, so the event is not listed twice.
        for (const NotificationBannerQueue::Entry& entry : m_queue.entries())
            if (entry.id == *slot && isEventAlert(entry.item))
                m_feed.removeWaitingAlert(entry.item.id());
        m_queue.replace(*slot, item);
        if (appleBanner)
            m_appleBanners.insert(*slot, *appleBanner);
        else
            m_appleBanners.remove(*slot);
        return;
    }

    m_queue.insert(NotificationBannerQueue::Entry(item, isPersistent));
    // Without a system banner, one stored earlier under this id is dropped, so a later press
    // cannot reach an outdated one.
    if (appleBanner)
        m_appleBanners.insert(item.id(), *appleBanner);
    else
        m_appleBanners.remove(item.id());
    if (!m_window->isVisible()) {
        // Placed first so that it does not come up at an old position, then again once visible,
        // with the size known by then.
        positionWindow();
        m_window->orderFront();
        positionWindow();
    }
    if (!isPersistent)
        scheduleDismissal(item.id());
}

// The banner of one of the program's own event alerts that a Calendar notification with
// the same title takes over.
std::optional<QString> BannerController::eventAlertSlot(const NotificationItem& item) const
{
    // An alert does not take over another alert, so two with the same title keep a banner each.
    if (!item.isCalendar() || isEventAlert(item))
        return std::nullopt;
    for (const NotificationBannerQueue::Entry& entry : m_queue.entries())
        if (isEventAlert(entry.item) && entry.item.title() == item.title())
            return entry.id;
    return std::nullopt;
}

void BannerController::scheduleDismissal(const QString& id, std::optional<double> deadline)
{
    Timeline& timeline = *m_environment.timeline;
    // The deadline is a point on the timeline, not a length. One already past gives no wait: due
    // 10 at time 12 becomes 0, not -2. Inserting under the same id replaces the earlier timer.
    const double due = deadline.value_or(timeline.now() + autoDismissDelay);
    m_dismissTasks.insert(id, timeline.after(std::max(0.0, due - timeline.now()), [this, id] { dismissalDue(id); }));
}

// A banner whose time is up stays while the pointer rests on it, looked at again every
// second.
void BannerController::dismissalDue(const QString& id)
{
    // The flag alone is not enough, since a window can vanish or move without the pointer leaving
    // it; the pointer's real place is checked too.
    if (m_isHovered && m_window->isVisible() && m_window->containsPointer()) {
        m_dismissTasks.insert(id, m_environment.timeline->after(hoverRecheckInterval, [this, id] { dismissalDue(id); }));
        return;
    }
    m_isHovered = false;
    remove(id);
}

void BannerController::hoverChanged(bool isHovered)
{
    m_isHovered = isHovered;
    if (isHovered)
        return;
    // Each banner gets the full delay again, even one with a second left. Entering stops no timer;
    // dismissalDue() is what holds the banner then.
    for (const NotificationBannerQueue::Entry& entry : m_queue.entries())
        if (!entry.isPersistent)
            scheduleDismissal(entry.id);
}

void BannerController::remove(const QString& id)
{
    // An id the queue does not know stands for itself, so anything stored under it is still
    // cleared.
    const QString slot = m_queue.slotID(id).value_or(id);
    m_appleBanners.remove(slot);
    // Taking the task out cancels it, also when it is the one running now.
    const std::shared_ptr<Timeline::Pending> task = m_dismissTasks.take(slot);
    m_queue.remove(slot);
    if (m_queue.isEmpty())
        scheduleHideIfEmpty();
}

void BannerController::scheduleHideIfEmpty()
{
    // Finished tasks are dropped here, or the list would grow with each emptied queue.
    m_hideTasks.removeIf([](const std::shared_ptr<Timeline::Pending>& task) { return task->isDone(); });
    // The queue is tested again when the delay is over: a banner shown in the meantime keeps the
    // window up.
    m_hideTasks.append(m_environment.timeline->after(hideDelay, [this] {
        if (m_queue.isEmpty())
            m_window->orderOut();
    }));
}

void BannerController::removeAll(bool keepingEventAlerts)
{
    if (keepingEventAlerts) {
        for (const NotificationBannerQueue::Entry& entry : QList(m_queue.entries()))
            if (!isEventAlert(entry.item))
                remove(entry.id);
        return;
    }
    // Clears everything without going through remove(), so the window goes at once instead of
    // after hideDelay.
    m_dismissTasks.clear();
    m_appleBanners.clear();
    m_queue.removeAll();
    m_window->orderOut();
}

std::optional<SystemBanner> BannerController::appleBanner(const NotificationItem& item) const
{
    const std::optional<QString> slot = m_queue.slotID(item.id());
    if (!slot)
        return std::nullopt;
    const auto found = m_appleBanners.constFind(*slot);
    if (found == m_appleBanners.constEnd())
        return std::nullopt;
    return *found;
}

// With nothing returned, open() and dismiss() turn to m_actionService, which works on the
// notification itself and so cannot hit the wrong banner.
std::optional<SystemBanner> BannerController::certainAppleBanner(const NotificationItem& item) const
{
    if (m_uncertainIDs.contains(item.id())) {
        qCInfo(bannerControllerLog(), "the system's banner may show another notification like this one; acting on the notification instead");
        return std::nullopt;
    }
    return appleBanner(item);
}

void BannerController::open(const NotificationItem& item)
{
    if (isEventAlert(item)) {
        remove(item.id());
        m_feed.hide({ item });
        m_environment.openEventInCalendar(item);
        return;
    }
    // A notification that can be answered opens its reply instead of its app.
    if (item.replyCapability().canReply()) {
        reply(item);
        return;
    }
    // Fetched before remove(), which deletes the stored banner this reads.
    const std::optional<SystemBanner> banner = certainAppleBanner(item);
    remove(item.id());
    // Pressing the system's own banner lets the system open the notification its way.
    if (banner && m_interceptor && m_interceptor->open(*banner))
        return;
    m_actionService.open(item);
}

void BannerController::reply(const NotificationItem& item)
{
    remove(item.id());
    // An item from this source was read off a banner and may have no row in the feed yet, so its
    // id is remembered and the panel is told it is provisional.
    const bool isProvisional = item.source() == NotificationSource::accessibility;
    if (isProvisional)
        m_pendingReplies.insert(item.id());
    if (m_center)
        m_center->showReply(item, isProvisional);
}

void BannerController::dismiss(const NotificationItem& item, bool closingInNotificationCenter)
{
    if (isEventAlert(item)) {
        remove(item.id());
        if (closingInNotificationCenter)
            m_feed.hide({ item });
        return;
    }
    // As in open(), the stored banner has to be read before remove() deletes it.
    const std::optional<SystemBanner> banner = certainAppleBanner(item);
    remove(item.id());
    // Without closing, one of the card's own actions already handled the notification.
    if (!closingInNotificationCenter)
        return;
    // Hidden in the feed first, whichever way the closing then goes. If the interceptor cannot
    // close the system's banner, the action service dismisses the notification.
    m_feed.hide({ item });
    if (banner && m_interceptor && m_interceptor->close(*banner))
        return;
    m_actionService.dismiss({ item });
}

void BannerController::showEventAlert(const NotificationItem& item, bool playsSound)
{
    if (!m_environment.preferences->showsEventAlerts())
        return;
    // The system's own notification of the event is already on screen.
    for (const NotificationBannerQueue::Entry& entry : m_queue.entries())
        if (entry.item.isCalendar() && !isEventAlert(entry.item) && entry.item.title() == item.title())
            return;
    // Comes before the panel test: with the panel open, the alert is listed there and neither
    // sound nor banner follows.
    m_feed.showWaitingAlert(item);
    if (m_center && m_center->isPanelVisible())
        return;
    if (playsSound)
        m_environment.sounds->playAlertSound();
    // Persistent, so it gets no dismissal timer, and without a system banner, as the program
    // raised it itself.
    show(item, true, std::nullopt);
}

bool BannerController::isEventAlert(const NotificationItem& item)
{
    return EventAlertID::isEventAlert(item);
}

// Calendar time, as opposed to the timeline's seconds that the delays are counted in.
Date BannerController::now() const
{
    return m_environment.clock->now();
}
