#pragma once

class QQuickWindow;

namespace WindowKeyboard {

// Starts the window's keyboard afresh, as in a newly opened window: the item that held it
// last time and every focus scope on the way to it let go (deepest first), the window's
// absent focus too, so no key reaches that item and the first Tab goes to the first stop.
void startAfresh(QQuickWindow& window);

}
