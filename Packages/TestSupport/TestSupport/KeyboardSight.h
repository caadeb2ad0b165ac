#pragma once

#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/Waiting.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <functional>
#include <string>
#include <vector>

// Whether the item with the keyboard can be seen where it acts: wholly inside the window and
// inside every item around it that cuts what it draws (a scrolling view's viewport, a
// clipped row), its focus ring included, with that ring drawn. And walks of Tab that check it
// at every stop.
namespace KeyboardSight {

inline QString describe(const QRectF& rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Whether `ring` is drawn for the item with the keyboard: its target is that item or the
// control it is part of (a spin box's text, a tile whose miniature wears the ring).
inline bool ringsFocused(const QQuickItem* ring, const QQuickItem* focused)
{
    if (ring->objectName() != QLatin1String("focusRing") || ring->width() <= 0 || ring->height() <= 0
        || KeyboardWalk::drawnOpacity(ring) <= 0.5)
        return false;
    const auto* target = ring->property("target").value<QQuickItem*>();
    for (const QQuickItem* item = focused; item; item = item->parentItem())
        if (item == target)
            return true;
    return false;
}

// Calls `each` with every ring drawn for the item with the keyboard.
inline void forEachRing(QQuickWindow& window, const std::function<void(QQuickItem*)>& each)
{
    QQuickItem* focused = window.activeFocusItem();
    if (!focused)
        return;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (ringsFocused(item, focused))
            each(item);
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());
}

inline bool ringDrawn(QQuickWindow& window)
{
    bool drawn = false;
    forEachRing(window, [&](QQuickItem*) { drawn = true; });
    return drawn;
}

// The frame the keyboard's item is drawn in, in the window: its own, united with its rings'.
inline QRectF drawnFrame(QQuickWindow& window)
{
    QQuickItem* focused = window.activeFocusItem();
    if (!focused)
        return {};
    QRectF frame = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
    forEachRing(window, [&](QQuickItem* ring) { frame = frame.united(ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()))); });
    return frame;
}

// Empty while the item with the keyboard lies wholly in sight; else what hides it.
inline QString hiddenBy(QQuickWindow& window)
{
    QQuickItem* focused = window.activeFocusItem();
    if (!focused || focused == window.contentItem())
        return QStringLiteral("no item has the keyboard");
    if (KeyboardWalk::drawnOpacity(focused) <= 0.5)
        return QStringLiteral("it is not drawn");
    // Half a point of slack for rounding in the mapping.
    const QRectF frame = drawnFrame(window).adjusted(0.5, 0.5, -0.5, -0.5);
    if (frame.isEmpty())
        return QStringLiteral("it has no size");
    const QRectF windowFrame(0, 0, window.width(), window.height());
    if (!windowFrame.contains(frame))
        return QStringLiteral("it lies at %1, outside the window %2").arg(describe(frame), describe(windowFrame));
    QList<QQuickItem*> rings;
    forEachRing(window, [&](QQuickItem* ring) { rings.append(ring); });
    const auto holds = [](const QQuickItem* scope, const QQuickItem* item) {
        for (; item; item = item->parentItem())
            if (item == scope)
                return true;
        return false;
    };
    for (QQuickItem* around = focused->parentItem(); around && around != window.contentItem(); around = around->parentItem()) {
        // A scrolling view shows only its viewport even where it does not clip: what lies
        // beyond is under the chrome around it.
        const bool cuts = around->clip() || around->inherits("QQuickFlickable");
        if (!cuts)
            continue;
        // What it cuts: the item, and those of its rings drawn inside it (a field's ring drawn
        // round the box outside its scrolling area is not cut there).
        QRectF within = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
        for (const QQuickItem* ring : std::as_const(rings))
            if (holds(around, ring))
                within = within.united(ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height())));
        within.adjust(0.5, 0.5, -0.5, -0.5);
        const QRectF cut = around->mapRectToScene(around->clip() ? around->clipRect() : QRectF(0, 0, around->width(), around->height()));
        if (!cut.contains(within)) {
            const QString name = around->objectName().isEmpty() ? QString::fromLatin1(around->metaObject()->className()) : around->objectName();
            return QStringLiteral("it lies at %1, outside %2 %3").arg(describe(within), name, describe(cut));
        }
    }
    return {};
}

// Whether the keyboard's item is in sight with its ring.
inline bool seen(QQuickWindow& window) { return ringDrawn(window) && hiddenBy(window).isEmpty(); }

// Where the keyboard is and whether it can be seen, as a failure prints it.
inline std::string report(QQuickWindow& window)
{
    QString line = KeyboardWalk::focusedName(window);
    if (!ringDrawn(window))
        line += QStringLiteral(" (no ring)");
    const QString hidden = hiddenBy(window);
    if (!hidden.isEmpty())
        line += QStringLiteral(" (hidden: ") + hidden + u')';
    return line.toStdString();
}

// Where the keyboard is after one press, as KeyboardWalk::stop gives it, marked too when
// something hides it.
inline std::string stop(QQuickWindow& window)
{
    const QString hidden = hiddenBy(window);
    return KeyboardWalk::stop(window) + (hidden.isEmpty() ? std::string() : " (hidden: " + hidden.toStdString() + ")");
}

// Presses Tab (or Shift+Tab) `presses` times and gives each stop as `stop` does.
inline std::vector<std::string> stops(QQuickWindow& window, int presses, bool backwards = false)
{
    return KeyboardWalk::walk(window, presses, backwards, [](QQuickWindow& walked) { return stop(walked); });
}

// The item with the keyboard by its named ancestors and what tells like ones apart (a card's
// id, an app's bundle id): the same stop again after its view let the item go and made it anew.
inline QString identity(QQuickWindow& window)
{
    QStringList parts;
    for (QQuickItem* item = window.activeFocusItem(); item && item != window.contentItem(); item = item->parentItem()) {
        if (item->objectName().isEmpty())
            continue;
        QString part = item->objectName();
        for (const char* property : { "itemID", "groupID", "bundleID" }) {
            const QVariant value = item->property(property);
            if (value.isValid() && !value.toString().isEmpty())
                part += u'=' + value.toString();
        }
        parts.prepend(part);
    }
    return parts.join(u'/');
}

struct Walk {
    // The stops in order, by name, until the walk came round to its first stop or `presses` ran out.
    QStringList stops;
    // The same stops as `identity` tells them, so that two walks can be compared stop by stop.
    QStringList identities;
    // The first stop that could not be seen (after waiting for whatever was easing in), empty if none.
    std::string unseen;
    bool cameRound = false;
};

// Presses Tab (Shift+Tab when `backwards`) up to `presses` times; after each press waits until
// the item with the keyboard has grown and faded in and can be seen, and stops at the first that never can or once the
// keyboard is back on the walk's first item.
inline Walk walk(QQuickWindow& window, int presses, bool backwards = false)
{
    Walk done;
    QPointer<QQuickItem> first;
    bool started = false;
    QString firstIdentity;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(&window, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QQuickItem* focused = window.activeFocusItem();
        // Nothing to stop at: a walk of no stops is round at once.
        if (!started && (!focused || focused == window.contentItem())) {
            done.cameRound = true;
            return done;
        }
        if (started && (first ? focused == first.data() : identity(window) == firstIdentity)) {
            done.cameRound = true;
            return done;
        }
        if (!started) {
            started = true;
            first = focused;
            firstIdentity = identity(window);
        }
        done.stops.append(KeyboardWalk::focusedName(window));
        done.identities.append(identity(window));
        // Judged where it comes to rest: a control that grows or fades in as it takes the
        // keyboard is seen half grown on an idle machine and only at full size on a loaded one.
        const QPointer<QQuickItem> arriving = focused;
        const auto atRest = [&] { return !arriving || (arriving->scale() == 1.0 && arriving->opacity() == 1.0); };
        if (!Waiting::until([&] { return atRest() && seen(window); })) {
            done.unseen = "stop " + std::to_string(press + 1) + ": " + report(window);
            return done;
        }
    }
    return done;
}

// A round of Tab from where the keyboard is and, from where it ends, a round of Shift+Tab:
// the keys mirror each other when the second holds the first's stops in reverse, the last
// first (the forward round ends on its first stop, so Shift+Tab starts at its last).
struct Round {
    Walk forward;
    Walk backward;

    QStringList reversedForward() const
    {
        QStringList reversed;
        for (auto stop = forward.identities.crbegin(); stop != forward.identities.crend(); ++stop)
            reversed.append(*stop);
        return reversed;
    }
    bool mirrored() const
    {
        return forward.cameRound && backward.cameRound && forward.unseen.empty() && backward.unseen.empty()
            && backward.identities == reversedForward();
    }
    // Both rounds, as a failure prints them.
    std::string report() const
    {
        return "Tab: " + forward.identities.join(u' ').toStdString() + (forward.unseen.empty() ? "" : " [" + forward.unseen + "]")
            + (forward.cameRound ? "" : " [not round]") + "\nShift+Tab: " + backward.identities.join(u' ').toStdString()
            + (backward.unseen.empty() ? "" : " [" + backward.unseen + "]") + (backward.cameRound ? "" : " [not round]");
    }
};

inline Round round(QQuickWindow& window, int presses)
{
    Round done;
    done.forward = walk(window, presses);
    if (done.forward.cameRound && done.forward.unseen.empty())
        done.backward = walk(window, presses, true);
    return done;
}

}
