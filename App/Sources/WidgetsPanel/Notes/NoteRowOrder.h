#pragma once

#include <QList>
#include <QUuid>

// The order in which the notes detail lists the notes. The store keeps them newest change
// first, so the save that follows typing moves the edited note to the top. While the pointer is
// over the list, or once a note has been typed in (in either view), the list keeps the order it
// shows, so no row moves under a pointer on its way to one; it takes the store's order when the
// pointer leaves the list, or when the list shows anew. Notes added meanwhile come first, as
// the store puts them; deleted ones go.
class NoteRowOrder {
public:
    // The notes in the order to show, given them in the store's order.
    QList<QUuid> arrange(const QList<QUuid>& stored);
    void setPointerInside(bool inside);
    void noteTyped() { m_typed = true; }
    bool isHeld() const { return m_pointerInside || m_typed; }

private:
    QList<QUuid> m_shown;
    bool m_pointerInside = false;
    bool m_typed = false;
};
