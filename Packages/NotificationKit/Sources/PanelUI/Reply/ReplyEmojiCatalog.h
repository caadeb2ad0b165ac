#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

// The emoji the reply composer offers, each with a few English search words, and the search
// over them. Pure data and logic; the table is built once, on first use.
namespace ReplyEmojiCatalog {

struct Entry {
    QString emoji;    // one grapheme, possibly several code points; identity in result lists
    QString keywords; // lower-case words separated by single spaces, the main name first

    const QString& id() const { return emoji; }
    // The first keyword (what a result reads aloud), or the emoji when there is none.
    QString accessibilityLabel() const;
    friend bool operator==(const Entry&, const Entry&) = default;
};

inline size_t qHash(const Entry& entry, size_t seed = 0)
{
    return qHashMulti(seed, entry.emoji, entry.keywords);
}

inline constexpr int resultLimit = 18;

// Every row, in table order (219 rows).
const QList<Entry>& entries();

// Rows whose keywords contain the trimmed, lower-cased query (ignoring case), or whose emoji
// contains it, in table order, stopping at `limit`; a blank query matches nothing.
QList<Entry> matching(const QString& query, int limit = resultLimit);

}
