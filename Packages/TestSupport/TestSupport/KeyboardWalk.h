#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

// Walking a Qt Quick window with Tab and Shift+Tab as the user does, and reading where the
// keyboard is: the item that has it (by object name) and whether a focus ring shows round it.
namespace KeyboardWalk {

// The object name of the item that has the keyboard, or of its nearest named ancestor;
// "<nothing>" when no item has it.
inline QString focusedName(QQuickWindow& window)
{
    for (QQuickItem* item = window.activeFocusItem(); item; item = item->parentItem()) {
        if (item == window.contentItem())
            break;
        if (!item->objectName().isEmpty())
            return item->objectName();
    }
    return QStringLiteral("<nothing>");
}

// How opaque `item` is drawn, its ancestors' opacity included; 0 when it is hidden.
inline qreal drawnOpacity(const QQuickItem* item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem()) {
        if (!item->isVisible())
            return 0;
        opacity *= item->opacity();
    }
    return opacity;
}

// Whether a focus ring (an item named "focusRing" whose `target` is the item with the
// keyboard) is drawn in the window.
inline bool ringShown(QQuickWindow& window)
{
    QQuickItem* focused = window.activeFocusItem();
    if (!focused)
        return false;
    const std::function<bool(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("focusRing") && item->property("target").value<QQuickItem*>() == focused
            && drawnOpacity(item) > 0.5 && item->width() > focused->width() && item->height() > focused->height() - 1)
            return true;
        for (QQuickItem* child : item->childItems()) {
            if (visit(child))
                return true;
        }
        return false;
    };
    return visit(window.contentItem());
}

// Where the keyboard is after one press: its item's name, marked when no ring shows round it.
inline std::string stop(QQuickWindow& window)
{
    const QString name = focusedName(window);
    return (ringShown(window) ? name : name + QStringLiteral(" (no ring)")).toStdString();
}

// Names as a test compares and prints them.
inline std::vector<std::string> names(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& name : list)
        out.push_back(name.toStdString());
    return out;
}

// Presses Tab (or Shift+Tab) `presses` times and gives where the keyboard was after each press,
// as `describe` tells it (`stop` unless said).
inline std::vector<std::string> walk(QQuickWindow& window, int presses, bool backwards = false,
                                     const std::function<std::string(QQuickWindow&)>& describe = {})
{
    std::vector<std::string> stops;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(&window, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        stops.push_back(describe ? describe(window) : stop(window));
    }
    return stops;
}

}
