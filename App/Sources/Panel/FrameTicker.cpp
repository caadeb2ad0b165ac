/*
 * Beats animations from a precise millisecond timer, with a clock that runs from construction on,
 * whether or not the ticker is started.
 */
#include "Panel/FrameTicker.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

DisplayTicker::DisplayTicker(QObject* parent) : FrameTicker(parent)
{
    m_clock.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameTicker::tick);
}

double DisplayTicker::now() const
{
    return double(m_clock.nsecsElapsed()) / 1e9;
}

void DisplayTicker::start()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    // Whole milliseconds: 60 Hz gives 17, 144 Hz gives 7. The floor of 1 matters because a zero
    // interval fires on every pass of the event loop.
    m_timer.start(std::max(1, int(std::lround(1000.0 / rate))));
}

FrameTickerFactory displayTickers()
{
    return [] { return std::make_unique<DisplayTicker>(); };
}
