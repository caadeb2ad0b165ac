#pragma once

#include "AccessibilityKit/AXElement.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>

// The system Notification Center process as seen through accessibility: its pid, whether its
// panel is open, searches of its windows, and moving the panel's window out of sight and back.
// A plain value; usable from any thread.
class NotificationCenterUI {
public:
    explicit NotificationCenterUI(AXElement app) : app(std::move(app)) {}
    // The running Notification Center, if any.
    static std::optional<NotificationCenterUI> find();

    AXElement app;

    // The pid of "com.apple.notificationcenterui", else of the first process named (or whose
    // bundle identifier contains) "usernoted"; nothing when neither runs.
    static std::optional<qint64> processIdentifier();
    // Every active display in the global display space (origin top-left of the main display).
    static QList<QRectF> activeDisplayBounds();

    struct OpenPanel {
        AXElement window;
        AXElement marker; // the list of notifications, or the widget editing button
    };
    // The open panel's window and the marker found in it; nothing when the panel is closed. A
    // window whose list holds one to six banners (and nothing else) shows incoming banners, not
    // the panel. With `requiringListInWindow`, a marker whose frame lies outside the window's
    // frame does not count (when both frames are known).
    std::optional<OpenPanel> openPanel(bool requiringListInWindow) const;
    // "closed", or one line describing the open panel, for log messages.
    QString openPanelSummary() const;
    // The whole process tree, for log messages.
    QString treeDescription() const;

    // Every match in the windows (or in the application element when it has no windows), to
    // depth 12.
    QList<AXElement> allElements(const AXElement::Predicate& where, const AXElement::Predicate& prune = {}) const;
    // The first match in the application element, then in each window, to depth 12.
    std::optional<AXElement> firstElement(const AXElement::Predicate& where) const;

    // Moves the first window 200 points beyond the right edge of every display, keeping its
    // y, and remembers where it was.
    void moveOffScreen() const;
    // Puts the first window back where the last moveOffScreen() found it; nothing before that.
    void moveOnScreen() const;

    static constexpr int searchDepth = 12;
    static constexpr int markerDepth = 6;
    static constexpr int maximumBannersInBannerWindow = 6;
    static constexpr double offScreenMargin = 200;

    // Where moveOffScreen() puts a window: 200 points past the largest right edge of the
    // displays (or of the window itself when none are known), at the window's own y.
    static QPointF offScreenOrigin(const QRectF& windowFrame, const QList<QRectF>& displays);
    // Forgets the remembered position (tests).
    static void forgetOriginalOrigin();
};

// Opens or closes the system Notification Center's panel the way the user does: by clicking
// the clock in the menu bar.
namespace NotificationCenterToggle {

// Clicks the clock at its frame's centre (or presses it when it has no frame); true when that
// was delivered. When the clock is not found after two attempts 0.3 s apart, clicks where the
// clock usually is, and then reports success only when the panel is seen to have changed
// (opened when it was closed, closed when it was open): a click at a guess proves nothing.
QCoro::Task<bool> toggle();

// Where the clock usually is: 48 points left of the right edge and 12 points below the top of
// the main display (the one at the origin, else the first). Nothing without displays.
std::optional<QPointF> usualClockPoint(const QList<QRectF>& displays);

}
