/*
 * Switches a handler off while its parent item has no window and restores its earlier `enabled`
 * afterwards. setHandler() and componentComplete() both lead to watch(), which follows one item at
 * a time; a filled m_enabledBefore also marks that the guard has switched the handler off.
 */
#include "DesignSystem/Pointer/PointerHandlerWindowGuard.h"

#include <QQuickItem>
#include <QQuickWindow>

PointerHandlerWindowGuard::PointerHandlerWindowGuard(QObject* parent) : QObject(parent) {}

void PointerHandlerWindowGuard::setHandler(QObject* handler)
{
    if (m_handler == handler)
        return;
    m_handler = handler;
    m_enabledBefore.reset();
    if (m_isComplete)
        watch();
    emit handlerChanged();
}

void PointerHandlerWindowGuard::componentComplete()
{
    // A handler's item is its QObject parent once the whole component is made.
    m_isComplete = true;
    watch();
}

void PointerHandlerWindowGuard::watch()
{
    disconnect(m_watch);
    auto* item = m_handler ? qobject_cast<QQuickItem*>(m_handler->parent()) : nullptr;
    if (!item)
        return;
    m_watch = connect(item, &QQuickItem::windowChanged, this, &PointerHandlerWindowGuard::windowChanged);
    // An item already without a window sends no change signal, so this case is handled at once.
    if (!item->window())
        windowChanged(nullptr);
}

void PointerHandlerWindowGuard::windowChanged(QQuickWindow* window)
{
    if (!m_handler)
        return;
    // A repeated null window must not overwrite the saved value with the guard's own false.
    if (!window && !m_enabledBefore) {
        m_enabledBefore = m_handler->property("enabled");
        m_handler->setProperty("enabled", false);
    } else if (window && m_enabledBefore) {
        m_handler->setProperty("enabled", *m_enabledBefore);
        m_enabledBefore.reset();
    }
}
