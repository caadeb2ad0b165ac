#include "Panel/WindowKeyboard.h"

#include <QQuickItem>
#include <QQuickWindow>

void WindowKeyboard::startAfresh(QQuickWindow& window)
{
    QList<QQuickItem*> held;
    for (QQuickItem* item = window.contentItem()->scopedFocusItem(); item; item = item->isFocusScope() ? item->scopedFocusItem() : nullptr)
        held.prepend(item);
    for (QQuickItem* item : std::as_const(held))
        item->setFocus(false);
}
