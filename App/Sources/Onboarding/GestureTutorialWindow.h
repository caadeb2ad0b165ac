#pragma once

#include "Neighbours/Onboarding.h"
#include "Onboarding/GestureTutorialModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QVariantMap>

#include <functional>
#include <memory>

class AppActivation;
class ApplicationActivation;
class UserDefaults;

// The tutorial window's own window: its close button ends the tutorial like its buttons.
class GestureTutorialQuickView final : public QQuickView {
    Q_OBJECT
public:
    using QQuickView::QQuickView;

signals:
    void closing();

protected:
    bool event(QEvent* event) override;
};

// "Try the Gestures": a small floating window that ticks off each swipe as the user makes
// it for real (the shell reports the panels' swipes here). Closing it in any way records the
// tutorial as done, lets the program become an accessory again and runs the finish action once.
class GestureTutorialWindow final : public QObject, public GestureTutorial {
    Q_OBJECT
public:
    static inline const QString completedKey = QStringLiteral("onboarding.hasCompletedGestureTutorial");
    static constexpr int width = 580;
    static constexpr int height = 800;

    GestureTutorialWindow(UserDefaults& defaults, ApplicationActivation& activation, AppActivation& policy, std::function<bool()> includesWidgets,
                          QObject* parent = nullptr);
    ~GestureTutorialWindow() override;

    // Opens the tutorial; while one is open nothing happens (its finish action stays).
    void show(std::function<void()> onFinish);
    bool hasCompleted() const;

    void notificationsSwiped(bool open) override;
    void widgetsSwiped(bool open) override;

    GestureTutorialModel* model() const { return m_model; }
    QQuickView* window() const { return m_window.get(); }
    // The demo's values for `step` at `seconds` after 1 January 2001 (the view draws them).
    Q_INVOKABLE QVariantMap demoFrame(const QString& step, double seconds) const;

public slots:
    void finish();

private:
    void windowWillClose();

    UserDefaults& m_defaults;
    ApplicationActivation& m_activation;
    AppActivation& m_policy;
    std::function<bool()> m_includesWidgets;
    std::unique_ptr<GestureTutorialQuickView> m_window;
    QPointer<GestureTutorialModel> m_model;
    std::function<void()> m_onFinish;
};
