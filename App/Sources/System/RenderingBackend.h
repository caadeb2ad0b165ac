#pragma once

// Which Qt Quick renderer the program's windows use. On a machine without a GPU, Qt's
// default would run OpenGL through Mesa's software rasteriser: some 60 MB of code resident
// all day, and every change, down to one time label, redraws the whole window. Qt Quick's
// own software renderer draws with QPainter and repaints only the regions that changed.
namespace RenderingBackend {

struct Machine {
    // A GPU the desktop can render with (a DRM render node such as /dev/dri/renderD128).
    bool hasRenderNode = false;
    // The user chose a renderer in the environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND,
    // QMLSCENE_DEVICE): theirs wins.
    bool rendererChosenByUser = false;
};

bool usesSoftwareRenderer(const Machine& machine);

// What this process sees: the render nodes under /dev/dri and the environment. On macOS
// the system's GPU renderer is always used.
Machine thisMachine();

// Chooses the software renderer when it applies; call before the first window exists.
// Returns whether it did.
bool applyForThisMachine();

}
