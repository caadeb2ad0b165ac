#pragma once

class QQmlEngine;

// Makes the QML module Kestovan.Settings (the sounds card and the app picker, over
// Kestovan.PanelUI's settings kit) importable.
namespace SettingsModule {
void registerTypes();
void install(QQmlEngine& engine);
}
