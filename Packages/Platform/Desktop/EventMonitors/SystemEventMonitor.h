#pragma once

#include "EventMonitors/GlobalEventMonitor.h"

// The window system's view of other applications' pointer events. X11 delivers another
// client's clicks to that client only; this session has no global event tap, so no event is
// reported and isAvailable() says so. The pressed-button state is read from Qt.
class SystemEventMonitor final : public GlobalEventMonitor {
    Q_OBJECT
public:
    using GlobalEventMonitor::GlobalEventMonitor;

    bool isMouseButtonPressed() const override;
    bool isAvailable() const override { return false; }
};
