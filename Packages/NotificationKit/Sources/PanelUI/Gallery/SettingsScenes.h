#pragma once

// The settings kit's gallery scenes: settings-kit, settings-scaffold, permission-status
// and quick-reactions.
namespace SettingsScenes {
void add();
}
