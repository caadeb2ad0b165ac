/*
 * Walks a text cluster by cluster to find the stretches to draw as emoji, and strips presentation
 * selectors for labels. Positions count UTF-16 code units.
 */
#include "DesignSystem/Text/EmojiClusters.h"

#include <QStringView>
#include <QTextBoundaryFinder>

namespace {

constexpr char32_t textPresentation = 0xFE0E;
constexpr char32_t emojiPresentation = 0xFE0F;
constexpr char32_t combiningKeycap = 0x20E3;

bool showsAsEmoji(QStringView cluster)
{
    bool emoji = false;
    for (const char32_t c : cluster.toUcs4()) {
        // A text selector decides for the whole cluster, even after an emoji character was seen.
        if (c == textPresentation)
            return false;
        if (c >= 0x1F000 || c == emojiPresentation || c == combiningKeycap)
            emoji = true;
    }
    return emoji;
}

}

namespace EmojiClusters {

QList<Range> ranges(const QString& text)
{
    QList<Range> found;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = clusters.toNextBoundary();
        // The finder gives -1 when it has no further boundary; taking the rest of the text keeps
        // the loop moving forward.
        if (end <= start)
            end = text.size();
        if (showsAsEmoji(QStringView(text).mid(start, end - start))) {
            // Two adjacent emoji of two units each give one range, start 0 and length 4.
            if (!found.isEmpty() && found.last().start + found.last().length == start)
                found.last().length += int(end - start);
            else
                found.append({ int(start), int(end - start) });
        }
        start = end;
    }
    return found;
}

QString forEmojiFace(const QString& text)
{
    QString shaped = text;
    shaped.remove(QChar(char16_t(emojiPresentation)));
    return shaped;
}

}
