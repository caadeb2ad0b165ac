#pragma once

#include "Neighbours/Onboarding.h"

#include <QObject>
#include <QPointer>
#include <QQuickView>

#include <functional>
#include <memory>
#include <optional>

class AppActivation;
class ApplicationActivation;
class PanelPreferences;
class PermissionGuide;
class PermissionsOnboardingModel;
class Scheduler;
class Screens;
class UserDefaults;

// The setup window's own window: the window manager's close button is the system's close
// command, and so are Escape and Control-W that no control of the view takes (without a window
// manager there is no close button); every resize is reported.
class ModalOnboardingWindow final : public QQuickView {
    Q_OBJECT
public:
    using QQuickView::QQuickView;

signals:
    // The user closed the window from its frame (not one of the view's buttons).
    void closeRequested();
    void resized(QSize size);
    // It is on the screen: the window manager's frame around it is known from now on.
    void exposed();
    // Escape (`escape` true) or the platform's close shortcut, left by every item of the view.
    void closeKeyPressed(bool escape);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// Owns the permissions and setup window for the life of the process. Showing it makes the
// program a regular application in front; closing it lets go again. While open it sits
// above other windows as long as the program is active and no permission guide shows, and
// takes the focus back when another window of the program takes it. Its size is remembered;
// each time it shows it lies wholly inside the visible frame of its screen. Closed, it gives
// the keyboard back to the program's window that had it when the setup opened (a panel, the
// settings), which no window manager may do.
class PermissionsOnboardingWindow final : public QObject, public OnboardingWindowController {
    Q_OBJECT
public:
    // The two window levels: above ordinary windows, and normal.
    static constexpr int activeLevel = 8;
    static constexpr int normalLevel = 0;

    struct Environment {
        UserDefaults& defaults;
        PanelPreferences& preferences;
        Scheduler& scheduler;
        ApplicationActivation& activation;
        // Counts the program's open regular windows.
        AppActivation& policy;
        // Opens the settings window.
        std::function<void()> showSettings;
        // Whether "Continue" shows the gesture tutorial first (not done yet, a trackpad here).
        std::function<bool()> wantsGestureTutorial;
        // Shows the tutorial; it runs the given action once when it closes.
        std::function<void(std::function<void()> onFinish)> showGestureTutorial;
        // The displays: the window fits the visible frame of its screen.
        Screens& screens;
    };

    explicit PermissionsOnboardingWindow(Environment environment, QObject* parent = nullptr);
    ~PermissionsOnboardingWindow() override;

    void showOnboarding() override;
    void showWidgetsPanelOnboarding() override;
    bool widgetsPanelPermissionsUndecided() const override;

    // Made on first use, with its model and view.
    ModalOnboardingWindow& window();
    PermissionsOnboardingModel& model();
    int level() const { return m_level; }
    bool isVisible() const { return m_window && m_window->isVisible(); }

private:
    void create();
    // Fits the window into the visible frame of its screen (the main screen when `centred`, and
    // centred there), shrinking it below its minimum where the screen has less room.
    void fitToScreen(bool centred);
    int wantedLevel() const;
    void setLevel(int level);
    void guideVisibilityChanged();
    void windowDidResignKey();
    // The view's "Skip for now" and "Continue".
    void complete();
    void continueToNext();
    void closeByUserAction();
    void windowWillClose();
    void closeKeyPressed(bool escape);
    void giveKeyboardBack();

    Environment m_environment;
    std::unique_ptr<ModalOnboardingWindow> m_window;
    PermissionsOnboardingModel* m_model = nullptr;
    int m_level = normalLevel;
    bool m_isDismissingByUserAction = false;
    bool m_isClosedByUser = false;
    // Shown and waiting for its frame to be known, to fit it again with the frame.
    bool m_fitsOnceFramed = false;
    // The program's window that had the keyboard as the setup opened; none when the next
    // window takes it ("Continue" opens one).
    QPointer<QWindow> m_keyboardBefore;
};
