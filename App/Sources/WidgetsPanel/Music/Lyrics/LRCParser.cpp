#include "WidgetsPanel/Music/Lyrics/LRCParser.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Spaces and tabs (white space without the newlines) at both ends.
QString trimmedOfSpaces(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto isSpace = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r' && c != QChar(0x2028) && c != QChar(0x2029) && c != QChar(0x85) && c != u'\v' && c != u'\f'; };
    while (start < end && isSpace(text[start]))
        ++start;
    while (end > start && isSpace(text[end - 1]))
        --end;
    return text.mid(start, end - start).toString();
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
    static const QRegularExpression newlines(QStringLiteral("[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]"));
    QList<LyricsLine> lines;
    double earlier = 0;
    for (const QString& raw : text.split(newlines)) {
        const QString line = trimmedOfSpaces(withoutByteOrderMark(raw));
        // A view that moves past each tag: copying the rest of a line per tag took time
        // growing with the square of a line of many tags.
        QStringView rest(line);
        QList<double> moments;
        while (rest.startsWith(QLatin1Char('['))) {
            const qsizetype close = rest.indexOf(QLatin1Char(']'));
            if (close < 0)
                break;
            const QString tag = rest.sliced(1, close - 1).toString();
            rest = rest.sliced(close + 1);
            if (const auto moment = tagMoment(tag))
                moments.append(*moment);
            else if (const auto offset = offsetSeconds(tag))
                earlier = *offset;
        }
        const QString words = trimmedOfSpaces(withoutWordTimes(rest.toString()));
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

Lyrics parse(const std::optional<QString>& synced, const std::optional<QString>& plain)
{
    if (synced) {
        const QList<LyricsLine> lines = syncedLines(*synced);
        QStringList texts;
        for (const LyricsLine& line : lines) {
            if (!line.text.isEmpty())
                texts.append(line.text);
        }
        if (!texts.isEmpty())
            return {lines, texts.join(QLatin1Char('\n')), true, false};
    }
    return {{}, withoutByteOrderMark(plain.value_or(QString())).trimmed(), false, false};
}

}
