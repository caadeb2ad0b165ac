/*
 * Clears focus window by window, skipping those that are not Qt Quick.
 */
#include "System/FinishTyping.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

void finishTypingInEveryWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick)
            continue;
        // The content item is the window's root, not a field.
        if (QQuickItem* focused = quick->activeFocusItem(); focused && focused != quick->contentItem())
            focused->setFocus(false);
    }
}
