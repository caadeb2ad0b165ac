#include "Workspace/ProcessApplicationIdentity.h"
#include "Workspace/RecentApplications.h"
#include "Workspace/X11ApplicationActivity.h"

#include "TestSupport/PrivateXServer.h"
#include "TestSupport/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// What a window manager does on that server, done by the test: windows with a process and
// a class, the supported atoms and the active window on the root.
class ActivityTestWindowManager {
public:
    explicit ActivityTestWindowManager(const QString& display)
    {
        m_connection = xcb_connect(display.toLocal8Bit().constData(), &m_screen);
        if (xcb_connection_has_error(m_connection))
            return;
        m_connected = xcb_ewmh_init_atoms_replies(&m_ewmh, xcb_ewmh_init_atoms(m_connection, &m_ewmh), nullptr);
    }
    ~ActivityTestWindowManager()
    {
        if (m_connected)
            xcb_ewmh_connection_wipe(&m_ewmh);
        xcb_disconnect(m_connection);
    }
    bool isConnected() const { return m_connected; }

    xcb_window_t createWindow(uint32_t pid, const QByteArray& instance, const QByteArray& className, bool dock = false)
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_ewmh.screens[m_screen]->root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_ewmh_set_wm_pid(&m_ewmh, window, pid);
        const QByteArray windowClass = instance + '\0' + className + '\0';
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            uint32_t(windowClass.size()), windowClass.constData());
        if (dock) {
            xcb_atom_t type = m_ewmh._NET_WM_WINDOW_TYPE_DOCK;
            xcb_ewmh_set_wm_window_type(&m_ewmh, window, 1, &type);
        }
        xcb_flush(m_connection);
        return window;
    }
    void announceActiveWindowSupport()
    {
        xcb_atom_t supported[] = {m_ewmh._NET_SUPPORTED, m_ewmh._NET_ACTIVE_WINDOW, m_ewmh._NET_WM_PID};
        xcb_ewmh_set_supported(&m_ewmh, m_screen, 3, supported);
        xcb_flush(m_connection);
    }
    void activate(xcb_window_t window)
    {
        xcb_ewmh_set_active_window(&m_ewmh, m_screen, window);
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_ewmh_connection_t m_ewmh{};
    int m_screen = 0;
    bool m_connected = false;
};

class ApplicationActivityOnX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (server.display().isEmpty())
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs it)";
        windowManager = std::make_unique<ActivityTestWindowManager>(server.display());
        ASSERT_TRUE(windowManager->isConnected()) << "no connection to Xvfb at" << server.display().toStdString();
    }
    void startActivity()
    {
        activity = std::make_unique<X11ApplicationActivity>(server.display());
        QObject::connect(activity.get(), &ApplicationActivity::activated, activity.get(),
                         [this](qint64 pid) { activations.append(pid); });
    }

    PrivateXServer server;
    std::unique_ptr<ActivityTestWindowManager> windowManager;
    std::unique_ptr<X11ApplicationActivity> activity;
    QList<qint64> activations;
    const qint64 ownPid = QCoreApplication::applicationPid();
};

}

TEST_F(ApplicationActivityOnX11, EachWindowThatBecomesActiveReportsItsProcessAndApplication)
{
    windowManager->announceActiveWindowSupport();
    const xcb_window_t first = windowManager->createWindow(uint32_t(ownPid), "first", "FirstWindowClass");
    const xcb_window_t second = windowManager->createWindow(uint32_t(ownPid), "second", "SecondWindowClass");
    startActivity();
    EXPECT_TRUE(activity->isAvailable());
    EXPECT_FALSE(activity->frontmostApplication().has_value());

    windowManager->activate(first);
    ASSERT_TRUE(Waiting::until([&] { return activations.size() == 1; }));
    EXPECT_EQ(activations.at(0), ownPid);
    const auto front = activity->frontmostApplication();
    ASSERT_TRUE(front.has_value());
    EXPECT_EQ(front->processIdentifier, ownPid);
    EXPECT_EQ(front->policy, ActiveApplication::Policy::regular);
    // The desktop entry of this process's unit when it runs in one, else the window's class.
    EXPECT_EQ(front->bundleIdentifier, ProcessApplicationIdentity::identify(ownPid, QStringLiteral("FirstWindowClass")).identifier);
    EXPECT_FALSE(front->bundleIdentifier.isEmpty());
    EXPECT_TRUE(activity->application(ownPid) == front);

    windowManager->activate(second);
    ASSERT_TRUE(Waiting::until([&] { return activations.size() == 2; }));
    EXPECT_EQ(activations.at(1), ownPid);
    EXPECT_EQ(activity->frontmostApplication()->bundleIdentifier,
              ProcessApplicationIdentity::identify(ownPid, QStringLiteral("SecondWindowClass")).identifier);

    // Back to the first: each change of window is an activation, in order.
    windowManager->activate(first);
    ASSERT_TRUE(Waiting::until([&] { return activations.size() == 3; }));
    EXPECT_FALSE(activity->application(12345678).has_value());
}

TEST_F(ApplicationActivityOnX11, DockWindowsAreBackgroundOnly)
{
    windowManager->announceActiveWindowSupport();
    const xcb_window_t dock = windowManager->createWindow(uint32_t(ownPid), "panel", "Panel", true);
    startActivity();
    windowManager->activate(dock);
    ASSERT_TRUE(Waiting::until([&] { return activations.size() == 1; }));
    EXPECT_EQ(activity->frontmostApplication()->policy, ActiveApplication::Policy::prohibited);
}

TEST_F(ApplicationActivityOnX11, WithoutAWindowManagerNothingActivatesUntilOneAnnouncesItself)
{
    const xcb_window_t window = windowManager->createWindow(uint32_t(ownPid), "lonely", "Lonely");
    windowManager->activate(window);
    startActivity();
    ASSERT_TRUE(Waiting::until([&] { return !activity->isAvailable(); }));
    EXPECT_TRUE(activations.isEmpty());
    EXPECT_FALSE(activity->frontmostApplication().has_value());

    // A window manager that starts later is followed from then on.
    windowManager->announceActiveWindowSupport();
    ASSERT_TRUE(Waiting::until([&] { return activations.size() == 1; }));
    EXPECT_TRUE(activity->isAvailable());
    EXPECT_EQ(activations.at(0), ownPid);
}

TEST(ProcessApplicationIdentity, TheDesktopEntryComesFromTheApplicationUnitOfTheProcess)
{
    struct Case {
        const char* cgroup;
        const char* expected;
    };
    const Case cases[] = {
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.gnome.Terminal-4021.scope\n",
         "org.gnome.Terminal"},
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.mozilla.firefox@2b7e.service\n",
         "org.mozilla.firefox"},
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.kde.konsole.service\n", "org.kde.konsole"},
        // Dashes inside the id are escaped by systemd.
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-com.example.My\\x2dApp-77.scope\n",
         "com.example.My-App"},
        // Older hierarchies list several lines; the one naming the unit counts.
        {"12:cpu,cpuacct:/\n1:name=systemd:/user.slice/user-1000.slice/user@1000.service/app.slice/app-gedit-55.scope\n",
         "gedit"},
        // Started by the session itself or a service: no application unit.
        {"0::/user.slice/user-1000.slice/session-2.scope\n", ""},
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/dbus.service\n", ""},
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice\n", ""},
        {"0::/\n", ""},
        {"", ""},
        {"garbage without colons", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProcessApplicationIdentity::desktopEntryIdFromCgroup(QString::fromUtf8(c.cgroup)), QString::fromUtf8(c.expected))
            << c.cgroup;
}

TEST(ProcessApplicationIdentity, WithoutAUnitTheWindowClassThenTheExecutableNamesTheProcess)
{
    const qint64 pid = QCoreApplication::applicationPid();
    QFile cgroup(QStringLiteral("/proc/%1/cgroup").arg(pid));
    ASSERT_TRUE(cgroup.open(QIODevice::ReadOnly));
    if (!ProcessApplicationIdentity::desktopEntryIdFromCgroup(QString::fromUtf8(cgroup.readAll())).isEmpty())
        GTEST_SKIP() << "this test process runs in an application unit";
    EXPECT_EQ(ProcessApplicationIdentity::identify(pid, QStringLiteral("SomeClass")).identifier, QStringLiteral("SomeClass"));
    const QString executable = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
    EXPECT_FALSE(executable.isEmpty());
    EXPECT_EQ(ProcessApplicationIdentity::identify(pid, QString()).identifier, executable);
    EXPECT_EQ(ProcessApplicationIdentity::identify(pid, QString()).name, executable);
}

TEST(RecentApplications, KeepsTheMostRecentProcessesUpToItsLimit)
{
    RecentApplications recent(3);
    const auto app = [](qint64 pid, const char* id) {
        return ActiveApplication{ QString::fromUtf8(id), QString::fromUtf8(id), pid, ActiveApplication::Policy::regular };
    };
    for (qint64 pid = 1; pid <= 1000; ++pid)
        recent.remember(app(pid, "org.example.Short"));
    EXPECT_EQ(recent.size(), 3) << "a thousand activations keep three entries";
    EXPECT_FALSE(recent.find(997).has_value());
    EXPECT_TRUE(recent.find(998).has_value());

    // Activated again, an old process is the newest; a reused id names its new application.
    recent.remember(app(998, "org.example.Editor"));
    recent.remember(app(5, "org.example.Other"));
    EXPECT_EQ(recent.find(998)->bundleIdentifier, "org.example.Editor");
    EXPECT_FALSE(recent.find(999).has_value()) << "the oldest went";
    EXPECT_TRUE(recent.find(1000).has_value());
    EXPECT_TRUE(recent.find(5).has_value());
}
