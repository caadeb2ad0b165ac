#pragma once

#include "WidgetsPanel/Music/Lyrics/Lyrics.h"

#include <QAbstractListModel>

#include <optional>

// The rows the synced lyrics list shows, one per line with words: its id ("lineID"), when it
// begins ("timestamp") and its text as the row shows it ("words"). A list model, so the list
// reads only the rows it makes: lyrics may hold tens of thousands of lines.
class SyncedLyricsRows : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { lineIDRole = Qt::UserRole + 1, timestampRole, wordsRole };

    using QAbstractListModel::QAbstractListModel;

    // Shows `lines` (in the order of their ids) in place of what was shown.
    void setLines(QList<LyricsLine> lines);
    const QList<LyricsLine>& lines() const { return m_lines; }
    // The row of the line with `id`, none for a line not shown.
    std::optional<qsizetype> rowOf(int id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<LyricsLine> m_lines;
};
