#include "AccessibilityKit/SystemBannerInterceptor.h"

#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/BannerCloser.h"
#include "AccessibilityKit/NotificationBannerMatcher.h"
#include "AccessibilityKit/NotificationCenterDriving.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "AccessibilityKit/VisibleText.h"
#include "Logging/Log.h"

namespace {

const QLoggingCategory& systemBannerInterceptorLog()
{
    return Log::category(QStringLiteral("SystemBannerInterceptor"));
}

// The window notifications after which banners may have come, moved or gone.
const QStringList observedNotifications { QStringLiteral("AXWindowCreated"), QStringLiteral("AXWindowMoved"),
                                          QStringLiteral("AXCreated"), QStringLiteral("AXLayoutChanged"),
                                          QStringLiteral("AXUIElementDestroyed") };

bool intersectsAny(const QRectF& frame, const QList<QRectF>& displays)
{
    return std::any_of(displays.cbegin(), displays.cend(), [&](const QRectF& display) { return display.intersects(frame); });
}

// The display at the origin of the global space, else the first.
QPointF mainDisplayOrigin(const QList<QRectF>& displays)
{
    for (const QRectF& display : displays)
        if (display.topLeft() == QPointF(0, 0))
            return display.topLeft();
    return displays.isEmpty() ? QPointF(0, 0) : displays.first().topLeft();
}

// The Notification Center when it can be acted on: permission granted and the process running.
std::optional<NotificationCenterUI> reachableNotificationCenter()
{
    if (!AccessibilityPermission::isGranted())
        return std::nullopt;
    return NotificationCenterUI::find();
}

QList<AXElement> incomingBanners(const AXElement& window)
{
    return window.descendants(SystemBannerInterceptor::bannerSearchDepth, SystemBanner::isIncoming);
}

}

SystemBannerInterceptor::SystemBannerInterceptor(Handler onBanners, const Clock& clock,
                                                 const NotificationCenterDriving* driving, QObject* parent)
    : QObject(parent)
    , m_onBanners(std::move(onBanners))
    , m_clock(clock)
    , m_driving(driving ? driving : &NotificationCenterDriving::shared())
    , m_schedule(std::chrono::milliseconds(scanIntervalMs), std::chrono::milliseconds(fallbackScanIntervalMs), denseScans,
                 [this] {
                     attachIfNeeded();
                     scan();
                 })
{
}

SystemBannerInterceptor::~SystemBannerInterceptor()
{
    detach();
}

void SystemBannerInterceptor::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        if (!m_schedule.isRunning())
            start();
    } else {
        stop();
    }
}

void SystemBannerInterceptor::start()
{
    m_schedule.start();
    attachIfNeeded();
    scan();
}

void SystemBannerInterceptor::stop()
{
    m_schedule.stop();
    detach();
    m_reported.clear();
    restoreAppleBanners();
    restoreStrandedWindows();
}

void SystemBannerInterceptor::attachIfNeeded()
{
    if (!AccessibilityPermission::isGranted())
        return;
    const std::optional<qint64> pid = NotificationCenterUI::processIdentifier();
    const std::shared_ptr<AccessibilityPlatform> platform = AccessibilityPlatform::shared();
    if (!pid || (m_observedPID == pid && m_observedPlatform == platform))
        return;
    detach();
    // Remembered before anything can fail, so a failed attach is not retried for this process.
    m_observedPID = pid;
    m_observedPlatform = platform;
    bool registered = false;
    for (const QString& notification : observedNotifications)
        registered = platform->observe(*pid, notification) || registered;
    m_schedule.setPollingOnly(!registered);
    if (!registered) {
        qCInfo(systemBannerInterceptorLog) << "Notification Center notifications unavailable, polling only";
        return;
    }
    const qint64 observed = *pid;
    // Posted on the thread that caused the change; one scan follows on this thread for a burst
    // of notifications.
    m_observation = connect(platform.get(), &AccessibilityPlatform::notificationPosted, this,
                            [this, observed](qint64 sender, const AXElementRef&, const QString&) {
                                if (sender == observed)
                                    queueScan();
                            },
                            Qt::DirectConnection);
}

void SystemBannerInterceptor::detach()
{
    if (m_observation)
        disconnect(m_observation);
    m_observation = {};
    m_observedPID.reset();
    m_observedPlatform.reset();
}

// May run on any thread.
void SystemBannerInterceptor::queueScan()
{
    if (m_scanQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(this, [this] {
        m_scanQueued = false;
        if (!m_enabled)
            return;
        m_schedule.notice();
        scan();
    }, Qt::QueuedConnection);
}

void SystemBannerInterceptor::scan()
{
    if (!scanForBanners())
        m_schedule.settle();
}

bool SystemBannerInterceptor::scanForBanners()
{
    if (!m_enabled || !AccessibilityPermission::isGranted())
        return false;
    // What shows now is caught once the program has let go of the Notification Center.
    if (m_driving->isActive())
        return true;
    const std::optional<NotificationCenterUI> nc = NotificationCenterUI::find();
    if (!nc)
        return false;

    struct Window {
        AXElement window;
        QList<AXElement> banners;
    };
    QList<Window> windows;
    for (const AXElement& window : nc->app.windows())
        if (QList<AXElement> banners = incomingBanners(window); !banners.isEmpty())
            windows.append({ window, banners });
    if (windows.isEmpty())
        return false;
    // The open panel and its list are the user's, not banners; banners that show once it
    // closes are still to be caught.
    if (nc->openPanel(false))
        return true;
    if (std::any_of(windows.cbegin(), windows.cend(), [](const Window& w) { return w.banners.size() >= listBannerCount; }))
        return false;

    const Date now = m_clock.now();
    const QList<QRectF> displays = NotificationCenterUI::activeDisplayBounds();
    bool somethingLeft = false;
    for (const Window& window : std::as_const(windows)) {
        QList<SystemBanner> caught;
        bool readable = true;
        for (const AXElement& element : window.banners) {
            const SystemBanner banner = SystemBanner::read(element);
            if (banner.text.isEmpty()) {
                readable = false;
                continue;
            }
            const auto seen = std::find_if(m_reported.begin(), m_reported.end(), [&](const Reported& entry) {
                return entry.text == banner.text && entry.element == element;
            });
            if (seen == m_reported.end()) {
                caught.append(banner);
                m_reported.append({ element, banner.text, now });
            } else {
                seen->lastSeen = now;
            }
        }
        // A window is moved away only once everything in it was read; one already off screen stays.
        if (const auto frame = window.window.frame(); frame && intersectsAny(*frame, displays))
            somethingLeft = !(readable && hide(window.window, *frame, displays)) || somethingLeft;
        if (!caught.isEmpty()) {
            qCInfo(systemBannerInterceptorLog, "caught %lld Apple banner(s)", qint64(caught.size()));
            if (m_onBanners)
                m_onBanners(caught);
        }
    }
    const double oldest = now.secondsSinceReferenceDate - reportedMemorySeconds;
    m_reported.removeIf([&](const Reported& entry) { return entry.lastSeen.secondsSinceReferenceDate <= oldest; });
    return somethingLeft;
}

bool SystemBannerInterceptor::hide(const AXElement& window, const QRectF& frame, const QList<QRectF>& displays)
{
    if (!window.setPosition(NotificationCenterUI::offScreenOrigin(frame, displays)))
        return false;
    m_hiddenWindow = HiddenWindow { window, frame.topLeft() };
    return true;
}

void SystemBannerInterceptor::restoreAppleBanners()
{
    if (!m_hiddenWindow)
        return;
    m_hiddenWindow->window.setPosition(m_hiddenWindow->origin);
    m_hiddenWindow.reset();
}

void SystemBannerInterceptor::restoreStrandedWindows()
{
    if (m_enabled)
        return;
    const std::optional<NotificationCenterUI> nc = reachableNotificationCenter();
    if (!nc || nc->openPanel(false))
        return;
    const QList<QRectF> displays = NotificationCenterUI::activeDisplayBounds();
    const QPointF origin = mainDisplayOrigin(displays);
    for (const AXElement& window : nc->app.windows()) {
        const auto frame = window.frame();
        if (!frame || (!displays.isEmpty() && intersectsAny(*frame, displays)))
            continue;
        if (window.setPosition(origin))
            qCInfo(systemBannerInterceptorLog) << "put Apple's hidden banner window back on screen";
    }
    m_hiddenWindow.reset();
}

std::optional<AXElement> SystemBannerInterceptor::appleElement(const SystemBanner& banner) const
{
    const std::optional<NotificationCenterUI> nc = reachableNotificationCenter();
    if (!nc || nc->openPanel(false))
        return std::nullopt;
    const QString bodyKey = VisibleText::prefix(banner.body.value_or(QString()), NotificationBannerMatcher::bodyKeyLength);
    const auto showsBanner = [&](const AXElement& element) {
        const QString visible = NotificationBannerMatcher::visibleText(element);
        return visible.contains(banner.title) && (bodyKey.isEmpty() || visible.contains(bodyKey));
    };
    // The element it was caught from, while it still shows it: of two banners with the same
    // words, the one the user acted on.
    if (banner.element && SystemBanner::isIncoming(*banner.element) && showsBanner(*banner.element))
        return banner.element;
    // Else the one banner on screen with the same lines: a banner that only shares its title
    // and the start of its body shows another notification, and of two alike neither is
    // known to be this one.
    std::optional<AXElement> found;
    for (const AXElement& window : nc->app.windows())
        for (const AXElement& element : incomingBanners(window)) {
            if (!showsBanner(element) || !SystemBanner::read(element).hasSameLines(banner))
                continue;
            if (found) {
                qCInfo(systemBannerInterceptorLog) << "Apple banners that cannot be told apart; none is acted on";
                return std::nullopt;
            }
            found = element;
        }
    return found;
}

bool SystemBannerInterceptor::open(const SystemBanner& banner)
{
    const std::optional<AXElement> element = appleElement(banner);
    return element && element->perform(NotificationCenterSurface::pressAction);
}

bool SystemBannerInterceptor::close(const SystemBanner& banner)
{
    const std::optional<AXElement> element = appleElement(banner);
    if (!element)
        return false;
    // A stack holds more than this banner; closing it would close them all.
    if (banner.isStack || element->subrole() == NotificationCenterSurface::alertStackSubrole)
        return false;
    return BannerCloser::close(*element);
}

bool SystemBannerInterceptor::isWaiting(const SystemBanner& banner)
{
    const std::optional<NotificationCenterUI> nc = reachableNotificationCenter();
    if (!nc || nc->openPanel(false))
        return true; // cannot tell
    return appleElement(banner).has_value();
}
