#include "WidgetsPanel/ScreenTime/Data/ScreenTimeSetup.h"

#include "Clock/Clock.h"
#include "Paths/Paths.h"
#include "Session/DBusSessionEvents.h"
#include "Session/SessionEvents.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTracker.h"
#include "Workspace/ApplicationActivity.h"
#include "Workspace/Workspace.h"
#include "Workspace/X11ApplicationActivity.h"

#include <QCoreApplication>

namespace ScreenTimeSetup {

namespace {

std::optional<QString> applicationIcon(const QString& bundleID)
{
    // The tracker names applications by their desktop-entry ids on this platform.
    return Workspace::shared().iconPathForApplication(bundleID);
}

bool overSampleHome()
{
    return !Paths::root().isEmpty();
}

// Over a sample home: one scripted frontmost application of the home's own, and a session
// that never sleeps or locks.
ApplicationActivity& sampleActivity()
{
    static ScriptedApplicationActivity scripted;
    static const bool filled = [] {
        scripted.add({QStringLiteral("com.tinyspeck.slackmacgap"), QStringLiteral("Slack"), 4101,
                      ActiveApplication::Policy::regular});
        scripted.setFrontmost(4101);
        return true;
    }();
    Q_UNUSED(filled);
    return scripted;
}

SessionEvents& sampleSessionEvents()
{
    static ScriptedSessionEvents quiet;
    return quiet;
}

}

std::unique_ptr<ScreenTimeTracker> makeTracker()
{
    ApplicationActivity* activity = &sampleActivity();
    SessionEvents* sessionEvents = &sampleSessionEvents();
    std::unique_ptr<ApplicationActivity> desktopActivity;
    std::unique_ptr<SessionEvents> desktopSessionEvents;
    if (!overSampleHome()) {
        // The desktop's own: the window manager's active window and the session's services.
        desktopActivity = std::make_unique<X11ApplicationActivity>();
        desktopSessionEvents = std::make_unique<DBusSessionEvents>();
        activity = desktopActivity.get();
        sessionEvents = desktopSessionEvents.get();
    }
    auto tracker = std::make_unique<ScreenTimeTracker>(ScreenTimeTracker::Environment{
        *activity, *sessionEvents, Clock::system(), ScreenTimeTracker::defaultDirectory(),
        QTimeZone::systemTimeZone(), QStringLiteral("com.kestovan.app"), QCoreApplication::applicationPid(),
        std::chrono::seconds(60), &applicationIcon});
    // The tracker owns its sources: they go after it has let go of them.
    if (desktopActivity)
        desktopActivity.release()->setParent(tracker.get());
    if (desktopSessionEvents)
        desktopSessionEvents.release()->setParent(tracker.get());
    return tracker;
}

}
