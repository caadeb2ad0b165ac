/*
 * Keeps track of whether the last input was a key or a pointer press, and manages which item in a
 * window holds the keyboard focus. An event filter on the application sets one flag, which reads
 * as false until followInput() has installed the filter. Windows can drop their old focus with
 * startAfresh(), and ringFirstStopWhenActive() uses the flag to decide whether to focus the first
 * tab stop. Focus is looked up through nested focus scopes, since each scope remembers its own
 * focused item even while the window is inactive.
 */
#include "Panel/WindowKeyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

// Notes the kind of the user's last press, seen before any window or item gets it.
class InputFollower final : public QObject {
public:
    bool keyboardInUse = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // A modifier alone (Shift held before a click) says nothing of the keyboard's use.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta
                && key != Qt::Key_AltGr && key != Qt::Key_CapsLock)
                keyboardInUse = true;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            keyboardInUse = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The guarded pointer turns null when the application deletes the watcher, so a later application
// can get its own.
QPointer<InputFollower>& follower()
{
    static QPointer<InputFollower> instance;
    return instance;
}

}

void WindowKeyboard::startAfresh(QQuickWindow& window)
{
    // The whole chain is gathered before anything is cleared, because clearing an item's focus
    // breaks the link the walk follows. Prepending puts the deepest first: a scope A holding B is
    // cleared as B, then A.
    QList<QQuickItem*> held;
    for (QQuickItem* item = window.contentItem()->scopedFocusItem(); item; item = item->isFocusScope() ? item->scopedFocusItem() : nullptr)
        held.prepend(item);
    for (QQuickItem* item : std::as_const(held))
        item->setFocus(false);
}

void WindowKeyboard::followInput()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (follower() || !application)
        return;
    // Owned by the application: it goes with it.
    auto* watcher = new InputFollower;
    watcher->setParent(application);
    application->installEventFilter(watcher);
    follower() = watcher;
}

bool WindowKeyboard::isInUse()
{
    return follower() && follower()->keyboardInUse;
}

void WindowKeyboard::setInUse(bool inUse)
{
    // The flag lives in the watcher, so that must exist first; without an application the value is
    // dropped.
    followInput();
    if (follower())
        follower()->keyboardInUse = inUse;
}

bool WindowKeyboard::hasStop(QQuickWindow& window)
{
    // The deepest item holding the focus, whether or not the window is active now.
    QQuickItem* deepest = nullptr;
    for (QQuickItem* item = window.contentItem()->scopedFocusItem(); item; item = item->isFocusScope() ? item->scopedFocusItem() : nullptr)
        deepest = item;
    // Focus on a hidden item, or on one Tab does not reach, does not count as a stop.
    return deepest && deepest->isVisible() && deepest->activeFocusOnTab();
}

bool WindowKeyboard::toFirstStop(QQuickWindow& window)
{
    QQuickItem* root = window.contentItem();
    // With nothing to tab to, the chain can lead back to the root itself, which is refused below.
    QQuickItem* first = root->nextItemInFocusChain(true);
    if (!first || first == root || !first->activeFocusOnTab() || !first->isVisible())
        return false;
    // Qt Quick Controls draw their focus ring for the Tab reason, not for a plain focus change.
    first->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

void WindowKeyboard::ringFirstStopWhenActive(QQuickWindow& window)
{
    if (!isInUse())
        return;
    const auto place = [target = QPointer<QQuickWindow>(&window)] {
        if (target && target->isVisible() && !hasStop(*target))
            toFirstStop(*target);
    };
    if (window.isActive()) {
        place();
        return;
    }
    // Once: the next activation, whichever comes first of it and the window's hiding.
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto hidden = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&window, &QWindow::activeChanged, &window, [connection, hidden, place, target = &window] {
        // The signal also comes when the window loses activation; that keeps the wait going.
        if (!target->isActive())
            return;
        QObject::disconnect(*connection);
        QObject::disconnect(*hidden);
        place();
    });
    *hidden = QObject::connect(&window, &QWindow::visibleChanged, &window, [connection, hidden](bool visible) {
        // Becoming visible is part of being shown, so only hiding gives up the wait; otherwise a
        // later show would inherit it.
        if (visible)
            return;
        QObject::disconnect(*connection);
        QObject::disconnect(*hidden);
    });
}
