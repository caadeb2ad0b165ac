#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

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

}
