#pragma once

class QQmlEngine;

// Makes the QML module Kestovan.PanelUI (and the design system it builds on) importable.
namespace PanelUIModule {
void registerTypes();
void install(QQmlEngine& engine);
}
