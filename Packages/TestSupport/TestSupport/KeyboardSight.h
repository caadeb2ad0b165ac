#pragma once

#include "TestSupport/KeyboardWalk.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

// Whether the user can see where the keyboard is: the item that has it, its focus ring
// included, lies wholly inside the window and inside every scrolling viewport and clip
// around it.
namespace KeyboardSight {

// The frame the keyboard's item is drawn in, in the window: its ring's when one shows round
// it, else its own.
inline QRectF drawnFrame(QQuickWindow& window)
{
    QQuickItem* focused = window.activeFocusItem();
    if (!focused)
        return {};
    QRectF frame = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("focusRing") && item->property("target").value<QQuickItem*>() == focused
            && KeyboardWalk::drawnOpacity(item) > 0.5)
            frame = frame.united(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());
    return frame;
}

// What hides the keyboard's item, by name ("the window", a viewport's object name or class),
// or empty when the whole of it shows.
inline QString hiddenBy(QQuickWindow& window)
{
    QQuickItem* focused = window.activeFocusItem();
    if (!focused || focused == window.contentItem())
        return QStringLiteral("nothing has the keyboard");
    const QRectF frame = drawnFrame(window).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!QRectF(0, 0, window.width(), window.height()).contains(frame))
        return QStringLiteral("the window");
    for (QQuickItem* around = focused->parentItem(); around && around != window.contentItem(); around = around->parentItem()) {
        if (!around->clip() && !around->inherits("QQuickFlickable"))
            continue;
        const QRectF viewport = around->mapRectToScene(QRectF(0, 0, around->width(), around->height()));
        if (!viewport.contains(frame))
            return around->objectName().isEmpty() ? QString::fromLatin1(around->metaObject()->className()) : around->objectName();
    }
    return {};
}

// Where the keyboard is after one press, as KeyboardWalk::stop gives it, marked too when
// something hides it.
inline std::string stop(QQuickWindow& window)
{
    const QString hidden = hiddenBy(window);
    return KeyboardWalk::stop(window) + (hidden.isEmpty() ? std::string() : " (hidden by " + hidden.toStdString() + ")");
}

// Presses Tab (or Shift+Tab) `presses` times and gives each stop as `stop` does.
inline std::vector<std::string> walk(QQuickWindow& window, int presses, bool backwards = false)
{
    std::vector<std::string> stops;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(&window, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        stops.push_back(stop(window));
    }
    return stops;
}

}
