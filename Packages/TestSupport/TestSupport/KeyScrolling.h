#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>

#include <cmath>

// Whether a scrolling view follows the keys a scroll view takes from the keyboard, pressed in
// its window as the user does: End shows its end, Home its start, Down moves a line and Up
// back, Page Down a page (more than a line, or to the end) and Page Up back. Empty when it does; else
// the first key it did not follow and where the view was.
namespace KeyScrolling {

inline QString failure(QQuickWindow& window, QQuickItem* flickable)
{
    if (!flickable)
        return QStringLiteral("no scrolling view");
    const auto y = [&] { return flickable->property("contentY").toDouble(); };
    const double top = flickable->property("originY").toDouble();
    const double end = top + flickable->property("contentHeight").toDouble() - flickable->height();
    if (end - top < 1)
        return QStringLiteral("the view has nothing to scroll");
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&window, key);
        return y();
    };
    const auto at = [](double value, double expected) { return std::abs(value - expected) < 0.5; };
    const auto said = [&](const char* key, double value) { return QStringLiteral("after %1 the view is at %2 of %3..%4").arg(QLatin1String(key)).arg(value).arg(top).arg(end); };
    if (const double afterEnd = press(Qt::Key_End); !at(afterEnd, end))
        return said("End", afterEnd);
    if (const double afterHome = press(Qt::Key_Home); !at(afterHome, top))
        return said("Home", afterHome);
    const double line = press(Qt::Key_Down);
    if (!(line > top))
        return said("Down", line);
    if (const double afterUp = press(Qt::Key_Up); !at(afterUp, top))
        return said("Up", afterUp);
    // A page is more than a line, up to the end.
    if (const double page = press(Qt::Key_PageDown); !(page > line || at(page, end)))
        return said("Page Down", page);
    if (const double back = press(Qt::Key_PageUp); !at(back, top))
        return said("Page Up", back);
    return {};
}

}
