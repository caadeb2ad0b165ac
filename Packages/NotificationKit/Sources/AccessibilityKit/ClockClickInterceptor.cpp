/*
 * Keeps an event tap and the clock's last known frame up to date, and decides for each mouse event
 * whether it is swallowed. Every tick makes sure the tap exists and is enabled, starts a frame
 * lookup on a worker thread and arms the single-shot timer again. The lookup's result comes back
 * through the event loop, so the filter only reads a stored rectangle and never waits for a
 * search.
 */
#include "AccessibilityKit/ClockClickInterceptor.h"

#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/MenuBarClock.h"
#include "AccessibilityKit/SyntheticInput.h"
#include "Logging/Log.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QLoggingCategory& clockClickInterceptorLog()
{
    return Log::category(QStringLiteral("ClockClickInterceptor"));
}

bool contains(const QRectF& rect, QPointF point)
{
    // The right and bottom edges are outside, unlike in QRectF::contains(): a frame from x 100
    // with width 50 takes 100 but not 150.
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

}

ClockClickInterceptor::ClockClickInterceptor(std::function<void()> onClick, QObject* parent)
    : QObject(parent)
    , m_onClick(std::move(onClick))
    , m_alive(std::make_shared<bool>(true))
{
}

ClockClickInterceptor::~ClockClickInterceptor()
{
    *m_alive = false;
    if (m_tap)
        m_tap->setEnabled(false);
}

void ClockClickInterceptor::start()
{
    // The timer doubles as the mark of having started: a second start() does nothing, and
    // displaysChanged() is ignored before the first.
    if (m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ClockClickInterceptor::tick);
    tick();
}

void ClockClickInterceptor::tick()
{
    installTapIfNeeded();
    // Only one lookup runs at a time; a tick that comes while one is under way just arms the
    // timer.
    if (AccessibilityPermission::isGranted() && !m_isRefreshing)
        refreshClockFrame();
    armTimer();
}

void ClockClickInterceptor::displaysChanged()
{
    if (m_timer)
        tick();
}

std::chrono::milliseconds ClockClickInterceptor::nextTickDelay(bool settled, qint64 msecsSinceEpoch)
{
    if (!settled)
        return std::chrono::milliseconds(refreshIntervalMs);
    constexpr qint64 minute = 60'000;
    // The second modulo keeps the value in 0 to 59999 for times before the epoch as well. At
    // 125000 ms it is 5000, so the delay is 60000 - 5000 + 1000 = 56000 ms.
    const qint64 intoMinute = ((msecsSinceEpoch % minute) + minute) % minute;
    return std::chrono::milliseconds(minute - intoMinute + pastMinuteTurnMs);
}

std::optional<std::chrono::milliseconds> ClockClickInterceptor::armedDelay() const
{
    if (!m_timer || !m_timer->isActive())
        return std::nullopt;
    // This is the whole interval, not the time left of it.
    return m_timer->intervalAsDuration();
}

void ClockClickInterceptor::armTimer()
{
    if (m_timer)
        m_timer->start(nextTickDelay(m_tap && m_clockFrame, QDateTime::currentMSecsSinceEpoch()));
}

void ClockClickInterceptor::installTapIfNeeded()
{
    if (m_tap) {
        // An existing tap is kept and merely switched on again if it was disabled.
        if (!m_tap->isEnabled())
            m_tap->setEnabled(true);
        return;
    }
    if (!AccessibilityPermission::isGranted())
        return;
    // The filter may run after this object is gone (the tap is shared with the window
    // server), so it checks m_alive first; it runs on the thread that delivers the event,
    // which for real input is the GUI thread.
    const std::weak_ptr<bool> alive = m_alive;
    QPointer<ClockClickInterceptor> self(this);
    m_tap = WindowServer::shared()->createMouseTap([alive, self](const InputEvent& event) {
        const auto flag = alive.lock();
        return flag && *flag && self && self->shouldSwallow(event);
    });
    if (!m_tap)
        qCCritical(clockClickInterceptorLog) << "could not create the event tap";
}

void ClockClickInterceptor::refreshClockFrame()
{
    m_isRefreshing = true;
    auto* watcher = new QFutureWatcher<std::optional<QRectF>>(this);
    // Connected before setFuture() so that a lookup which ends at once is not missed. With `this`
    // as context, the handler is not called once the object is destroyed.
    connect(watcher, &QFutureWatcher<std::optional<QRectF>>::finished, this, [this, watcher] {
        m_isRefreshing = false;
        // Taken before the new frame is stored; only the change from unsettled to settled arms the
        // timer anew.
        const bool wasSettled = m_tap && m_clockFrame;
        if (const auto frame = watcher->result())
            m_clockFrame = frame; // when nothing is found the last frame stays
        if (!wasSettled && m_tap && m_clockFrame)
            armTimer(); // found: the next look is due at the minute turn, not in 2 s
        watcher->deleteLater();
        emit clockFrameRefreshed();
    });
    // The worker captures nothing, so it touches no member of this object.
    watcher->setFuture(QtConcurrent::run([]() -> std::optional<QRectF> {
        const auto clock = MenuBarClock::findInAnyHost();
        return clock ? clock->frame() : std::nullopt;
    }));
}

bool ClockClickInterceptor::shouldSwallow(const InputEvent& event)
{
    switch (event.type) {
    // These events report that the tap was switched off; without enabling it here, clicks would
    // pass until the next tick.
    case InputEvent::Type::tapDisabledByTimeout:
    case InputEvent::Type::tapDisabledByUserInput:
        if (m_tap)
            m_tap->setEnabled(true);
        return false;
    case InputEvent::Type::leftMouseDown:
        if (SyntheticInput::isSynthetic(&event) || (event.flags & InputEvent::anyModifierFlags) || !m_clockFrame)
            return false;
        if (contains(*m_clockFrame, event.location)) {
            // Remembered so that the matching mouse-up is swallowed too, wherever the button is
            // released. Otherwise other programs would receive a release without its press.
            m_isSwallowingClick = true;
            if (m_onClick)
                m_onClick();
            return true;
        }
        return false;
    case InputEvent::Type::leftMouseUp:
        if (m_isSwallowingClick) {
            m_isSwallowingClick = false;
            return true;
        }
        return false;
    default:
        return false;
    }
}
