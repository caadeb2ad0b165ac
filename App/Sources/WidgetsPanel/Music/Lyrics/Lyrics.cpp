#include "WidgetsPanel/Music/Lyrics/Lyrics.h"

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
