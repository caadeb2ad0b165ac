#pragma once

class QQmlEngine;

// Makes the QML module Kestovan.DesignSystem importable in this process.
namespace DesignSystemModule {

// Registers the module's types; call once before the first engine loads QML (idempotent).
void registerTypes();
// Registers the types and adds the module's import path to `engine`.
void install(QQmlEngine& engine);

}
