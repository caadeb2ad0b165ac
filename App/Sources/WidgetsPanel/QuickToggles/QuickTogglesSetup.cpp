#include "WidgetsPanel/QuickToggles/QuickTogglesSetup.h"

#include "AppleEvents/AppleEventPermission.h"
#include "DesignSystem/Appearance/Appearance.h"
#include "DesktopToggles/DesktopTogglesTrash.h"
#include "DesktopToggles/LinuxDesktopToggles.h"
#include "DesktopToggles/ScriptedDesktopToggles.h"
#include "Paths/Paths.h"
#include "Scheduler/Scheduler.h"
#include "Tools/ToolRunner.h"
#include "WidgetsPanel/QuickToggles/DesktopQuickTogglesController.h"

namespace QuickTogglesSetup {

std::unique_ptr<DesktopQuickTogglesController> makeController(UserDefaults& defaults)
{
    std::shared_ptr<DesktopToggles> toggles;
    if (!Paths::root().isEmpty())
        toggles = ScriptedDesktopToggles::likeThisDesktop(defaults, DesktopTogglesTrash::homeTrashPath());
    else
        toggles = std::make_shared<LinuxDesktopToggles>(defaults, ToolRunner::system(), DesktopTogglesTrash::homeTrashPath());
    Appearance::shared().followInterfaceStyle(&defaults);
    return std::make_unique<DesktopQuickTogglesController>(
        DesktopQuickTogglesController::Environment{std::move(toggles), AppleEventPermission::shared(), Scheduler::system()});
}

}
