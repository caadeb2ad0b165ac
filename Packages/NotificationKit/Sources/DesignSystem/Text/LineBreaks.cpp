/*
 * Measures the distances between line break opportunities and keeps the longest.
 */
#include "DesignSystem/Text/LineBreaks.h"

#include <QTextBoundaryFinder>

#include <algorithm>

qsizetype LineBreaks::longestUnbrokenRun(QStringView text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.data(), text.size());
    qsizetype longest = 0;
    qsizetype previous = 0;
    for (qsizetype next = breaks.toNextBoundary(); next >= 0; next = breaks.toNextBoundary()) {
        // "abc de" breaks after the space and at its end: runs of 4 and 2, so 4.
        longest = std::max(longest, next - previous);
        previous = next;
    }
    return std::max(longest, text.size() - previous);
}
