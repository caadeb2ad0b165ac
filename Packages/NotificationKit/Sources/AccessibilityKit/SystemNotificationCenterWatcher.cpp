/*
 * Notices when the user opens the system's Notification Center panel, closes it and calls the
 * m_onOpen handler in its place. Schedule ticks, window-created notifications and a short burst
 * after a click in the menu bar all lead to checkForSystemPanel. That looks for the panel on a
 * pool thread and, back on this object's thread, hands a find to replace. m_isChecking and
 * m_isClosing keep lookups and replacements from overlapping, and a pause follows when the panel
 * will not close. Watching begins with start().
 */
#include "AccessibilityKit/SystemNotificationCenterWatcher.h"

#include "Accessibility/AccessibilityPlatform.h"
#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/NotificationCenterDriving.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "AccessibilityKit/SyntheticInput.h"
#include "Logging/Log.h"

#include <QCoro/QCoroTask>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QLoggingCategory& systemNotificationCenterWatcherLog()
{
    return Log::category(QStringLiteral("SystemNotificationCenterWatcher"));
}

const QString windowCreated = QStringLiteral("AXWindowCreated");

// The user's open panel, pushed off screen at once; its summary for the log. Nothing while the
// program drives the system panel itself, or when no panel shows its list in its window.
std::optional<QString> takeUsersPanel()
{
    if (NotificationCenterDriving::shared().isActive() || !AccessibilityPermission::isGranted())
        return std::nullopt;
    const auto ui = NotificationCenterUI::find();
    if (!ui || !ui->openPanel(true))
        return std::nullopt;
    const QString summary = ui->openPanelSummary();
    ui->moveOffScreen();
    return summary;
}

// Whether the panel (any panel, list shown or not) closed within `timeout` seconds.
QCoro::Task<bool> waitUntilClosed(double timeout)
{
    // Counts the delays only, not the time the lookups take. The panel is looked at before the
    // first delay and once more when the timeout is reached: with an interval of 0.1 and a timeout
    // of 0.25, the looks come at 0, 0.1, 0.2 and 0.3.
    for (double waited = 0;; waited += SystemNotificationCenterWatcher::closeCheckInterval) {
        const auto ui = NotificationCenterUI::find();
        if (!ui || !ui->openPanel(false))
            co_return true;
        if (waited >= timeout)
            co_return false;
        co_await AutomationDelay::wait(SystemNotificationCenterWatcher::closeCheckInterval);
    }
}

QString currentSummary()
{
    const auto ui = NotificationCenterUI::find();
    return ui ? ui->openPanelSummary() : QStringLiteral("closed");
}

}

SystemNotificationCenterWatcher::SystemNotificationCenterWatcher(std::function<void()> onOpen, Screens screens, const Clock& clock,
                                                                 QObject* parent)
    : QObject(parent)
    , m_onOpen(std::move(onOpen))
    , m_screens(std::move(screens))
    , m_clock(clock)
    , m_schedule(std::chrono::milliseconds(pollIntervalMs), std::chrono::milliseconds(fallbackPollIntervalMs), pollsAfterNotification,
                 [this] {
                     // Tried on each tick, so a permission granted later or a restarted
                     // Notification Center with a new process id is picked up without another
                     // start().
                     attachIfNeeded();
                     checkForSystemPanel(QStringLiteral("poll"));
                 })
    , m_alive(std::make_shared<bool>(true))
{
    // The default screens carry no visible frame, so isInMenuBar uses fallbackMenuBarHeight for
    // them.
    if (!m_screens)
        m_screens = [] {
            QList<Screen> screens;
            for (const QRectF& display : WindowServer::shared()->activeDisplayBounds())
                screens.append({ display, std::nullopt });
            return screens;
        };
}

SystemNotificationCenterWatcher::~SystemNotificationCenterWatcher()
{
    *m_alive = false;
    // The monitor is created in start(), so a watcher that was not started has none to switch off.
    if (m_clickMonitor)
        m_clickMonitor->setEnabled(false);
}

void SystemNotificationCenterWatcher::start()
{
    // A second start would connect the notification slot again, and each notification would then
    // be handled twice.
    if (m_schedule.isRunning())
        return;
    m_schedule.start();

    // Connected before attachIfNeeded below asks for notifications, so an early one is not lost.
    // The queued connection runs the slot on this object's thread, whichever thread posts.
    connect(AccessibilityPlatform::shared().get(), &AccessibilityPlatform::notificationPosted, this,
            [this](qint64 pid, const AXElementRef&, const QString& notification) {
                if (notification != windowCreated || m_observedPID != pid)
                    return;
                m_schedule.notice();
                checkForSystemPanel(QStringLiteral("notification"));
            },
            Qt::QueuedConnection);

    // A listening tap: it never swallows. It may run after this object is gone, and on the
    // thread that delivers the event, so it checks m_alive and hands over to the GUI thread.
    const std::weak_ptr<bool> alive = m_alive;
    QPointer<SystemNotificationCenterWatcher> self(this);
    m_clickMonitor = WindowServer::shared()->createMouseTap([alive, self](const InputEvent& event) {
        const auto flag = alive.lock();
        // Clicks carrying the program's marker are left out, so its own clicks on the menu bar
        // start no burst.
        if (flag && *flag && event.type == InputEvent::Type::leftMouseDown && !SyntheticInput::isSynthetic(&event))
            QMetaObject::invokeMethod(self, [self, event] {
                if (self)
                    self->onClickInMenuBarArea(event);
            }, Qt::QueuedConnection);
        return false;
    });

    attachIfNeeded();
    // Finds a panel that was already open when watching began.
    checkForSystemPanel(QStringLiteral("poll"));
}

void SystemNotificationCenterWatcher::onClickInMenuBarArea(const InputEvent& event)
{
    if (isInMenuBar(event.location, m_screens()))
        expectPanel();
}

bool SystemNotificationCenterWatcher::isInMenuBar(QPointF point, const QList<Screen>& screens)
{
    for (const Screen& screen : screens) {
        const QRectF& frame = screen.frame;
        // The bar is as high as the gap above the visible frame: with the frame's top at 0 and the
        // visible top at 37, a click at y = 30 counts and one at y = 40 does not. With no gap or
        // no visible frame the fallback height applies.
        const double visibleGap = screen.visibleFrame ? screen.visibleFrame->top() - frame.top() : 0;
        const double barHeight = visibleGap > 0 ? visibleGap : fallbackMenuBarHeight;
        if (point.x() >= frame.left() && point.x() <= frame.right() && point.y() >= frame.top() && point.y() <= frame.top() + barHeight)
            return true;
    }
    return false;
}

void SystemNotificationCenterWatcher::expectPanel()
{
    if (!m_burst) {
        m_burst = new QTimer(this);
        m_burst->setInterval(burstIntervalMs);
        connect(m_burst, &QTimer::timeout, this, [this] {
            if (m_burstChecksLeft <= 0) {
                m_burst->stop();
                return;
            }
            --m_burstChecksLeft;
            checkForSystemPanel(QStringLiteral("burst"));
        });
    }
    // A further click during a burst refills the count and restarts the timer; it does not add a
    // second burst. The first look comes one interval after the click, which gives the panel time
    // to appear.
    m_burstChecksLeft = burstChecks;
    m_burst->start();
}

void SystemNotificationCenterWatcher::attachIfNeeded()
{
    if (!AccessibilityPermission::isGranted())
        return;
    const auto pid = NotificationCenterUI::processIdentifier();
    // The last id is kept while the process is not running; a different id later means a new
    // process that must be observed afresh.
    if (!pid || m_observedPID == pid)
        return;
    // Set before trying, so a failed attach is not retried for the same process.
    m_observedPID = pid;
    const bool observed = AccessibilityPlatform::shared()->observe(*pid, windowCreated);
    m_schedule.setPollingOnly(!observed);
    if (!observed)
        qCInfo(systemNotificationCenterWatcherLog) << "window notifications unavailable, polling only";
}

bool SystemNotificationCenterWatcher::isBackedOff() const
{
    return m_clock.now().secondsSinceReferenceDate < m_backOffUntil.secondsSinceReferenceDate;
}

void SystemNotificationCenterWatcher::checkForSystemPanel(const QString& source)
{
    if (m_isChecking)
        return; // the check in flight answers for this one too
    // These cases still emit checked(false), so a listener gets an answer although no lookup ran.
    if (m_isClosing || isBackedOff() || NotificationCenterDriving::shared().isActive() || !AccessibilityPermission::isGranted()) {
        emit checked(false);
        return;
    }
    // Without a window the Notification Center shows no panel: one read of its window list
    // here answers, instead of a round trip through the thread pool (the common fallback look).
    const auto ui = NotificationCenterUI::find();
    if (!ui || ui->app.windows().isEmpty()) {
        emit checked(false);
        return;
    }
    // The pool thread runs takeUsersPanel, which touches no member, so this flag needs no lock.
    // The finished handler clears it whatever the outcome.
    m_isChecking = true;
    auto* watcher = new QFutureWatcher<std::optional<QString>>(this);
    connect(watcher, &QFutureWatcher<std::optional<QString>>::finished, this, [this, watcher, source] {
        watcher->deleteLater();
        m_isChecking = false;
        const std::optional<QString> summary = watcher->result();
        // The driver may have begun while the lookup ran: then the panel is the program's own.
        if (!summary || NotificationCenterDriving::shared().isActive()) {
            emit checked(false);
            return;
        }
        // Set before replace() starts, because the panel stays open for a while and later checks
        // would otherwise take it again.
        m_isClosing = true;
        m_schedule.settle();
        qCInfo(systemNotificationCenterWatcherLog).noquote() << QStringLiteral("Apple's Notification Center opened by the user (%1), replacing it: %2").arg(source, *summary);
        emit checked(true);
        replace();
    });
    // Set after the finished signal is connected, so that a lookup that ends at once is not
    // missed.
    watcher->setFuture(QtConcurrent::run(takeUsersPanel));
}

void SystemNotificationCenterWatcher::replace()
{
    QPointer<SystemNotificationCenterWatcher> self(this);
    // The pointer is passed as a parameter and not captured: a coroutine keeps its parameters in
    // its own frame, while captures would die with this local lambda when replace() returns. The
    // watcher may be deleted during any wait, so self is tested after a co_await before its
    // members are used.
    auto task = [](QPointer<SystemNotificationCenterWatcher> self) -> QCoro::Task<> {
        co_await NotificationCenterToggle::toggle();
        if (!self)
            co_return;
        // Called before the system panel is known to be closed, so the user need not wait out the
        // close checks.
        if (self->m_onOpen)
            self->m_onOpen();
        if (!co_await waitUntilClosed(firstCloseWait)) {
            qCCritical(systemNotificationCenterWatcherLog) << "Apple's panel still open, clicking the clock again";
            co_await NotificationCenterToggle::toggle();
            // The second toggle is the last try. If it fails too, isBackedOff() turns checks away
            // for backOffSeconds, which stops an endless round of clicks.
            if (!co_await waitUntilClosed(secondCloseWait) && self) {
                self->m_backOffUntil = Date { self->m_clock.now().secondsSinceReferenceDate + backOffSeconds };
                qCCritical(systemNotificationCenterWatcherLog).noquote() << "Apple's panel still open after two clicks on the clock, pausing:" << currentSummary();
            }
        }
        // m_isClosing stays set through this wait, so checks made while things settle do not start
        // another replacement. After a failed close it is cleared as well, and the pause alone
        // holds checks back.
        co_await AutomationDelay::wait(settleTime);
        if (!self)
            co_return;
        self->m_isClosing = false;
        emit self->replacementFinished();
    };
    QCoro::connect(task(self), this, [] {});
}
