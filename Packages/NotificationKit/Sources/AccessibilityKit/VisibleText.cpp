#include "AccessibilityKit/VisibleText.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

namespace {

bool isDroppable(char32_t scalar)
{
    return scalar < 0x20 || u_hasBinaryProperty(UChar32(scalar), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool isDroppableCluster(QStringView cluster)
{
    for (const char32_t scalar : cluster.toUcs4())
        if (!isDroppable(scalar))
            return false;
    return true;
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
    QString kept;
    kept.reserve(text.size());
    for (const QString& cluster : graphemes(text))
        if (!isDroppableCluster(cluster))
            kept.append(cluster);
    return kept.normalized(QString::NormalizationForm_C);
}

QString VisibleText::prefix(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int i = 0; i < count; ++i)
        if (finder.toNextBoundary() == -1)
            return text;
    return text.left(finder.position());
}
