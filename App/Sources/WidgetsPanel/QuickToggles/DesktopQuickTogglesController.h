#pragma once

#include "DesktopToggles/DesktopToggles.h"
#include "WidgetsPanel/QuickToggles/QuickToggle.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <memory>

class AppleEventPermission;
class ScheduledCall;
class Scheduler;

// The quick toggles' model: reads back the five switches, carries out a toggle, marks it busy
// while its work runs and asks for a second click within 3 s before emptying the Trash.
// Work that may wait on another process or service (the desktop's settings, its screen saver,
// the Trash) runs on a worker of the controller's own; results come back on the main thread,
// and are dropped when the controller is gone. Main thread.
class DesktopQuickTogglesController final : public QuickTogglesController {
    Q_OBJECT
    // Raw values of the toggles, in display order.
    Q_PROPERTY(QStringList activeToggles READ activeToggleNames NOTIFY activeTogglesChanged)
    Q_PROPERTY(QStringList busyToggles READ busyToggleNames NOTIFY busyTogglesChanged)
    // The switches this desktop has no way to act on (known once read back); they do nothing.
    Q_PROPERTY(QStringList unavailableToggles READ unavailableToggleNames NOTIFY unavailableTogglesChanged)
    Q_PROPERTY(bool isConfirmingEmptyTrash READ isConfirmingEmptyTrash NOTIFY isConfirmingEmptyTrashChanged)

public:
    struct Environment {
        std::shared_ptr<DesktopToggles> toggles;
        // Whether the toggles' "scripts" may drive the application they stand for.
        std::shared_ptr<AppleEventPermission> permission;
        // The 3 s confirmation window of Empty Trash.
        Scheduler& scheduler;
    };

    static inline const QString automationPane =
        QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Automation");
    static inline const QString displaysPane = QStringLiteral("x-apple.systempreferences:com.apple.Displays-Settings.extension");
    static constexpr double confirmationSeconds = 3;

    explicit DesktopQuickTogglesController(Environment environment, QObject* parent = nullptr);
    ~DesktopQuickTogglesController() override;

    QuickToggleSet activeToggles() const { return m_active; }
    QuickToggleSet busyToggles() const { return m_busy; }
    bool isConfirmingEmptyTrash() const { return m_confirming; }
    QStringList activeToggleNames() const { return QuickToggles::rawValues(m_active); }
    QStringList busyToggleNames() const { return QuickToggles::rawValues(m_busy); }
    QuickToggleSet unavailableToggles() const { return m_unavailable; }
    QStringList unavailableToggleNames() const { return QuickToggles::rawValues(m_unavailable); }

    // Re-reads the five switches; the latest read wins.
    Q_INVOKABLE void refresh() override;
    // Carries out one toggle; ignored while it is busy or unavailable.
    void perform(QuickToggle toggle);
    Q_INVOKABLE void perform(const QString& rawValue);

    bool holdsKeepAwakeActivity() const override { return m_keepAwakeActivity != nullptr; }
    void endKeepAwakeActivity() override;

    // A file-manager preference as a Boolean: a number by its value, a text true when it is
    // "1", "true" or "yes" in any letter case (false otherwise), anything else `fallback`.
    static bool finderBool(const QVariant& value, bool fallback);

    // Waits for the work under way (tests).
    void waitForWork() { m_workers.waitForDone(); }

signals:
    void activeTogglesChanged();
    void busyTogglesChanged();
    void unavailableTogglesChanged();
    void isConfirmingEmptyTrashChanged();

private:
    using Work = std::function<DesktopToggles::Outcome(DesktopToggles&)>;

    void runScript(QuickToggle toggle, const QString& target, Work work);
    void flipFinderSetting(QuickToggle toggle, const QString& key, bool fallback);
    void toggleKeepAwake();
    void lockScreen();
    void startScreenSaver();
    void emptyTrashClicked();
    void setActive(QuickToggleSet active);
    void setBusy(QuickToggle toggle, bool busy);
    void setConfirming(bool confirming);
    void logFailure(QuickToggle toggle, const DesktopToggles::Outcome& outcome) const;
    static void open(const QString& url);

    std::shared_ptr<DesktopToggles> m_toggles;
    std::shared_ptr<AppleEventPermission> m_permission;
    Scheduler& m_scheduler;
    QuickToggleSet m_active;
    QuickToggleSet m_busy;
    QuickToggleSet m_unavailable;
    bool m_confirming = false;
    std::unique_ptr<KeepAwakeActivity> m_keepAwakeActivity;
    std::unique_ptr<ScheduledCall> m_confirmTask;
    quint64 m_refreshGeneration = 0;
    // Last: destroyed first, waiting for work under way while the rest still exists.
    QThreadPool m_workers;
};
