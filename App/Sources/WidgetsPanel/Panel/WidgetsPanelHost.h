#pragma once

#include "Neighbours/WidgetsPanel.h"
#include "WidgetsPanel/Panel/WidgetsPanelController.h"

#include <memory>

class EdgeHoverTrigger;
class GlobalHotKey;
class HotKeyCenter;
class MainQueue;
class WidgetsPanelTrackpadSwipe;

// The widgets panel behind the shell's coordinator interface: connects the trackpad swipe,
// the edge hover and Control-Option-G to the panel's controller and keeps them in step with
// the panel's settings (the hot key exists only while the panel is enabled; switching the
// panel or its swipe off settles a half-open panel by its progress).
class WidgetsPanelHost final : public WidgetsPanelCoordinator {
    Q_OBJECT
public:
    static constexpr quint32 hotKeyCode = 5;        // G
    static constexpr quint32 hotKeyModifiers = 6144; // control + option

    WidgetsPanelHost(WidgetsPanelEnvironment environment, HotKeyCenter& hotKeys, MainQueue& queue,
                     WidgetsPanelTrackpadSwipe& swipe, QObject* parent = nullptr);
    ~WidgetsPanelHost() override;

    bool isEnabled() const override;
    bool showsEdgeHandle() const override;
    EdgeHandlePosition edgeHandlePosition() const override;
    bool hasSeenOnboarding() const override;
    void setHasSeenOnboarding(bool seen) override;
    bool isOpen() const override { return m_controller.isOpen(); }
    bool isWindowVisible() const override { return m_controller.isWindowVisible(); }
    void prepare(const ScreenInfo& screen) override { m_controller.prepare(screen); }
    void settle(bool open, double velocity) override { m_controller.settle(open, velocity); }
    void openWithoutKeyboard() override { m_controller.settle(true, 0, false); }
    void takeKeyboard() override { m_controller.takeKeyboard(); }
    void setAppMenu(const PanelAppMenu& appMenu) override;
    void start() override;
    void applicationWillTerminate() override;
    void saveEverything() override;

    // The hot key's and the status item's rule, and the handle's and hover's.
    void toggle();
    void show();

    WidgetsPanelController& controller() { return m_controller; }
    EdgeHoverTrigger& hover() { return *m_hover; }
    bool hasHotKey() const { return m_hotKey != nullptr; }

private:
    void applyEnabled();
    void swipeEvent(const EdgeSwipeEvent& event);
    void settleStrandedSwipe();
    // The pointer's moves are followed (and wake the program) only while hover can open the panel.
    void followPointerWhileHoverIsOn();

    WidgetsPanelEnvironment m_environment;
    HotKeyCenter& m_hotKeys;
    WidgetsPanelTrackpadSwipe& m_swipe;
    WidgetsPanelController m_controller;
    std::unique_ptr<EdgeHoverTrigger> m_hover;
    std::unique_ptr<GlobalHotKey> m_hotKey;
    bool m_isHandlingSwipe = false;
    bool m_isSwipeTracking = false;
    bool m_started = false;
};
