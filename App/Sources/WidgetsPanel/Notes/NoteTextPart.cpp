#include "WidgetsPanel/Notes/NoteTextPart.h"

#include <QStringView>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace {

// How much text around an edge the boundary rules read: enough for a joined emoji or a letter
// with its marks. A longer character (a letter under thousands of marks) is cut between code
// points instead, as no editor could show it whole anyway.
constexpr qsizetype edgeReach = 64;
// How far back a run of regional indicators is read to pair them into flags.
constexpr qsizetype flagRunReach = 1024;

bool startsWithRegionalIndicator(QStringView text)
{
    if (text.size() < 2 || !text[0].isHighSurrogate() || !text[1].isLowSurrogate())
        return false;
    const char32_t code = QChar::surrogateToUcs4(text[0], text[1]);
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

// Where the user-perceived character holding `position` in a text of `size` code units starts
// (or ends, `towardsEnd`): `position` itself when it lies between two; nothing when the
// character reaches past the window read. Only a window around it is read, through
// `slice(from, to)`, so a note of megabytes costs what a short one does.
template <typename Slice>
std::optional<qsizetype> knownCharacterEdge(qsizetype size, qsizetype position, bool towardsEnd, const Slice& slice)
{
    if (position <= 0 || position >= size)
        return position;
    qsizetype from = std::max<qsizetype>(0, position - edgeReach);
    const qsizetype to = std::min(size, position + edgeReach);
    QString window = slice(from, to);
    const auto startOnCodePoint = [&] {
        if (from > 0 && window.front().isLowSurrogate()) {
            window.remove(0, 1);
            ++from;
        }
    };
    startOnCodePoint();
    // Regional indicators pair into flags from the start of their run.
    while (from > 0 && position - from < flagRunReach && startsWithRegionalIndicator(window)) {
        const qsizetype step = std::min(from, edgeReach);
        window.prepend(slice(from - step, from));
        from -= step;
        startOnCodePoint();
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(int(position - from));
    if (finder.isAtBoundary())
        return position;
    const qsizetype found = towardsEnd ? finder.toNextBoundary() : finder.toPreviousBoundary();
    // A boundary at the window's edge may be the window's, not the text's.
    const bool known = towardsEnd ? (from + found < to || to == size) : (found > 0 || from == 0);
    if (found >= 0 && known)
        return from + found;
    return std::nullopt;
}

// The same, or for a character longer than the window (a letter under thousands of marks), the
// code point edge nearest `position`: no editor could show such a character whole anyway.
template <typename Slice>
qsizetype characterEdge(qsizetype size, qsizetype position, bool towardsEnd, const Slice& slice)
{
    if (const auto known = knownCharacterEdge(size, position, towardsEnd, slice))
        return *known;
    const QString around = slice(position - 1, position + 1);
    if (around[0].isHighSurrogate() && around[1].isLowSurrogate())
        return towardsEnd ? position + 1 : position - 1;
    return position;
}

// Where a part of `text` from `start` (between two characters) ends: the text's end when the
// rest holds no more than `limit` code units; otherwise after a line end in the second half of
// those `limit`, else at the last character edge before them, read around the cut so that what
// follows it (the second half of a flag, a mark, a joined emoji) counts. A first character
// longer than the limit (a letter under thousands of marks) is taken whole, so an editor of
// parts always moves on.
qsizetype partEnd(const QString& text, qsizetype start, qsizetype limit)
{
    if (text.size() - start <= limit)
        return text.size();
    const qsizetype lineEnd = QStringView(text).sliced(start, limit).lastIndexOf(QLatin1Char('\n'));
    if (lineEnd >= limit / 2)
        return start + lineEnd + 1;
    const qsizetype cut = start + limit;
    const auto before = knownCharacterEdge(text.size(), cut, false,
                                           [&](qsizetype from, qsizetype to) { return text.sliced(from, to - from); });
    if (before && *before > start)
        return *before;
    // The character at the cut began at the part's start, or is too long to tell from around
    // the cut: the whole rest is read from the start, which is a character's.
    QTextBoundaryFinder rest(QTextBoundaryFinder::Grapheme, text.constData() + start, text.size() - start);
    rest.setPosition(limit);
    if (rest.isAtBoundary())
        return cut;
    const qsizetype previous = rest.toPreviousBoundary();
    if (previous > 0)
        return start + previous;
    rest.setPosition(limit);
    const qsizetype next = rest.toNextBoundary();
    return next > 0 ? start + next : text.size();
}

}

NoteTextPart::NoteTextPart(const QString& text, qsizetype start, qsizetype limit)
{
    if (start < 0 || start >= text.size())
        start = 0;
    // A start kept from an earlier text (the previous part's) may now fall inside a character.
    start = characterEdge(text.size(), start, false,
                          [&](qsizetype from, qsizetype to) { return text.sliced(from, to - from); });
    const qsizetype end = partEnd(text, start, std::max<qsizetype>(1, limit));
    if (start == 0 && end == text.size()) {
        m_shown = text; // shared, no copy
        return;
    }
    m_before = text.left(start);
    m_shown = text.sliced(start, end - start);
    m_after = text.sliced(end);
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

QString NoteTextPart::slice(qsizetype from, qsizetype to) const
{
    QString text;
    const auto take = [&](const QString& piece, qsizetype pieceStart) {
        const qsizetype low = std::clamp<qsizetype>(from - pieceStart, 0, piece.size());
        const qsizetype high = std::clamp<qsizetype>(to - pieceStart, 0, piece.size());
        text += QStringView(piece).sliced(low, high - low);
    };
    take(m_before, 0);
    take(m_shown, start());
    take(m_after, end());
    return text;
}

std::pair<qsizetype, qsizetype> NoteTextPart::settleEdges()
{
    const auto sliceWhole = [this](qsizetype from, qsizetype to) { return slice(from, to); };
    qsizetype front = 0;
    if (hasBefore()) {
        const qsizetype edge = characterEdge(total(), start(), false, sliceWhole);
        front = start() - edge;
        if (front > 0) {
            m_shown.prepend(QStringView(m_before).sliced(edge));
            m_before.truncate(edge);
        }
    }
    qsizetype back = 0;
    if (hasAfter()) {
        back = characterEdge(total(), end(), true, sliceWhole) - end();
        if (back > 0) {
            m_shown.append(QStringView(m_after).first(back));
            m_after.remove(0, back);
        }
    }
    return { front, back };
}

std::optional<NoteTextSplice> NoteTextPart::apply(const NoteTextSplice& splice)
{
    const qsizetype shownBefore = m_shown.size();
    return settledAfter(shownBefore, applyToPieces(splice));
}

std::optional<NoteTextSplice> NoteTextPart::settle()
{
    return settledAfter(m_shown.size(), std::nullopt);
}

std::optional<NoteTextSplice> NoteTextPart::settledAfter(qsizetype shownBefore, const std::optional<NoteTextSplice>& local)
{
    const auto [front, back] = settleEdges();
    if (front == 0 && back == 0)
        return local;
    // The characters taken in at an edge join the returned splice, which then reaches that edge.
    const qsizetype position = front > 0 ? 0 : local ? local->position : shownBefore;
    const qsizetype end = back > 0 ? shownBefore : local ? local->end() : 0;
    return NoteTextSplice{ position, end - position,
                           m_shown.sliced(position, m_shown.size() - position - (shownBefore - end)) };
}

std::optional<NoteTextSplice> NoteTextPart::applyToPieces(const NoteTextSplice& splice)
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
