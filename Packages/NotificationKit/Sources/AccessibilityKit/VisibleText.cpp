#include "AccessibilityKit/VisibleText.h"

#include <QStringList>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

#include <array>

namespace {

bool isDroppable(char32_t scalar)
{
    if (scalar < 0x80)
        return scalar < 0x20; // no ASCII character is default-ignorable
    return u_hasBinaryProperty(UChar32(scalar), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Whether every code point of the text is droppable (`all`) or any is (`!all`); read in place,
// since this runs for every feed item each time a banner is matched.
bool scalars(QStringView text, bool all)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t scalar = text[i].unicode();
        if (QChar::isHighSurrogate(scalar) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            scalar = QChar::surrogateToUcs4(char16_t(scalar), text[++i].unicode());
        if (isDroppable(scalar) != all)
            return !all;
    }
    return all;
}

}

QStringList VisibleText::graphemes(const QString& text)
{
    QStringList clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        clusters.append(text.mid(start, end - start));
        start = end;
    }
    return clusters;
}

QString VisibleText::normalized(const QString& text)
{
    // A character is dropped only when all its code points are: a text without any has
    // nothing to drop, and is not split into characters.
    if (!scalars(text, false))
        return text.normalized(QString::NormalizationForm_C);
    QString kept;
    kept.reserve(text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        const QStringView cluster = QStringView(text).sliced(start, end - start);
        if (!scalars(cluster, true))
            kept.append(cluster);
        start = end;
    }
    return kept.normalized(QString::NormalizationForm_C);
}

QString VisibleText::prefix(const QString& text, int count)
{
    // Each character takes at least one code unit.
    if (text.size() <= count)
        return text;
    // Texts are long and only their first characters are asked for: the text's start is
    // split first. A boundary there depends only on what comes before it and on the character
    // right after it, so it stands if that character lies wholly within the start. A start
    // too short for `count` characters (letters under many marks) is taken four times longer.
    constexpr int bufferedCount = 64;
    std::array<unsigned char, 2 * (4 * bufferedCount + 17)> buffer;
    for (qsizetype window = 4 * qsizetype(count) + 16; window < text.size(); window *= 4) {
        const bool buffered = window < qsizetype(buffer.size()) / 2;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QStringView(text).first(window),
                                   buffered ? buffer.data() : nullptr, buffered ? qsizetype(buffer.size()) : 0);
        qsizetype end = 0;
        for (int i = 0; i < count && end != -1; ++i)
            end = finder.toNextBoundary();
        if (end > 0 && end + 1 < window)
            return text.left(end);
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int i = 0; i < count; ++i)
        if (finder.toNextBoundary() == -1)
            return text;
    return text.left(finder.position());
}
