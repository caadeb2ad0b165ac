#pragma once

#include "EventMonitors/GlobalEventMonitor.h"

#include <memory>

class QSocketNotifier;

// Other programs' clicks on this X11 session: XInput 2 raw button presses selected on the
// root window of a connection of our own, so they arrive whichever client gets the click.
// Presses over the program's own windows are left to those windows. Only the left and right
// buttons count; the pointer position comes from Qt. Wakes only when a button is pressed,
// and on raw pointer motion only while motion is asked for (then selected, else not).
// Outside X11 (offscreen, Wayland) or without XInput 2 nothing is reported and
// isAvailable() says so.
class SystemEventMonitor final : public GlobalEventMonitor {
    Q_OBJECT
public:
    explicit SystemEventMonitor(QObject* parent = nullptr);
    ~SystemEventMonitor() override;

    bool isMouseButtonPressed() const override;
    bool isAvailable() const override { return m_connection != nullptr; }
    void setReportsPointerMotion(bool reports) override;

private:
    void readEvents();
    void select();

    struct xcb_connection_t* m_connection = nullptr;
    quint8 m_inputOpcode = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
