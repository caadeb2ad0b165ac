/*
 * Trims, tests, flattens and counts text for the logic that shares these rules. Both trims run
 * through one routine and differ only in the predicate for what may go.
 */
#include "NotificationModels/TextRules.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace TextRules {

// None of these characters lies outside the Basic Multilingual Plane, so trimming can
// look at single UTF-16 units.
static bool isSpaceOrTab(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

template <typename Predicate>
static QString trimmedBy(QStringView text, Predicate isTrimmed)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmed(text[start]))
        ++start;
    // Once the first loop has consumed everything, `end` equals `start` and the result is empty.
    while (end > start && isTrimmed(text[end - 1]))
        --end;
    return text.mid(start, end - start).toString();
}

QString trimmed(QStringView text)
{
    // QChar::isSpace is exactly the set: Zs, Zl, Zp, U+0009…U+000D and U+0085.
    return trimmedBy(text, [](QChar c) { return c.isSpace(); });
}

bool isBlank(QStringView text)
{
    // True for an empty text as well.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

QString trimmedOfSpaces(QStringView text)
{
    return trimmedBy(text, isSpaceOrTab);
}

QString singleLine(QStringView text)
{
    QString line;
    line.reserve(text.size());
    bool gap = false;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Other_Control) {
            gap = true;
            continue;
        }
        // The space is written only when a kept character follows, so runs at either end vanish: "
        // a \n b " gives "a b".
        if (gap && !line.isEmpty())
            line.append(u' ');
        gap = false;
        line.append(c);
    }
    return line;
}

qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // Each step ends one cluster: "e" with a combining accent counts 1, an empty text 0.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

}
