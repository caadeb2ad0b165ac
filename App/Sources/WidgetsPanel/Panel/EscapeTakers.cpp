#include "WidgetsPanel/Panel/EscapeTakers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

bool handingOnEscape = false;

// The item with the keyboard, once every hidden holder has let go of it: each gives it to its
// focus scope, until a shown item (or the window's root) has it.
QQuickItem* shownFocusItem(QQuickWindow& view)
{
    QQuickItem* focused = view.activeFocusItem();
    while (focused && focused != view.contentItem() && !focused->isVisible()) {
        focused->setFocus(false);
        QQuickItem* next = view.activeFocusItem();
        if (next == focused) {
            view.contentItem()->forceActiveFocus();
            next = view.activeFocusItem();
            if (next == focused)
                return nullptr;
        }
        focused = next;
    }
    return focused;
}

}

namespace EscapeTakers {

bool take(QQuickWindow& view, const QKeyEvent& escape)
{
    const QQuickItem* focused = shownFocusItem(view);
    if (!focused || focused == view.contentItem())
        return false;
    const std::unique_ptr<QKeyEvent> handedOn(escape.clone());
    handedOn->setAccepted(false);
    handingOnEscape = true;
    QCoreApplication::sendEvent(&view, handedOn.get());
    handingOnEscape = false;
    return handedOn->isAccepted();
}

bool isHandingOn()
{
    return handingOnEscape;
}

}
