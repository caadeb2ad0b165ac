#pragma once

#include <memory>

class QQmlEngine;

// The QML engine every window of the program shares. Each engine compiles and keeps the QML
// modules, their singletons and a JavaScript heap of its own, and runs a loader thread: a few
// MB resident apiece, for windows (edge handles, banners, panels) that need nothing of their
// own. main() makes one before any window, and it outlives them all. Without one (tests), a
// window makes its own engine as before.
class SharedQmlEngine {
public:
    SharedQmlEngine();
    ~SharedQmlEngine();
    SharedQmlEngine(const SharedQmlEngine&) = delete;
    SharedQmlEngine& operator=(const SharedQmlEngine&) = delete;

    // The program's engine with the panel's types installed, or nullptr while none exists.
    static QQmlEngine* current();

private:
    std::unique_ptr<QQmlEngine> m_engine;
};
