#pragma once

#include "TestSupport/FrameWaiting.h"

#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <optional>

// Clicking a Qt Quick item where a person would see it (for test programs that link Qt Quick).
// An item is there to find before it is in its place: rows, columns and popups place what they
// made in the next frame's polish, so an item made by the last click (a menu's entry) still
// stands where it was made, often over another one, and a transition may still move it. A
// click aimed then lands on whatever stands there, which on a loaded machine happens.
namespace PlacedClicks {

// The centre of `item` in its window once a frame has laid it out and its frame has come to
// rest; nothing if it is hidden, goes away or never rests.
inline std::optional<QPoint> placedCentre(QQuickItem* item, int milliseconds = Waiting::generousMilliseconds)
{
    if (!item || !item->window())
        return std::nullopt;
    const QPointer<QQuickItem> watched = item;
    const QVariant frame = Waiting::restingValue(*item->window(), [watched] {
        return watched && watched->isVisible() ? QVariant(watched->mapRectToScene(QRectF(0, 0, watched->width(), watched->height()))) : QVariant();
    }, milliseconds);
    if (!watched || !frame.isValid() || frame.toRectF().isEmpty())
        return std::nullopt;
    return frame.toRectF().center().toPoint();
}

// Clicks the centre of `item` once it is in its place (see placedCentre), then runs the work the
// click queued; false, with no click, when it never gets a place.
inline bool click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
{
    const std::optional<QPoint> centre = placedCentre(item);
    if (!centre)
        return false;
    QTest::mouseClick(item->window(), button, modifiers, *centre);
    Waiting::queuedWorkRun();
    return true;
}

}
