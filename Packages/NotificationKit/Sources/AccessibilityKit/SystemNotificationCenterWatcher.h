#pragma once

#include "AccessibilityKit/ScanSchedule.h"
#include "Clock/Clock.h"
#include "WindowServer/WindowServer.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

// Notices when the user opens the system Notification Center (a click on the menu-bar clock, a
// trackpad gesture, any other way), pushes its panel off screen at once, closes it again and
// calls onOpen, with which the shell shows the program's own panel instead. Stands still while
// the program drives the system panel itself and for the quiet time after.
//
// Checks come from the window-created notifications of the Notification Center process, each
// followed by a 0.4 s poll for 2 s (a panel's list may show after its window); from a poll every
// 5 s for a lost notification (every 0.4 s when notifications are unavailable); and, after a
// user click in the menu bar (or `expectPanel()`), from a burst of 150 checks 0.01 s apart. The
// panel lookup of a check runs off the GUI thread; the rest lives on the GUI thread.
class SystemNotificationCenterWatcher : public QObject {
    Q_OBJECT
public:
    // One display in the global display space (origin top left, y down); its visible frame
    // leaves out the menu bar when the system reports one.
    struct Screen {
        QRectF frame;
        std::optional<QRectF> visibleFrame;
    };
    using Screens = std::function<QList<Screen>()>;

    // Without `screens`, the window server's displays with no visible frames.
    explicit SystemNotificationCenterWatcher(std::function<void()> onOpen, Screens screens = {},
                                             const Clock& clock = Clock::system(), QObject* parent = nullptr);
    ~SystemNotificationCenterWatcher() override;

    void start();
    // The next opening of the system panel is about to come (a click in the menu bar, the
    // trackpad gesture): check densely for 1.5 s.
    void expectPanel();

    // One check as the poll, a burst and the observer run it; `source` only goes to the log.
    void checkForSystemPanel(const QString& source);

    // Whether the point lies in the menu bar of one of the screens: the strip above the visible
    // frame, or the top 40 points when the visible frame reaches the top.
    static bool isInMenuBar(QPointF point, const QList<Screen>& screens);

    bool isClosing() const { return m_isClosing; }
    // When the poll's checks come; what its next tick runs.
    const ScanSchedule& schedule() const { return m_schedule; }
    void tick() { m_schedule.tick(); }
    bool isBursting() const { return m_burstChecksLeft > 0; }
    bool isBackedOff() const;

    static constexpr int pollIntervalMs = 400;
    static constexpr int fallbackPollIntervalMs = 5000;
    static constexpr int pollsAfterNotification = 5;
    static constexpr int burstIntervalMs = 10;
    static constexpr int burstChecks = 150;
    static constexpr double firstCloseWait = 0.9;
    static constexpr double secondCloseWait = 1.5;
    static constexpr double closeCheckInterval = 0.02;
    static constexpr double settleTime = 0.3;
    static constexpr double backOffSeconds = 30;
    static constexpr double fallbackMenuBarHeight = 40;

signals:
    // A check finished: `replaced` when it found the user's panel and started replacing it.
    void checked(bool replaced);
    // A replacement is over (the system panel closed, or the waits ran out).
    void replacementFinished();

private:
    void attachIfNeeded();
    void onClickInMenuBarArea(const InputEvent& event);
    void replace();

    std::function<void()> m_onOpen;
    Screens m_screens;
    const Clock& m_clock;
    ScanSchedule m_schedule;
    QTimer* m_burst = nullptr;
    int m_burstChecksLeft = 0;
    std::optional<qint64> m_observedPID;
    std::shared_ptr<EventTap> m_clickMonitor;
    std::shared_ptr<bool> m_alive; // lets the click monitor outlive this object safely
    bool m_isChecking = false;
    bool m_isClosing = false;
    Date m_backOffUntil { -1e18 };
};
