#pragma once

#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QSet>
#include <QString>

#include <functional>

// Finding items of a Qt Quick scene by object name (for test programs that link Qt Quick).
namespace QuickItems {

enum class Among { all, shown };

// The first item named `name` at or below `item` in the visual tree, depth first; the visual
// tree because a Repeater's or a list's delegates have no object parent. With `shown`, hidden
// items and everything below them are passed over.
inline QQuickItem* named(QQuickItem* item, const QString& name, Among among = Among::all)
{
    if (!item || (among == Among::shown && !item->isVisible()))
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = named(child, name, among))
            return found;
    }
    return nullptr;
}

// Every item named `name` at or below `item`, in the same order and with the same choice.
inline QList<QQuickItem*> allNamed(QQuickItem* item, const QString& name, Among among = Among::all)
{
    QList<QQuickItem*> found;
    if (!item || (among == Among::shown && !item->isVisible()))
        return found;
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        found += allNamed(child, name, among);
    return found;
}

// How many menus and popovers (submenus included) `item` and the items below it own; tooltips
// aside. A popup is no item: it hangs off the object tree of the item that made it, while its
// shown content lives in the window's overlay.
inline qsizetype menusOwned(QQuickItem* item)
{
    QSet<QObject*> menus;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
        for (QObject* child : at->findChildren<QObject*>()) {
            if (child->inherits("QQuickPopup") && !child->inherits("QQuickToolTip"))
                menus.insert(child);
        }
        for (QQuickItem* child : at->childItems())
            visit(child);
    };
    if (item)
        visit(item);
    return menus.size();
}

}
