#include "DesignSystem/Focus/TabRoute.h"

#include <QKeyEvent>

TabRoute::TabRoute(QObject* parent) : QObject(parent) {}

TabRoute::~TabRoute()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
}

void TabRoute::setWindow(QQuickWindow* window)
{
    if (m_window == window)
        return;
    m_window = window;
    watch();
    emit windowChanged();
}

void TabRoute::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    watch();
    emit enabledChanged();
}

void TabRoute::watch()
{
    QQuickWindow* wanted = m_enabled ? m_window.data() : nullptr;
    if (m_watched == wanted)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = wanted;
    if (m_watched)
        m_watched->installEventFilter(this);
}

bool TabRoute::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_watched || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Control-Tab and the like are shortcuts of their own, not moves between stops.
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    m_accepted = false;
    emit pressed(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    return m_accepted;
}
