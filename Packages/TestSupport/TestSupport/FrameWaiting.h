#pragma once

#include "TestSupport/Waiting.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSignalSpy>

#include <algorithm>
#include <functional>

// Waiting on a Qt Quick window's frames (for test programs that link Qt Quick).
namespace Waiting {

// Asks `window` for a frame and waits until one is drawn: polish (positioners, layouts)
// and bindings have run for the state as it is now. False if no frame comes at all.
inline bool frameDrawn(QQuickWindow& window, int milliseconds = generousMilliseconds)
{
    if (!window.isExposed())
        return false;
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    // update(), not requestUpdate(): the render loop skips an update request when nothing in
    // the scene changed, and then no frame would ever come.
    window.update();
    return QTest::qWaitFor([&] { return !swapped.isEmpty(); }, milliseconds);
}

// Waits until `probe` gives the same value over three frames drawn one after the other and
// at least 50 ms apart in all (a slide, a spring or a placement has come to rest: a running
// animation moves on at each of its ticks, and several of them fall due in that span)
// and returns that value; an invalid QVariant if it never rests.
inline QVariant restingValue(QQuickWindow& window, const std::function<QVariant()>& probe,
                             int milliseconds = generousMilliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    QVariant last = probe();
    QElapsedTimer sameSince;
    sameSince.start();
    int sameFrames = 0;
    while (!deadline.hasExpired()) {
        if (!frameDrawn(window, int(std::max<qint64>(deadline.remainingTime(), 1))))
            return {};
        const QVariant now = probe();
        if (now != last) {
            last = now;
            sameFrames = 0;
            sameSince.restart();
        } else if (++sameFrames >= 3 && sameSince.elapsed() >= 50) {
            return now;
        }
    }
    return {};
}

// The frame of `item` in its window once it has come to rest; an empty frame if it never does.
inline QRectF restingFrame(const QQuickItem& item, int milliseconds = generousMilliseconds)
{
    const QVariant frame = restingValue(*item.window(), [&item] {
        return QVariant(item.mapRectToScene(QRectF(0, 0, item.width(), item.height())));
    }, milliseconds);
    return frame.toRectF();
}

}
