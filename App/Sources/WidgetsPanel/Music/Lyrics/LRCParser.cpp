#include "WidgetsPanel/Music/Lyrics/LRCParser.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Where lines of LRC text end: line feed, carriage return and the other Unicode newlines,
// each on its own.
bool isLyricsNewline(QChar c)
{
    switch (c.unicode()) {
    case u'\n': case u'\r': case u'\v': case u'\f': case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

// Spaces and tabs (white space without the newlines) at both ends.
QStringView trimmedOfSpaces(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto isSpace = [](QChar c) { return c.isSpace() && !isLyricsNewline(c); };
    while (start < end && isSpace(text[start]))
        ++start;
    while (end > start && isSpace(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// A decimal floating-point literal as the platform reads one ("05", "5.25", "1e1").
std::optional<double> decimal(const QString& text)
{
    static const QRegularExpression literal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!literal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// "ss:xx", hundredths after a colon as some editors write them ("[00:02:50]"), as "ss.xx";
// nothing else has a third piece.
std::optional<QString> colonHundredths(const QString& seconds, const QString& hundredths)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (!digits.match(seconds).hasMatch() || !digits.match(hundredths).hasMatch())
        return std::nullopt;
    return seconds + QLatin1Char('.') + hundredths;
}

// The common tag "mm:ss", "mm:ss.xx" or "mm:ss,xx", read in place: the general reading's
// copies and patterns cost microseconds a tag, and an answer may hold hundreds of thousands.
// Absent for any other form, which the general reading then decides.
std::optional<double> commonTagMoment(QStringView tag)
{
    const auto digitsUpTo = [&](qsizetype from) {
        while (from < tag.size() && tag[from].unicode() >= u'0' && tag[from].unicode() <= u'9')
            ++from;
        return from;
    };
    const qsizetype colon = digitsUpTo(0);
    if (colon == 0 || colon > 6 || colon >= tag.size() || tag[colon] != u':')
        return std::nullopt;
    qsizetype end = digitsUpTo(colon + 1);
    if (end == colon + 1)
        return std::nullopt;
    const bool fraction = end < tag.size();
    if (fraction) {
        if (tag[end] != u'.' && tag[end] != u',')
            return std::nullopt;
        const qsizetype point = end;
        end = digitsUpTo(point + 1);
        if (end == point + 1 || end != tag.size() || end - colon > 24)
            return std::nullopt;
    }
    char seconds[32];
    qsizetype length = 0;
    for (qsizetype i = colon + 1; i < end; ++i)
        seconds[length++] = tag[i] == u',' ? '.' : char(tag[i].unicode());
    bool ok = false;
    const double value = QByteArrayView(seconds, length).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return tag.first(colon).toInt() * 60.0 + value;
}

std::optional<double> tagMoment(const QString& tag)
{
    QStringList pieces = tag.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (pieces.size() == 3 && tag.count(QLatin1Char(':')) == 2) {
        const auto seconds = colonHundredths(pieces[1], pieces[2]);
        if (!seconds)
            return std::nullopt;
        pieces = {pieces[0], *seconds};
    }
    if (pieces.size() != 2)
        return std::nullopt;
    const auto minutes = decimal(pieces[0]);
    const auto seconds = decimal(QString(pieces[1]).replace(QLatin1Char(','), QLatin1Char('.')));
    if (!minutes || !seconds)
        return std::nullopt;
    // A time before the track's start or beyond any length ("[1:-250]", "[1e307:00]") is
    // no time a line can be sung at, nor one to seek to.
    const double moment = *minutes * 60 + *seconds;
    if (*minutes < 0 || *seconds < 0 || !std::isfinite(moment))
        return std::nullopt;
    return moment;
}

// "[offset:+500]": milliseconds by which every line comes earlier (later when negative).
std::optional<double> offsetSeconds(const QString& tag)
{
    static const QRegularExpression offset(QStringLiteral("^\\s*offset\\s*:\\s*([+-]?\\d+)\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = offset.match(tag);
    if (!match.hasMatch())
        return std::nullopt;
    // Hundreds of digits read as an infinite offset, which would move every line out of time.
    const double milliseconds = match.captured(1).toDouble();
    if (!std::isfinite(milliseconds))
        return std::nullopt;
    return milliseconds / 1000;
}

// Word times inside a line ("<00:05.60>"), which only time the words within it.
QString withoutWordTimes(const QString& text)
{
    static const QRegularExpression wordTime(QStringLiteral("<\\d+:\\d+(?:[.,:]\\d+)?>"));
    if (!text.contains(QLatin1Char('<')))
        return text;
    return QString(text).remove(wordTime);
}

// A byte-order mark is no part of the text (files saved with one, or a JSON string
// that kept it at its start).
QString withoutByteOrderMark(const QString& text)
{
    return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
}

}

namespace LRCParser {

QList<LyricsLine> syncedLines(const QString& text)
{
    QList<LyricsLine> lines;
    double earlier = 0;
    // Read line by line in place: a list of every line first would cost a string per line
    // break, many times what an answer of empty lines weighs.
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = start;
        while (end < text.size() && !isLyricsNewline(text[end]))
            ++end;
        const QStringView raw = QStringView(text).sliced(start, end - start);
        start = end + 1;
        QStringView rest = trimmedOfSpaces(raw.startsWith(QChar(0xFEFF)) ? raw.sliced(1) : raw);
        // A view that moves past each tag: copying the rest of a line per tag took time
        // growing with the square of a line of many tags.
        QList<double> moments;
        while (rest.startsWith(QLatin1Char('['))) {
            const qsizetype close = rest.indexOf(QLatin1Char(']'));
            if (close < 0)
                break;
            const QStringView tag = rest.sliced(1, close - 1);
            rest = rest.sliced(close + 1);
            if (const auto common = commonTagMoment(tag))
                moments.append(*common);
            else if (const auto moment = tagMoment(tag.toString()))
                moments.append(*moment);
            else if (const auto offset = offsetSeconds(tag.toString()))
                earlier = *offset;
        }
        if (moments.isEmpty())
            continue;
        // One string for every tag of the line: its lines share the words.
        const QString words = trimmedOfSpaces(withoutWordTimes(rest.toString())).toString();
        for (const double moment : std::as_const(moments))
            lines.append({0, moment, words});
    }
    if (earlier != 0) {
        for (LyricsLine& line : lines)
            line.timestamp = std::max(0.0, line.timestamp - earlier);
    }
    std::stable_sort(lines.begin(), lines.end(), [](const LyricsLine& a, const LyricsLine& b) { return a.timestamp < b.timestamp; });
    for (qsizetype index = 0; index < lines.size(); ++index)
        lines[index].id = int(index);
    return lines;
}

QString plainTextOf(const QList<LyricsLine>& lines, qsizetype maxLength)
{
    qsizetype length = 0;
    qsizetype taken = 0;
    for (; taken < lines.size(); ++taken) {
        const qsizetype size = lines[taken].text.size();
        if (size == 0)
            continue;
        const qsizetype grown = length + (length > 0 ? 1 : 0) + size;
        if (grown > maxLength)
            break;
        length = grown;
    }
    QString text;
    text.reserve(length);
    for (qsizetype index = 0; index < taken; ++index) {
        if (lines[index].text.isEmpty())
            continue;
        if (!text.isEmpty())
            text.append(QLatin1Char('\n'));
        text.append(lines[index].text);
    }
    return text;
}

Lyrics parse(const std::optional<QString>& synced, const std::optional<QString>& plain)
{
    if (synced) {
        QList<LyricsLine> lines = syncedLines(*synced);
        // Words come only from the synced text, each line's once per tag: at most the text's
        // size for every tag it holds.
        QString words = plainTextOf(lines, plainTextFactor * synced->size());
        if (!words.isEmpty())
            return {std::move(lines), std::move(words), true, false};
    }
    return {{}, withoutByteOrderMark(plain.value_or(QString())).trimmed(), false, false};
}

}
