#pragma once

#include "Workspace/ApplicationActivity.h"
#include "Workspace/RecentApplications.h"

#include <QString>
#include <QThread>

class X11ActiveWindowReader;

// The frontmost application on an X11 desktop whose window manager follows EWMH: each
// window that becomes active (`_NET_ACTIVE_WINDOW`) is traced to its process
// (`_NET_WM_PID`) and named by its desktop entry, window class or executable; dock and
// desktop windows count as background-only. The X connection and /proc reads live on a
// thread of their own; answers and `activated` come on the main thread. Under Wayland, or
// where no window manager reports the active window, nothing is ever frontmost.
class X11ApplicationActivity final : public ApplicationActivity {
    Q_OBJECT
public:
    // `displayName` empty: the display of the environment (DISPLAY).
    explicit X11ApplicationActivity(const QString& displayName = {}, QObject* parent = nullptr);
    ~X11ApplicationActivity() override;

    std::optional<ActiveApplication> frontmostApplication() const override;
    std::optional<ActiveApplication> application(qint64 processIdentifier) const override;
    // True until the display turns out to have no EWMH window manager (logged once then).
    bool isAvailable() const override { return m_isAvailable; }

private:
    void becameFrontmost(const ActiveApplication& application);

    QThread m_thread;
    X11ActiveWindowReader* m_reader = nullptr;
    RecentApplications m_applications;
    std::optional<qint64> m_frontmost;
    bool m_isAvailable = false;
};
