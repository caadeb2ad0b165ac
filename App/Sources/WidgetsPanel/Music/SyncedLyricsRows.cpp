/*
 * Holds the shown lyric lines behind a list model: the whole list is swapped at once, and a line's
 * id leads to its row by binary search.
 */
#include "WidgetsPanel/Music/SyncedLyricsRows.h"

#include <algorithm>

void SyncedLyricsRows::setLines(QList<LyricsLine> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

std::optional<qsizetype> SyncedLyricsRows::rowOf(int id) const
{
    // Ids must ascend but may have gaps: with ids 0, 2 and 5, a search for 3 stops at 5, which the
    // test below turns into none.
    const auto row = std::lower_bound(m_lines.cbegin(), m_lines.cend(), id, [](const LyricsLine& line, int wanted) { return line.id < wanted; });
    if (row == m_lines.cend() || row->id != id)
        return std::nullopt;
    return row - m_lines.cbegin();
}

int SyncedLyricsRows::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant SyncedLyricsRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LyricsLine& line = m_lines[index.row()];
    switch (role) {
    case lineIDRole:
        return line.id;
    case timestampRole:
        return line.timestamp;
    case wordsRole:
        return line.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> SyncedLyricsRows::roleNames() const
{
    return {{lineIDRole, "lineID"}, {timestampRole, "timestamp"}, {wordsRole, "words"}};
}
