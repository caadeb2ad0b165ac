#pragma once

#include "WindowServer/WindowServer.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Takes over clicks on the menu-bar clock: an event tap swallows a left click that lands on the
// clock (its mouse-down and its mouse-up) and calls onClick instead. Clicks with a modifier
// held, the program's own synthetic clicks and clicks elsewhere pass. The clock's frame is
// looked up off the GUI thread; the tap only compares rectangles. Every 2 s while the tap or
// the clock is still to be found (so a tap is installed within 2 s of the permission arriving);
// once both are there, just after each minute turn (when the clock's text, and with it its
// width, changes) and whenever the displays change. Lives on the GUI thread.
class ClockClickInterceptor : public QObject {
    Q_OBJECT
public:
    explicit ClockClickInterceptor(std::function<void()> onClick, QObject* parent = nullptr);
    ~ClockClickInterceptor() override;

    void start();

    std::optional<QRectF> clockFrame() const { return m_clockFrame; }
    bool hasTap() const { return m_tap != nullptr; }
    bool isSwallowingClick() const { return m_isSwallowingClick; }

    // One refresh step, as the timer runs it (tests call it directly).
    void tick();
    // The displays were added, removed or changed: the menu bar and its clock may have moved.
    void displaysChanged();
    // When the timer runs the next step: 2 s until the tap and the clock are there (`settled`),
    // then 1 s past the next minute turn of the wall clock.
    static std::chrono::milliseconds nextTickDelay(bool settled, qint64 msecsSinceEpoch);
    // The delay the timer was last armed with; nothing while it is not armed.
    std::optional<std::chrono::milliseconds> armedDelay() const;
    // Whether to swallow the event; public for tests of the decision table.
    bool shouldSwallow(const InputEvent& event);

    static constexpr int refreshIntervalMs = 2000;
    static constexpr int pastMinuteTurnMs = 1000;

signals:
    // A frame refresh finished (found or not).
    void clockFrameRefreshed();

private:
    void installTapIfNeeded();
    void refreshClockFrame();
    void armTimer();

    std::function<void()> m_onClick;
    std::shared_ptr<EventTap> m_tap;
    std::shared_ptr<bool> m_alive; // lets the tap's filter outlive this object safely
    QTimer* m_timer = nullptr;
    std::optional<QRectF> m_clockFrame;
    bool m_isSwallowingClick = false;
    bool m_isRefreshing = false;
};
