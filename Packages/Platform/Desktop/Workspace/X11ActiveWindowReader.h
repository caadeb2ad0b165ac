#pragma once

#include "Workspace/ApplicationActivity.h"

#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;
struct X11ActiveWindowAtoms;

// Follows the window manager's active window (`_NET_ACTIVE_WINDOW` on the root window) on a
// connection of its own, woken by the server's PropertyNotify events only. Lives on a worker
// thread: it asks the server about each newly active window and reads /proc there.
class X11ActiveWindowReader final : public QObject {
    Q_OBJECT
public:
    explicit X11ActiveWindowReader(QString displayName, QObject* parent = nullptr);
    ~X11ActiveWindowReader() override;

    // Connects and reports the window that is active now; on the worker thread.
    void start();

signals:
    // Whether an EWMH window manager reports the active window on this display.
    void windowManagerFound(bool found);
    // Another application's window came to the front.
    void frontmostChanged(const ActiveApplication& application);

private:
    void readEvents();
    void checkWindowManager();
    void readActiveWindow();
    QString windowClass(quint32 window) const;
    bool isBackgroundWindow(quint32 window) const;

    QString m_displayName;
    xcb_connection_t* m_connection = nullptr;
    std::unique_ptr<X11ActiveWindowAtoms> m_atoms;
    int m_screen = 0;
    quint32 m_root = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_checkedWindowManager = false;
    bool m_hasWindowManager = false;
    quint32 m_activeWindow = 0;
    qint64 m_activeProcess = 0;
};
