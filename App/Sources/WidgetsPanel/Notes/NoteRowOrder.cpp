#include "WidgetsPanel/Notes/NoteRowOrder.h"

QList<QUuid> NoteRowOrder::arrange(const QList<QUuid>& stored)
{
    if (!isHeld()) {
        m_shown = stored;
        return m_shown;
    }
    QList<QUuid> shown;
    for (const QUuid& id : stored) {
        if (!m_shown.contains(id))
            shown.append(id);
    }
    for (const QUuid& id : std::as_const(m_shown)) {
        if (stored.contains(id))
            shown.append(id);
    }
    m_shown = shown;
    return m_shown;
}

void NoteRowOrder::setPointerInside(bool inside)
{
    m_pointerInside = inside;
    // Leaving the list lets the typing's new order show: nothing moves under the pointer now.
    if (!inside)
        m_typed = false;
}
