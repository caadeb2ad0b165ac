#include "WidgetsPanel/Data/ScreenTime/ScreenTimeSetup.h"

#include "Clock/Clock.h"
#include "Paths/Paths.h"
#include "Session/SessionEvents.h"
#include "WidgetsPanel/Data/ScreenTime/ScreenTimeTracker.h"
#include "Workspace/ApplicationActivity.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>

namespace ScreenTimeSetup {

namespace {

std::optional<QString> applicationIcon(const QString& bundleID)
{
    const auto url = Workspace::shared().appURL(bundleID);
    if (!url)
        return std::nullopt;
    return Workspace::shared().iconPathForFile(url->toLocalFile());
}

ApplicationActivity& activity()
{
    // Over a sample home: one scripted frontmost application of the home's own.
    if (!Paths::root().isEmpty()) {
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
    static UnavailableApplicationActivity unavailable;
    return unavailable;
}

SessionEvents& sessionEvents()
{
    static ScriptedSessionEvents quiet;
    return quiet;
}

}

std::unique_ptr<ScreenTimeTracker> makeTracker()
{
    return std::make_unique<ScreenTimeTracker>(ScreenTimeTracker::Environment{
        activity(), sessionEvents(), Clock::system(), ScreenTimeTracker::defaultDirectory(),
        QTimeZone::systemTimeZone(), QStringLiteral("com.kestovan.app"), QCoreApplication::applicationPid(),
        std::chrono::seconds(60), &applicationIcon});
}

}
