#pragma once

#include "PanelUI/Onboarding/PermissionGuideModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QTimer>

#include <functional>
#include <utility>
#include <memory>

class ApplicationActivation;
class ScheduledCall;
class Scheduler;

// The one permission guide of the process: a small floating panel beside System Settings
// with the steps for Full Disk Access or Accessibility. It opens the pane, checks the
// permission twice a second while it shows (and only then), follows the System Settings
// window, and closes 1.2 s after the grant, bringing the program back to the front.
class FloatingPermissionGuide final : public QObject, public PermissionGuide {
    Q_OBJECT
public:
    static constexpr int width = 500;
    static constexpr int height = 420;
    static constexpr double finishDelaySeconds = 1.2;

    FloatingPermissionGuide(Scheduler& scheduler, ApplicationActivation& activation, QObject* parent = nullptr);
    ~FloatingPermissionGuide() override;

    void show(Kind kind, std::function<void()> onFinish = {}) override;
    bool isShowing() const override { return m_isShowing; }
    // The user's close: the finish action runs.
    void close() { close(true); }

    // One check: the permission read again, the panel placed, and a grant seen.
    void tick();
    QQuickView* panel() const { return m_panel.get(); }
    PermissionGuideModel* model() const { return m_model; }
    bool isTicking() const { return m_timer.isActive(); }

private slots:
    void userClosed();

private:
    void close(bool notify);
    void position();

    Scheduler& m_scheduler;
    ApplicationActivation& m_activation;
    std::unique_ptr<QQuickView> m_panel;
    QPointer<PermissionGuideModel> m_model;
    QTimer m_timer;
    std::function<void()> m_onFinish;
    std::unique_ptr<ScheduledCall> m_finishing;
    bool m_isShowing = false;
    bool m_isFinishing = false;
};
