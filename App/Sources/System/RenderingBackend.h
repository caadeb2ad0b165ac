#pragma once

// Which Qt Quick renderer the program's windows use. On a machine without a GPU, Qt's
// default would run OpenGL through Mesa's software rasteriser: some 60 MB of code resident
// all day, and every change, down to one time label, redraws the whole window. Qt Quick's
// own software renderer draws with QPainter and repaints only the regions that changed.
//
// With a GPU on X11, frames are drawn on the GUI thread (Qt Quick's basic render loop), not
// on a render thread of their own: the thread that meets a broken X connection is the one
// Xlib ends the process on, and a render thread meets it in the middle of a frame while the
// GUI thread waits for that frame, so the program's last save could not run. Drawn on the GUI
// thread, the end comes where the save runs. The panels draw only while they show and
// change, and little each time.
namespace RenderingBackend {

struct Machine {
    // A GPU the desktop can render with (a DRM render node such as /dev/dri/renderD128).
    bool hasRenderNode = false;
    // The user chose a renderer in the environment (QT_QUICK_BACKEND, QSG_RHI_BACKEND,
    // QMLSCENE_DEVICE): theirs wins.
    bool rendererChosenByUser = false;
    // The windows are X11 windows (Qt's xcb platform).
    bool onX11 = false;
    // The user chose a render loop (QSG_RENDER_LOOP): theirs wins.
    bool renderLoopChosenByUser = false;
};

bool usesSoftwareRenderer(const Machine& machine);
// Whether frames are drawn on the GUI thread rather than Qt's default for the machine.
bool drawsOnTheGuiThread(const Machine& machine);

// What this process sees: the render nodes under /dev/dri, the platform and the
// environment. On macOS the system's GPU renderer is always used. Call after the
// application object exists.
Machine thisMachine();

// Chooses the software renderer or the GUI thread's render loop when they apply to
// `machine`, leaving the environment the programs this one starts inherit as it was (a
// render loop the user chose stays theirs, and theirs to hand on); call before the first
// window exists. Returns whether it chose the software renderer.
bool applyFor(const Machine& machine);
// The same for this machine.
bool applyForThisMachine();

}
