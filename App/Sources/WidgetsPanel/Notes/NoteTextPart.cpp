#include "WidgetsPanel/Notes/NoteTextPart.h"

#include "WidgetsPanel/Notes/NoteItem.h"

#include <QStringView>

NoteTextPart::NoteTextPart(const QString& text, qsizetype start, qsizetype limit)
{
    if (start < 0 || start >= text.size())
        start = 0;
    const QStringView rest = QStringView(text).sliced(start);
    const qsizetype shown = NoteText::head(rest, limit).size();
    if (start == 0 && shown == text.size()) {
        m_shown = text; // shared, no copy
        return;
    }
    m_before = text.left(start);
    m_shown = rest.left(shown).toString();
    m_after = rest.sliced(shown).toString();
}

NoteTextPart NoteTextPart::withShown(const QString& shown) const
{
    NoteTextPart part = *this;
    part.m_shown = shown;
    return part;
}

QString NoteTextPart::joined(const QString& shown) const
{
    if (isWhole())
        return shown;
    QString whole;
    whole.reserve(m_before.size() + shown.size() + m_after.size());
    whole += m_before;
    whole += shown;
    whole += m_after;
    return whole;
}

bool NoteTextPart::joinsTo(const QString& shown, const QString& text) const
{
    if (text.size() != m_before.size() + shown.size() + m_after.size())
        return false;
    const QStringView whole(text);
    return whole.first(m_before.size()) == m_before && whole.sliced(m_before.size(), shown.size()) == shown
        && whole.last(m_after.size()) == m_after;
}
