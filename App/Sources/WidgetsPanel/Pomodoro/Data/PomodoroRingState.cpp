#include "WidgetsPanel/Pomodoro/Data/PomodoroRingState.h"

#include "WidgetsPanel/Pomodoro/Data/PomodoroEngine.h"

#include <cmath>

PomodoroRingState::PomodoroRingState(QObject* parent) : QObject(parent) {}

PomodoroRingState::~PomodoroRingState() = default;

QObject* PomodoroRingState::timerObject() const
{
    return m_timer.data();
}

void PomodoroRingState::setTimer(QObject* timer)
{
    auto* engine = qobject_cast<PomodoroEngine*>(timer);
    if (engine == m_timer)
        return;
    if (m_timer)
        disconnect(m_timer, nullptr, this, nullptr);
    m_timer = engine;
    if (m_timer)
        connect(m_timer, &PomodoroEngine::changed, this, &PomodoroRingState::changed);
    emit changed();
}

void PomodoroRingState::setDiameter(double diameter)
{
    if (m_diameter == diameter)
        return;
    m_diameter = diameter;
    emit changed();
}

void PomodoroRingState::setLineWidth(double lineWidth)
{
    if (m_lineWidth == lineWidth)
        return;
    m_lineWidth = lineWidth;
    emit changed();
}

void PomodoroRingState::setDraggable(bool draggable)
{
    if (m_draggable == draggable)
        return;
    m_draggable = draggable;
    emit changed();
}

void PomodoroRingState::setNow(double now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit changed();
}

PomodoroRingGeometry::Metrics PomodoroRingState::metrics() const
{
    return PomodoroRingGeometry::metrics(m_diameter, m_lineWidth, m_draggable);
}

bool PomodoroRingState::progressMode() const
{
    if (!m_timer)
        return true;
    return PomodoroRingGeometry::isProgressMode(m_draggable, m_timer->isAwaitingNext(), m_timer->isRunning(), m_isDragging);
}

double PomodoroRingState::fraction() const
{
    if (!m_timer)
        return 0;
    const Date now{ m_now };
    return PomodoroRingGeometry::fraction(progressMode(), m_timer->progress(now), m_timer->remaining(now));
}

bool PomodoroRingState::hasDragArea() const
{
    return m_draggable && m_timer && !m_timer->isAwaitingNext();
}

bool PomodoroRingState::buttonEnabled() const
{
    return m_timer && !m_isDragging && !m_timer->isAwaitingNext();
}

QString PomodoroRingState::timeText() const
{
    return m_timer ? PomodoroEngine::format(m_timer->remaining(Date{ m_now })) : QString();
}

QString PomodoroRingState::buttonLabel() const
{
    return m_timer && m_timer->isRunning() ? tr("Pause") : tr("Start");
}

void PomodoroRingState::push(Qt::CursorShape cursor)
{
    if (cursorPushed())
        return;
    m_pushedCursor = cursor;
    emit changed();
}

void PomodoroRingState::pop()
{
    if (!cursorPushed())
        return;
    m_pushedCursor = Qt::ArrowCursor;
    emit changed();
}

void PomodoroRingState::hoverEntered()
{
    if (!m_isDragging)
        push(Qt::OpenHandCursor);
}

void PomodoroRingState::hoverExited()
{
    if (!m_isDragging)
        pop();
}

void PomodoroRingState::dragMoved(double x, double y)
{
    if (!m_draggable || !m_timer)
        return;
    if (!m_isDragging) {
        m_isDragging = true;
        pop();
        push(Qt::ClosedHandCursor);
        emit changed();
        m_timer->pause();
    }
    const double centre = metrics().dragArea / 2;
    const double seconds = PomodoroRingGeometry::scrubSeconds(PomodoroRingGeometry::angle(x, y, centre), m_timer->usesSeconds());
    if (std::abs(seconds - m_timer->remaining(Date{ m_now })) < 1)
        return; // still within the current step
    m_timer->setDuration(seconds);
}

void PomodoroRingState::stepByKey(int steps)
{
    if (!hasDragArea() || steps == 0)
        return;
    if (m_timer->isRunning())
        m_timer->pause();
    m_timer->setDuration(PomodoroRingGeometry::keySteppedSeconds(m_timer->remaining(Date{ m_now }), steps, m_timer->usesSeconds()));
}

void PomodoroRingState::dragEnded()
{
    pop();
    if (m_isDragging) {
        m_isDragging = false;
        emit changed();
    }
}

void PomodoroRingState::disappeared()
{
    pop();
}

void PomodoroRingState::toggle()
{
    if (m_timer && buttonEnabled())
        m_timer->toggle();
}
