/*
 * Keeps one handle window per screen and drives its reveal, click and hiding. Each rebuild throws
 * all handles away and makes new ones, so a handle pointer is good only until the next one. A
 * hover reported by a window widens the frame and slides the tab out; leaving slides it back and
 * narrows the frame after a delay. While the panel is visible the windows are hidden and hovers
 * ignored.
 */
#include "Edge/EdgeHandleController.h"

#include "Edge/EdgeHandleModel.h"
#include "Edge/EdgeHandleWindow.h"
#include "Screens/ScreenSpace.h"
#include "System/MainQueue.h"

// The window is built on the model and must go first; the member order, model before window, sees
// to that.
EdgeHandleController::Handle::Handle(EdgeHandleController& controller, const ScreenInfo& screen)
    : screen(screen)
    , model(std::make_unique<EdgeHandleModel>(controller.m_configuration.side,
                                              controller.m_configuration.accessibilityLabel,
                                              controller.m_configuration.accessibilityHint))
    , window(std::make_unique<EdgeHandleWindow>(*model))
    , alive(window.get())
{
}

EdgeHandleController::Handle::~Handle() = default;

EdgeHandleController::EdgeHandleController(Configuration configuration, Screens& screens, MainQueue& queue,
                                           QObject* parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_screens(screens), m_queue(queue)
{
}

EdgeHandleController::~EdgeHandleController() = default;

void EdgeHandleController::start()
{
    // A second start() only rebuilds; connecting again would rebuild twice per screen change.
    if (!m_started) {
        m_started = true;
        connect(&m_screens, &Screens::screensChanged, this, &EdgeHandleController::rebuild);
    }
    rebuild();
}

void EdgeHandleController::rebuild()
{
    for (const auto& handle : m_handles)
        handle->window->hide();
    m_handles.clear();
    if (!m_configuration.showsHandle())
        return;
    for (const ScreenInfo& screen : m_screens.screens()) {
        auto handle = std::make_unique<Handle>(*this, screen);
        Handle* raw = handle.get();
        QPointer<EdgeHandleWindow> window = handle->window.get();
        raw->window->onHoverChange = [this, raw, window](bool hovered) {
            if (window)
                hoverChanged(hovered, *raw);
        };
        raw->window->onClick = [this] { m_configuration.onActivate(); };
        layout(*raw, false);
        // The panel's state outlives a rebuild: handles made while it is open stay hidden until it
        // closes.
        if (!m_isPanelVisible)
            raw->window->show();
        m_handles.push_back(std::move(handle));
    }
}

void EdgeHandleController::layout(Handle& handle, bool revealed)
{
    const auto main = m_screens.mainScreen();
    const QRectF primary = main ? main->frame : QRectF();
    // The geometry works with y upwards, so the frame is converted there and back; both ways need
    // the same primary screen.
    const QRectF frame = EdgeHandleGeometry::frame(ScreenSpace::toBottomLeft(handle.screen.visibleFrame, primary),
                                                   m_configuration.side, m_configuration.handlePosition(), revealed);
    handle.window->setFrame(ScreenSpace::fromBottomLeft(frame, primary));
}

void EdgeHandleController::hoverChanged(bool hovered, Handle& handle)
{
    if (m_isPanelVisible || hovered == handle.model->isRevealed())
        return;
    if (hovered) {
        // Wider first, so the tab has room to slide out.
        layout(handle, true);
        handle.model->setRevealed(true, true);
        return;
    }
    handle.model->setRevealed(false, true);
    // Narrow again once the tab has slid back, unless the pointer returned meanwhile.
    QPointer<QObject> alive = handle.alive;
    // The handle is captured by reference and may be gone after the delay, so alive is tested
    // before it is touched.
    m_queue.after(EdgeHandleGeometry::hideSeconds, this, [this, &handle, alive] {
        if (alive && !handle.model->isRevealed())
            layout(handle, false);
    });
}

void EdgeHandleController::panelVisibilityChanged(bool visible)
{
    m_isPanelVisible = visible;
    for (const auto& handle : m_handles) {
        if (visible) {
            handle->model->setRevealed(false, false);
            handle->window->hide();
        } else {
            // The panel may have opened while the window was at its revealed width, so it is laid
            // out at rest before it shows again.
            layout(*handle, false);
            handle->window->show();
        }
    }
}
