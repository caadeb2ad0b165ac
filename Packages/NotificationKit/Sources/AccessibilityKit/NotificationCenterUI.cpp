/*
 * Reads and moves the system notification panel through accessibility, and toggles it by clicking
 * the menu-bar clock. Lookups go from the process id to the application element and search its
 * windows to a fixed depth, reading the live tree on each call. The one state shared between calls
 * is the saved window position, written when the window is moved away and read when it is moved
 * back. The toggle tries the clock twice, then clicks a guessed point and compares the panel
 * before and after.
 */
#include "AccessibilityKit/NotificationCenterUI.h"

#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/MenuBarClock.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "AccessibilityKit/SyntheticInput.h"
#include "Logging/Log.h"
#include "Workspace/Workspace.h"

#include <QMutex>

namespace {

// Guards originalOrigin, which belongs to no instance: one NotificationCenterUI can move the
// window away and another, on a different thread, can bring it back.
QMutex originMutex;
std::optional<QPointF> originalOrigin;

const QLoggingCategory& notificationCenterUILog()
{
    return Log::category(QStringLiteral("NotificationCenterToggle"));
}

// The subrole is the more specific name and is preferred; an element with neither subrole nor role
// gives an empty string.
QString kindOf(const AXElement& element)
{
    if (auto subrole = element.subrole())
        return *subrole;
    return element.role().value_or(QString());
}

QString describeFrame(const std::optional<QRectF>& frame)
{
    if (!frame)
        return QStringLiteral("?");
    return QStringLiteral("%1,%2 %3x%4").arg(qint64(frame->x())).arg(qint64(frame->y())).arg(qint64(frame->width())).arg(qint64(frame->height()));
}

}

std::optional<qint64> NotificationCenterUI::processIdentifier()
{
    const QList<RunningApplication> apps = Workspace::shared().runningApplications();
    for (const RunningApplication& app : apps)
        if (app.bundleIdentifier == NotificationCenterSurface::processBundleID)
            return app.processIdentifier;
    // A second pass, so the exact bundle identifier wins even when a process that fits the
    // fallback comes earlier in the list.
    for (const RunningApplication& app : apps)
        if (app.localizedName == NotificationCenterSurface::fallbackProcessName
            || app.bundleIdentifier.contains(NotificationCenterSurface::fallbackProcessName))
            return app.processIdentifier;
    return std::nullopt;
}

std::optional<NotificationCenterUI> NotificationCenterUI::find()
{
    const auto pid = processIdentifier();
    if (!pid)
        return std::nullopt;
    return NotificationCenterUI(AXElement::application(*pid));
}

QList<QRectF> NotificationCenterUI::activeDisplayBounds()
{
    return WindowServer::shared()->activeDisplayBounds();
}

std::optional<NotificationCenterUI::OpenPanel> NotificationCenterUI::openPanel(bool requiringListInWindow) const
{
    const auto isMarker = [](const AXElement& element) {
        const auto identifier = element.identifier();
        return identifier
            && (*identifier == NotificationCenterSurface::listIdentifier || *identifier == NotificationCenterSurface::widgetEditorIdentifier);
    };
    for (const AXElement& window : app.windows()) {
        const auto marker = window.firstDescendant(markerDepth, isMarker);
        if (!marker)
            continue;
        // A widget button settles the matter without this test; a list may also belong to incoming
        // banners.
        if (marker->identifier() == NotificationCenterSurface::listIdentifier) {
            const QList<AXElement> items = marker->children();
            const bool onlyNotifications = std::all_of(items.cbegin(), items.cend(), [](const AXElement& item) {
                return kindOf(item).startsWith(NotificationCenterSurface::notificationKindPrefix);
            });
            // Three banners and nothing else are skipped; an empty list, seven banners, or a
            // single item of another kind among them count as the panel.
            if (!items.isEmpty() && items.size() <= maximumBannersInBannerWindow && onlyNotifications)
                continue; // a window of incoming banners
        }
        if (!requiringListInWindow)
            return OpenPanel { window, *marker };
        const auto windowFrame = window.frame();
        const auto markerFrame = marker->frame();
        if (!windowFrame || !markerFrame || markerFrame->intersects(*windowFrame))
            return OpenPanel { window, *marker };
    }
    return std::nullopt;
}

QString NotificationCenterUI::openPanelSummary() const
{
    const auto panel = openPanel(false);
    if (!panel)
        return QStringLiteral("closed");
    const QList<AXElement> items = panel->marker.children();
    QStringList kinds;
    for (const AXElement& item : items.mid(0, 6)) {
        const QString kind = kindOf(item);
        kinds.append(kind.isEmpty() ? QStringLiteral("?") : kind);
    }
    return QStringLiteral("%1 at %2 in window %3, %4 item(s): %5")
        .arg(panel->marker.identifier().value_or(QStringLiteral("?")), describeFrame(panel->marker.frame()),
             describeFrame(panel->window.frame()))
        .arg(items.size())
        .arg(kinds.join(QStringLiteral(", ")));
}

QString NotificationCenterUI::treeDescription() const
{
    QStringList parts { AXTreeDump::describe(app, 8) };
    for (const AXElement& window : app.windows())
        parts.append(AXTreeDump::describe(window, 8));
    return parts.join(u'\n');
}

QList<AXElement> NotificationCenterUI::allElements(const AXElement::Predicate& where, const AXElement::Predicate& prune) const
{
    // Windows that can also be reached from the application element would be listed twice if both
    // were searched. firstElement can search both because it stops at its first hit.
    QList<AXElement> roots = app.windows();
    if (roots.isEmpty())
        roots = { app };
    QList<AXElement> found;
    for (const AXElement& root : roots)
        found.append(root.descendants(searchDepth, where, prune));
    return found;
}

std::optional<AXElement> NotificationCenterUI::firstElement(const AXElement::Predicate& where) const
{
    QList<AXElement> roots { app };
    roots.append(app.windows());
    for (const AXElement& root : roots)
        if (auto found = root.firstDescendant(searchDepth, where))
            return found;
    return std::nullopt;
}

QPointF NotificationCenterUI::offScreenOrigin(const QRectF& windowFrame, const QList<QRectF>& displays)
{
    double right = windowFrame.right();
    if (!displays.isEmpty()) {
        // Starts from a display's edge, not the window's, so a window already moved away is not
        // pushed further right: displays ending at 1440 and 3360 give 3560 on every call.
        right = displays.first().right();
        for (const QRectF& display : displays)
            right = std::max(right, display.right());
    }
    return QPointF(right + offScreenMargin, windowFrame.y());
}

void NotificationCenterUI::moveOffScreen() const
{
    const QList<AXElement> windows = app.windows();
    if (windows.isEmpty())
        return;
    const auto frame = windows.first().frame();
    if (!frame)
        return;
    {
        // Saved before the move, because afterwards the frame would give the off-screen place. The
        // lock covers only this copy, not the accessibility call below.
        QMutexLocker lock(&originMutex);
        originalOrigin = frame->topLeft();
    }
    windows.first().setPosition(offScreenOrigin(*frame, activeDisplayBounds()));
}

void NotificationCenterUI::moveOnScreen() const
{
    // Copied out so that the lock is released before the window is touched and a slow
    // accessibility call holds up no other thread. The saved value stays, so a second call puts
    // the window in the same place.
    std::optional<QPointF> origin;
    {
        QMutexLocker lock(&originMutex);
        origin = originalOrigin;
    }
    if (!origin)
        return;
    const QList<AXElement> windows = app.windows();
    if (!windows.isEmpty())
        windows.first().setPosition(*origin);
}

void NotificationCenterUI::forgetOriginalOrigin()
{
    QMutexLocker lock(&originMutex);
    originalOrigin.reset();
}

// --- Toggle ------------------------------------------------------------------------------------

std::optional<QPointF> NotificationCenterToggle::usualClockPoint(const QList<QRectF>& displays)
{
    if (displays.isEmpty())
        return std::nullopt;
    // The first display stands in when none starts at the origin. A main display 1440 points wide
    // at the origin gives the point (1392, 12).
    QRectF main = displays.first();
    for (const QRectF& display : displays)
        if (display.topLeft() == QPointF(0, 0)) {
            main = display;
            break;
        }
    return QPointF(main.right() - 48, main.top() + 12);
}

namespace {

// One attempt: click the clock's centre, or press it when it has no frame.
bool clickClock()
{
    const std::optional<AXElement> clock = MenuBarClock::findInAnyHost();
    if (!clock)
        return false;
    if (const auto frame = clock->frame()) {
        SyntheticInput::click(frame->center());
        return true;
    }
    return clock->perform(NotificationCenterSurface::pressAction);
}

bool isPanelOpen()
{
    const auto nc = NotificationCenterUI::find();
    return nc && nc->openPanel(false).has_value();
}

}

QCoro::Task<bool> NotificationCenterToggle::toggle()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (clickClock())
            co_return true;
        // No wait after the second failure, as no further look at the clock follows. A press that
        // the clock refuses counts as a failure just like a clock that was not found.
        if (attempt == 0)
            co_await AutomationDelay::wait(0.3);
    }
    qCInfo(notificationCenterUILog) << "clock not found, clicking where it usually is";
    const auto point = usualClockPoint(NotificationCenterUI::activeDisplayBounds());
    if (!point)
        co_return false;
    // Without the clock nothing says what the click hit, so only a changed panel counts.
    const bool wasOpen = isPanelOpen();
    SyntheticInput::click(*point);
    co_await AutomationDelay::wait(0.3);
    // Read once, so a panel that needs longer than the wait counts as unchanged and the result is
    // false.
    const bool changed = isPanelOpen() != wasOpen;
    if (!changed)
        qCInfo(notificationCenterUILog) << "the click where the clock usually is did not change the panel";
    co_return changed;
}
