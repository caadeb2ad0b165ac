#pragma once

#include "Edge/EdgeHandleGeometry.h"
#include "Screens/Screens.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class EdgeHandleModel;
class EdgeHandleWindow;
class MainQueue;

// The handles of one panel along one screen edge: a window per screen, revealed while the
// pointer rests on it, clicked to open the panel, hidden while that panel is open. Rebuilt
// (every handle back at rest) whenever the screens or the preferences it follows change.
class EdgeHandleController final : public QObject {
    Q_OBJECT
public:
    struct Configuration {
        EdgeHandleSide side;
        QString accessibilityLabel;
        QString accessibilityHint;
        std::function<bool()> showsHandle;
        std::function<EdgeHandlePosition()> handlePosition;
        std::function<void()> onActivate;
    };

    EdgeHandleController(Configuration configuration, Screens& screens, MainQueue& queue, QObject* parent = nullptr);
    ~EdgeHandleController() override;

    // Follows screen changes from now on and builds the handles.
    void start();
    // The served panel starts showing (true) or hiding (false).
    void panelVisibilityChanged(bool visible);
    // A preference the handles depend on changed: rebuild.
    void preferencesChanged() { rebuild(); }

    struct Handle;
    const std::vector<std::unique_ptr<Handle>>& handles() const { return m_handles; }
    bool isPanelVisible() const { return m_isPanelVisible; }

    // Pointer hover over a handle (what its window reports).
    void hoverChanged(bool hovered, Handle& handle);

private:
    void rebuild();
    void layout(Handle& handle, bool revealed);

    Configuration m_configuration;
    Screens& m_screens;
    MainQueue& m_queue;
    std::vector<std::unique_ptr<Handle>> m_handles;
    bool m_isPanelVisible = false;
    bool m_started = false;
};

struct EdgeHandleController::Handle {
    Handle(EdgeHandleController& controller, const ScreenInfo& screen);
    ~Handle();

    ScreenInfo screen;
    std::unique_ptr<EdgeHandleModel> model;
    std::unique_ptr<EdgeHandleWindow> window;
    // Lets a delayed narrowing see whether this handle still exists.
    QPointer<QObject> alive;
};
