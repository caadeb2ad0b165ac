#pragma once

#include "WidgetsPanel/Notes/NoteTextSplice.h"

#include <QString>

#include <optional>
#include <utility>

// A note's text as an editor holds it when the whole would take long to lay out: one part of
// at most `limit` code units, cut after a line end or between two characters, and the text
// before and after it, kept aside. An edit of the part gives
// the whole text back with `joined`; an edit made elsewhere in the whole follows with `apply`.
// Both of the part's edges lie between user-perceived characters from the moment it is made
// (never inside a surrogate pair, nor inside a flag, a joined emoji or a letter and its marks
// unless one is longer than any editor shows whole), so the editor never shows half a
// character, two parts never share one, and typing at an edge cannot split one for good.
class NoteTextPart {
public:
    NoteTextPart() = default;
    // The part of `text` from the character holding `start` (from the start when `start` lies
    // past the end): at most `limit` code units, unless its first character alone is longer.
    NoteTextPart(const QString& text, qsizetype start, qsizetype limit);

    const QString& shown() const { return m_shown; }
    qsizetype start() const { return m_before.size(); }
    qsizetype end() const { return m_before.size() + m_shown.size(); }
    qsizetype total() const { return m_before.size() + m_shown.size() + m_after.size(); }
    bool isWhole() const { return m_before.isEmpty() && m_after.isEmpty(); }
    bool hasBefore() const { return !m_before.isEmpty(); }
    bool hasAfter() const { return !m_after.isEmpty(); }
    // This part's surroundings with `shown` as the part: the baseline once an edit is saved.
    NoteTextPart withShown(const QString& shown) const;
    // The whole text with `shown` in the place of this part.
    QString joined(const QString& shown) const;
    // Whether `text` is this part's whole text with `shown` in its place (cheap when the
    // lengths differ).
    bool joinsTo(const QString& shown, const QString& text) const;
    // Applies `splice`, given in the whole text's positions (it must fit the whole). What falls
    // before or after the part changes the text kept aside; what touches the part changes it,
    // and is returned in the part's own positions for the editor showing it. A splice that
    // reaches from the part into the text around it takes that text into the part, and so
    // does one that leaves a character across an edge (a mark typed after the part's last
    // letter, half a flag deleted beside it).
    std::optional<NoteTextSplice> apply(const NoteTextSplice& splice);
    // After the part's own edit (`withShown`): takes in a character the edit left across an
    // edge (a mark typed at the part's start, after the letter kept before it) and returns
    // the splice that made of the shown text, for the editor showing it.
    std::optional<NoteTextSplice> settle();

private:
    // `apply` before the edges are moved out of the characters they may have come to cut.
    std::optional<NoteTextSplice> applyToPieces(const NoteTextSplice& splice);
    // Moves each edge that lies inside a character out to its start or end, taking the
    // character into the part; returns how far the start moved back and the end on.
    std::pair<qsizetype, qsizetype> settleEdges();
    // Settles the edges after `local`, the splice that turned a shown text of `shownBefore`
    // code units into the current one, and returns both as one splice.
    std::optional<NoteTextSplice> settledAfter(qsizetype shownBefore, const std::optional<NoteTextSplice>& local);
    // The whole text from `from` to `to`, read from the pieces.
    QString slice(qsizetype from, qsizetype to) const;

    QString m_before;
    QString m_shown;
    QString m_after;
};
