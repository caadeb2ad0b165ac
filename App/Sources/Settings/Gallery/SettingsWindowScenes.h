#pragma once

// The settings window's gallery scenes: "settings-<page>" for each of the nine pages, light
// beside dark, over sample preferences; and "language-relaunch-prompt" in French.
namespace SettingsWindowScenes {
void add();
}
