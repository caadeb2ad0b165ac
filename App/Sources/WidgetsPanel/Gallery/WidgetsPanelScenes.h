#pragma once

#include <QUrl>

// The widgets panel's gallery scenes: the root view in both looks and schemes, edit mode
// with the gallery, and the detail bubble half revealed. Each runs over a widget store of
// pending providers in the gallery's own home.
namespace WidgetsPanelScenes {
void add();
// A scene file of the widgets panel's gallery folder.
QUrl sceneFile(const char* file);
}
