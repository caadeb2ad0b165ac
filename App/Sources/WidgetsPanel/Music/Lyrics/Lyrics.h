#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

struct NowPlayingTrack;

// One timed line of synced lyrics; `id` is its position in the sorted list. Empty text
// marks a pause.
struct LyricsLine {
    int id = 0;
    double timestamp = 0;
    QString text;
    friend bool operator==(const LyricsLine&, const LyricsLine&) = default;
};

struct Lyrics {
    QList<LyricsLine> lines; // empty unless synced
    QString plainText;
    bool isSynced = false;
    bool isInstrumental = false;

    // The line sung at `seconds`: the last line that has begun, none before the first, during
    // a pause (empty text) or for lyrics without times.
    std::optional<int> currentLineIndex(double seconds) const;
    // Plain lyrics as a view shows them: every line bounded and isolated (ViewText::line), so
    // no line of megabytes is laid out whole; and, as one text is laid out whole, the lines
    // up to `shownPlainLines` and `shownPlainLength`, then "…" on a line of its own.
    static QString shownPlainText(QStringView plainText);
    // Far beyond the longest song's words, and laid out within a few frames.
    static constexpr qsizetype shownPlainLines = 1000;
    static constexpr qsizetype shownPlainLength = 20000;

    static Lyrics instrumental() { return {{}, {}, false, true}; }
    // Equal lines, plain text and flags. The lines of one tagged line share their words,
    // which are compared once per pair of such texts, not once per line: two answers of the
    // same words under a hundred thousand tags would otherwise compare half a mebibyte that
    // many times.
    friend bool operator==(const Lyrics& a, const Lyrics& b);
};

struct LyricsState {
    enum class Kind { loaded, loading, unavailable };
    Kind kind = Kind::loading;
    Lyrics lyrics; // for `loaded`

    static LyricsState loaded(Lyrics lyrics) { return {Kind::loaded, std::move(lyrics)}; }
    static LyricsState loading() { return {}; }
    static LyricsState unavailable() { return {Kind::unavailable, {}}; }
    friend bool operator==(const LyricsState&, const LyricsState&) = default;
};

// The lookup key of one track: trimmed title, artist and album and the length in whole
// seconds (halves away from zero; 0 when not reported). Position, play state, cover and
// player are left out, so a track keeps its key while it plays, pauses or seeks.
struct LyricsKey {
    QString title;
    QString artist;
    QString album;
    qint64 duration = 0;

    static LyricsKey of(const NowPlayingTrack& track);
    static LyricsKey of(const QString& title, const QString& artist, const QString& album, double duration);
    friend bool operator==(const LyricsKey&, const LyricsKey&) = default;
};

inline size_t qHash(const LyricsKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.title, key.artist, key.album, key.duration);
}
