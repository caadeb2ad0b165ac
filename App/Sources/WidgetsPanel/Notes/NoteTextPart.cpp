#include "WidgetsPanel/Notes/NoteTextPart.h"

#include "WidgetsPanel/Notes/NoteItem.h"

#include <QStringView>

#include <algorithm>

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

std::optional<NoteTextSplice> NoteTextPart::apply(const NoteTextSplice& splice)
{
    const qsizetype start = this->start();
    const qsizetype end = this->end();
    // A plain insertion at either edge of the part goes into it: that is where the editor shows it.
    const bool inserting = splice.removed == 0;
    if (inserting ? splice.position < start : splice.end() <= start) {
        splice.applyTo(m_before);
        return std::nullopt;
    }
    if (inserting ? splice.position > end : splice.position >= end) {
        splice.shifted(end).applyTo(m_after);
        return std::nullopt;
    }
    if (splice.position >= start && splice.end() <= end) {
        const NoteTextSplice local = splice.shifted(start);
        local.applyTo(m_shown);
        return local;
    }
    // Across an edge: the part grows over the text the splice reaches, then takes the splice.
    const qsizetype low = std::min(splice.position, start);
    const qsizetype high = std::max(splice.end(), end);
    QString grown = m_before.sliced(low) + m_shown + m_after.first(high - end);
    splice.shifted(low).applyTo(grown);
    m_before.truncate(low);
    m_after.remove(0, high - end);
    const auto local = NoteTextSplice::between(m_shown, grown);
    m_shown = grown;
    return local;
}
