#include "WidgetsPanel/Music/Lyrics/Lyrics.h"

#include "NotificationModels/ViewText.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingTrack.h"

#include <cmath>

std::optional<int> Lyrics::currentLineIndex(double seconds) const
{
    if (!isSynced)
        return std::nullopt;
    for (qsizetype index = lines.size() - 1; index >= 0; --index) {
        if (lines[index].timestamp <= seconds)
            return lines[index].text.isEmpty() ? std::nullopt : std::optional<int>(int(index));
    }
    return std::nullopt;
}

QString Lyrics::shownPlainText(QStringView plainText)
{
    QString shown;
    shown.reserve(qMin(plainText.size(), shownPlainLength) + 16);
    qsizetype start = 0;
    for (qsizetype lines = 0; start <= plainText.size(); ++lines) {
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
    const qint64 whole = std::isfinite(rounded) && std::abs(rounded) < 9.2e18 ? qint64(rounded) : 0;
    return {title.trimmed(), artist.trimmed(), album.trimmed(), whole};
}

LyricsKey LyricsKey::of(const NowPlayingTrack& track)
{
    return of(track.title, track.artist, track.album, track.duration);
}
