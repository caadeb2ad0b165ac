#include "PanelUI/Components/Swipe/ScrollPhaseTranslator.h"

#include <QWheelEvent>

QList<Scroll> ScrollPhaseTranslator::translate(const QWheelEvent& event)
{
    Scroll scroll;
    scroll.hasPreciseScrollingDeltas = !event.pixelDelta().isNull();
    scroll.isDirectionInvertedFromDevice = event.inverted();
    // Angle deltas are eighths of a degree; a notch (15 degrees) counts as 10 pt.
    const QPointF delta = scroll.hasPreciseScrollingDeltas ? QPointF(event.pixelDelta()) : QPointF(event.angleDelta()) / 12.0;
    scroll.scrollingDeltaX = delta.x();
    scroll.scrollingDeltaY = delta.y();
    m_lastPrecise = scroll.hasPreciseScrollingDeltas;
    m_lastInverted = scroll.isDirectionInvertedFromDevice;

    switch (event.phase()) {
    case Qt::ScrollBegin:
        m_inMomentum = false;
        m_synthesisedGesture = false;
        scroll.phase = Scroll::began;
        return {scroll};
    case Qt::ScrollUpdate:
        scroll.phase = Scroll::changed;
        return {scroll};
    case Qt::ScrollMomentum: {
        if (m_inMomentum) {
            scroll.momentumPhase = Scroll::changed;
            return {scroll};
        }
        m_inMomentum = true;
        Scroll lift = scroll;
        lift.phase = Scroll::ended;
        lift.scrollingDeltaX = lift.scrollingDeltaY = 0;
        scroll.momentumPhase = Scroll::began;
        return {lift, scroll};
    }
    case Qt::ScrollEnd:
        if (m_inMomentum) {
            m_inMomentum = false;
            scroll.momentumPhase = Scroll::ended;
        } else {
            scroll.phase = Scroll::ended;
        }
        return {scroll};
    case Qt::NoScrollPhase:
        break;
    }
    scroll.phase = m_synthesisedGesture ? Scroll::changed : Scroll::began;
    m_synthesisedGesture = true;
    return {scroll};
}

QList<Scroll> ScrollPhaseTranslator::quietEnd()
{
    if (!m_synthesisedGesture)
        return {};
    m_synthesisedGesture = false;
    Scroll end;
    end.phase = Scroll::ended;
    end.hasPreciseScrollingDeltas = m_lastPrecise;
    end.isDirectionInvertedFromDevice = m_lastInverted;
    return {end};
}
