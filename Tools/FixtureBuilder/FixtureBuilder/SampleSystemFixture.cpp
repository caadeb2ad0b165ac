/*
 * Writes the default entries of the simulated system, then sets two onboarding flags in the
 * preferences of Users/me.
 */
#include "FixtureBuilder/SampleSystemFixture.h"

#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"
#include "SampleSystem/SampleSystem.h"

#include <stdexcept>

void SampleSystemFixture::write(const QString& root)
{
    if (!SampleSystem::write(SampleSystem::pathInHome(root), SampleSystem::defaultEntries()))
        throw std::runtime_error("could not write the sample system file");
    // Reached only after the system file was written; a failure there throws before these
    // preferences are touched.
    UserDefaults defaults(Paths::join(root, QStringLiteral("Users/me/Library/Preferences/com.kestovan.app.json")));
    defaults.setValue(QStringLiteral("panel.hasCompletedPermissionsOnboarding"), true);
    defaults.setValue(QStringLiteral("widgetsPanel.hasSeenOnboarding"), true);
}
