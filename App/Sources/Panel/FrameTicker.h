#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

// The beat of a window animation: ticks once per display refresh while started, and says
// what time it is. Runs only between start() and stop(), so nothing ticks between animations.
class FrameTicker : public QObject {
    Q_OBJECT
public:
    // Seconds on a steady clock.
    virtual double now() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

signals:
    void tick();

protected:
    using QObject::QObject;
};

// Ticks at the primary display's refresh rate (60 Hz when it reports none).
class DisplayTicker final : public FrameTicker {
    Q_OBJECT
public:
    explicit DisplayTicker(QObject* parent = nullptr);

    double now() const override;
    void start() override;
    void stop() override { m_timer.stop(); }
    bool isRunning() const override { return m_timer.isActive(); }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
};

// Makes the tickers of the program's animators; tests hand in one that makes manual tickers.
using FrameTickerFactory = std::function<std::unique_ptr<FrameTicker>()>;
FrameTickerFactory displayTickers();
