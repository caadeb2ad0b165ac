#pragma once

#include "Screens/Screens.h"

#include <QObject>

#include <functional>
#include <memory>

class GlobalEventMonitor;
class MainQueue;

// Resting the pointer at the outer left edge of a screen for 0.3 s opens the widgets panel.
// An edge shared with a screen to the left (at the pointer's height) is an inner edge and
// does not count. No dwell is armed or fires while the panel is open or a button is held.
class EdgeHoverTrigger final : public QObject {
    Q_OBJECT
public:
    static constexpr double dwellSeconds = 0.3;

    EdgeHoverTrigger(Screens& screens, GlobalEventMonitor& events, MainQueue& queue, QObject* parent = nullptr);
    ~EdgeHoverTrigger() override;

    std::function<void()> onTrigger;
    bool isPanelOpen = false;

    // Follows the pointer from now on.
    void start();
    void pointerMoved();
    bool isDwellPending() const { return m_pending != nullptr; }

    // Whether `point` (Qt's global space) lies at the outer left edge of its screen. The
    // same rule as in the bottom-left space: screens contain their left and top edge.
    static bool isAtLeftEdge(QPointF point, const QList<ScreenInfo>& screens);

private:
    void fire();

    Screens& m_screens;
    GlobalEventMonitor& m_events;
    MainQueue& m_queue;
    // The armed dwell; deleting it cancels the queued work.
    std::unique_ptr<QObject> m_pending;
};
