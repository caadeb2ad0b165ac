#pragma once

#include "Edge/EdgeSwipeRecognizer.h"
#include "Panel/FrameTicker.h"
#include "Screens/Screens.h"
#include "WidgetsPanel/Panel/WidgetsPanelWindow.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class DetailPanelController;
class QKeyEvent;
class QQuickWindow;
class GlobalEventMonitor;
class UserDefaults;
class WidgetStore;
class WidgetsPanelSettings;
class WindowFrameAnimator;

// What the widgets panel is made of and looks at; the program passes the real services,
// tests scripted screens and events and manual display refreshes.
struct WidgetsPanelEnvironment {
    UserDefaults& defaults;
    WidgetsPanelSettings& settings;
    Screens& screens;
    GlobalEventMonitor& events;
    FrameTickerFactory tickers;
    std::function<WidgetProviders()> providers;
};

// The 400 pt panel at the left edge of the screen under the pointer: slides in and out,
// follows a trackpad swipe, settles open or closed in 0.12 ... 0.32 s by the distance left
// and the swipe's speed, and closes on a click elsewhere or Escape. Owns the widget store,
// the root view and the detail window. Frames are computed in the bottom-left space and
// converted once, here. The root view is made when the panel first shows: until then the
// program holds none of its items, text layouts and QML types.
class WidgetsPanelController final : public QObject {
    Q_OBJECT
public:
    explicit WidgetsPanelController(WidgetsPanelEnvironment environment, QObject* parent = nullptr);
    ~WidgetsPanelController() override;

    WidgetsPanelWindow& panel() { return m_panel; }
    WidgetStore& widgets() { return *m_store; }
    DetailPanelController& detailPanel() { return *m_detailPanel; }
    bool isOpen() const { return m_isOpen; }
    bool isWindowVisible() const { return m_panel.isVisible(); }
    // The QML errors of loading the root view; empty when it is up or not made yet.
    QString errors() const;

    // Puts the window at its closed frame on `screen` and orders it front (store told first),
    // making the root view the first time.
    void prepare(const std::optional<ScreenInfo>& screen);
    // Opened, the panel takes the keyboard unless `takesKeyboard` is false.
    void settle(bool open, double velocity, bool takesKeyboard = true);
    // Gives the open panel the keyboard again, at the stop it had.
    void takeKeyboard();
    void handle(const EdgeSwipeEvent& event);
    void editWidgets();
    // Settles closed when open or still visible.
    Q_INVOKABLE void close();
    std::optional<ScreenInfo> screenUnderMouse() const { return m_environment.screens.screenUnderMouse(); }
    // Shadow off; when open, stops any motion and snaps to the open frame.
    void restyle();

    // Frames in Qt's space for the remembered screen.
    QRectF openFrame() const;
    QRectF closedFrame() const;
    double currentProgress() const;
    bool hasMonitors() const { return m_monitorsInstalled; }
    WindowFrameAnimator& animator();

    std::function<void(bool)> onVisibilityChange;

    // A mouse-down in another application (Qt's global space).
    void handleExternalClick(QPointF point);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QRectF visibleFrameBottomLeft() const;
    QRectF primaryFrame() const;
    void setProgress(double progress);
    void loadView();
    void installMonitors();
    void removeMonitors();
    // A key press no item of the view took.
    void keyLeft(const QKeyEvent& event);

    WidgetsPanelEnvironment m_environment;
    WidgetsPanelWindow m_panel;
    std::unique_ptr<WindowFrameAnimator> m_animator;
    std::unique_ptr<WidgetStore> m_store;
    std::optional<ScreenInfo> m_screen;
    std::unique_ptr<DetailPanelController> m_detailPanel;
    bool m_viewLoaded = false;
    bool m_isOpen = false;
    bool m_monitorsInstalled = false;
    QMetaObject::Connection m_externalClicks;
};
