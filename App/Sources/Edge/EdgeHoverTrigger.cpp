/*
 * Calls onTrigger once the pointer has stayed at the left edge of a screen for dwellSeconds. A
 * pointer move starts a wait, leaves the running one alone or ends it; m_pending marks that wait.
 * fire() checks everything again, as the pointer, the panel or a button may have changed
 * meanwhile.
 */
#include "Edge/EdgeHoverTrigger.h"

#include "EventMonitors/GlobalEventMonitor.h"
#include "System/MainQueue.h"

#include <cmath>

EdgeHoverTrigger::EdgeHoverTrigger(Screens& screens, GlobalEventMonitor& events, MainQueue& queue, QObject* parent)
    : QObject(parent), m_screens(screens), m_events(events), m_queue(queue)
{
}

EdgeHoverTrigger::~EdgeHoverTrigger() = default;

void EdgeHoverTrigger::start()
{
    connect(&m_events, &GlobalEventMonitor::mouseMoved, this, &EdgeHoverTrigger::pointerMoved);
}

bool EdgeHoverTrigger::isAtLeftEdge(QPointF point, const QList<ScreenInfo>& screens)
{
    const ScreenInfo* screen = nullptr;
    for (const ScreenInfo& candidate : screens) {
        if (rectContainsPoint(candidate.frame, point)) {
            screen = &candidate;
            break;
        }
    }
    if (!screen)
        return false;
    // A left edge shared with another screen does not count at the heights that screen covers.
    // With this screen at x 0, y 0 to 1080 and another from x -1280 to 0, y 0 to 1024, the point
    // (0.5, 500) fails and (0.5, 1050) passes.
    for (const ScreenInfo& other : screens) {
        if (&other == screen)
            continue;
        const bool adjoinsOnTheLeft = std::abs(other.frame.right() - screen->frame.left()) < 1;
        const bool spansThePointer = other.frame.top() < point.y() && point.y() < other.frame.bottom();
        if (adjoinsOnTheLeft && spansThePointer)
            return false;
    }
    return point.x() <= screen->frame.left() + 1;
}

void EdgeHoverTrigger::pointerMoved()
{
    if (!isPanelOpen && isAtLeftEdge(m_screens.mouseLocation(), m_screens.screens())) {
        if (m_pending)
            return;
        m_pending = std::make_unique<QObject>();
        m_queue.after(dwellSeconds, m_pending.get(), [this] { fire(); });
        return;
    }
    m_pending.reset();
}

void EdgeHoverTrigger::fire()
{
    // This runs as the pending object's queued work: it goes once that is over.
    if (m_pending)
        m_pending.release()->deleteLater();
    // A pressed button, as in a drag, gives up this wait; the next move at the edge starts
    // another.
    if (isPanelOpen || m_events.isMouseButtonPressed())
        return;
    if (!isAtLeftEdge(m_screens.mouseLocation(), m_screens.screens()))
        return;
    if (onTrigger)
        onTrigger();
}
