/*
 * Finds the line for a playback position, compares two sets of lyrics, cuts plain text for display
 * and builds the key of a track. Nothing is kept between calls. The position search relies on
 * lines sorted by time, and the comparison is quick when lines share their text.
 */
#include "WidgetsPanel/Music/Lyrics/Lyrics.h"

#include "NotificationModels/ViewText.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingTrack.h"

#include <QPair>
#include <QSet>

#include <cmath>

std::optional<int> Lyrics::currentLineIndex(double seconds) const
{
    if (!isSynced)
        return std::nullopt;
    // Searched from the end, so the last of several equal times wins: with lines at 5, 10 and 10,
    // second 12 gives index 2. An empty line ends the search instead of falling back to the line
    // before it.
    for (qsizetype index = lines.size() - 1; index >= 0; --index) {
        if (lines[index].timestamp <= seconds)
            return lines[index].text.isEmpty() ? std::nullopt : std::optional<int>(int(index));
    }
    return std::nullopt;
}

bool operator==(const Lyrics& a, const Lyrics& b)
{
    if (a.isSynced != b.isSynced || a.isInstrumental != b.isInstrumental || a.lines.size() != b.lines.size()
        || a.plainText.size() != b.plainText.size())
        return false;
    // Lists that share their data are equal without a look at their lines.
    if (a.lines.constData() != b.lines.constData()) {
        QSet<QPair<const QChar*, const QChar*>> sameTexts;
        for (qsizetype index = 0; index < a.lines.size(); ++index) {
            const LyricsLine& line = a.lines[index];
            const LyricsLine& other = b.lines[index];
            if (line.id != other.id || line.timestamp != other.timestamp || line.text.size() != other.text.size())
                return false;
            // Data pointers can stand for the texts because both lists keep their strings alive
            // and unchanged during the call.
            const QPair<const QChar*, const QChar*> texts(line.text.constData(), other.text.constData());
            if (texts.first == texts.second || sameTexts.contains(texts))
                continue;
            if (line.text != other.text)
                return false;
            sameTexts.insert(texts);
        }
    }
    return a.plainText == b.plainText;
}

QString Lyrics::shownPlainText(QStringView plainText)
{
    QString shown;
    shown.reserve(qMin(plainText.size(), shownPlainLength) + 16);
    qsizetype start = 0;
    // `<=` lets an empty last line through, after a final newline or for an empty text.
    for (qsizetype lines = 0; start <= plainText.size(); ++lines) {
        // Tested before a line is added, so the last line may run past the length limit. A text of
        // exactly 1000 lines ends the loop first and gets no ellipsis.
        if (lines == shownPlainLines || shown.size() >= shownPlainLength) {
            shown.append(u'\n');
            shown.append(ViewText::ellipsis);
            break;
        }
        qsizetype end = plainText.indexOf(u'\n', start);
        if (end < 0)
            end = plainText.size();
        if (start > 0)
            shown.append(u'\n');
        shown.append(ViewText::line(plainText.sliced(start, end - start)));
        start = end + 1;
    }
    return shown;
}

LyricsKey LyricsKey::of(const QString& title, const QString& artist, const QString& album, double duration)
{
    // A length beyond the 64-bit range (which no real track has) counts as unknown.
    const double rounded = std::round(duration);
    // Casting an infinite or too large value would be undefined; 9.2e18 lies just under 2^63,
    // about 9.22e18.
    const qint64 whole = std::isfinite(rounded) && std::abs(rounded) < 9.2e18 ? qint64(rounded) : 0;
    return {title.trimmed(), artist.trimmed(), album.trimmed(), whole};
}

LyricsKey LyricsKey::of(const NowPlayingTrack& track)
{
    return of(track.title, track.artist, track.album, track.duration);
}
