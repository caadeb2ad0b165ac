#pragma once

class QKeyEvent;
class QQuickWindow;

// Who in a panel's window (the widgets' or the notifications') takes Escape before the panel
// closes: the item with the keyboard and the items above it get the key first (a field cancels
// its typing, a page goes back).
// An item that is no longer shown keeps the keyboard in Qt Quick (a city field hidden by its Return, a
// page that went back); it takes nothing, and the keyboard leaves it, so that no hidden item
// ever swallows the panel's Escape.
namespace EscapeTakers {

// Hands `escape` to the shown item with the keyboard in `view`: whether it took the key.
bool take(QQuickWindow& view, const QKeyEvent& escape);
// True while take() hands the key on: the copy it sends comes back through application event
// filters, and is the view's.
bool isHandingOn();

}
