#pragma once

#include "WidgetsPanel/Music/NowPlaying/NowPlayingAdapter.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingTrack.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class NowPlayingAdapterStream;
class PlayerPresence;
class QThread;

// What plays now, for the Music card, its scrubber and the lyrics panel. While started it
// runs one adapter stream on a thread of its own ("com.kestovan.nowplaying.stream"), where
// each snapshot becomes a track (cover decoded there too) that is published here on the
// main thread. A native player that stops reporting keeps its last track, paused, while it
// still runs; web players, unknown players and ended players clear it.
class AdapterNowPlayingProvider final : public NowPlayingProvider {
    Q_OBJECT
    Q_PROPERTY(bool hasTrack READ hasTrack NOTIFY trackChanged)
    Q_PROPERTY(QString title READ title NOTIFY trackChanged)
    Q_PROPERTY(QString artist READ artist NOTIFY trackChanged)
    Q_PROPERTY(QString album READ album NOTIFY trackChanged)
    Q_PROPERTY(QString artworkSource READ artworkSource NOTIFY trackChanged)
    Q_PROPERTY(double duration READ duration NOTIFY trackChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY trackChanged)
    Q_PROPERTY(QString bundleIdentifier READ bundleIdentifier NOTIFY trackChanged)
    // What the views show of the player's texts, bounded and isolated (ViewText): title,
    // artist and "artist : album". The texts above stay whole.
    Q_PROPERTY(QString shownTitle READ shownTitle NOTIFY trackChanged)
    Q_PROPERTY(QString shownArtist READ shownArtist NOTIFY trackChanged)
    Q_PROPERTY(QString shownSubtitle READ shownSubtitle NOTIFY trackChanged)
    // A new number whenever the track's lyrics key (title, artist, album, whole-second
    // length) changes: what the lyrics panel watches to look a song up once, without
    // handing the texts themselves to the view.
    Q_PROPERTY(int songNumber READ songNumber NOTIFY trackChanged)

public:
    // Runs a one-shot adapter command; the real one starts the adapter tool.
    using CommandRunner = std::function<void(const QStringList& arguments)>;

    AdapterNowPlayingProvider(std::optional<NowPlayingAdapter> adapter, std::unique_ptr<PlayerPresence> presence,
                              const Clock& clock, CommandRunner commands = {}, QObject* parent = nullptr);
    ~AdapterNowPlayingProvider() override;

    void start() override;
    void stop() override;

    const std::optional<NowPlayingTrack>& track() const { return m_track; }
    bool isStarted() const { return m_stream != nullptr; }

    bool hasTrack() const { return m_track.has_value(); }
    QString title() const { return m_track ? m_track->title : QString(); }
    QString artist() const { return m_track ? m_track->artist : QString(); }
    QString album() const { return m_track ? m_track->album : QString(); }
    QString artworkSource() const { return m_track && m_track->artwork ? m_track->artwork->dataURL : QString(); }
    double duration() const { return m_track ? m_track->duration : 0; }
    bool isPlaying() const { return m_track && m_track->isPlaying; }
    QString bundleIdentifier() const { return m_track ? m_track->bundleIdentifier.value_or(QString()) : QString(); }

    QString shownTitle() const { return m_shownTitle; }
    QString shownArtist() const { return m_shownArtist; }
    QString shownSubtitle() const { return m_shownSubtitle; }
    int songNumber() const { return m_songNumber; }
    // Artist and album as a view shows them: each bounded and isolated (an artist's
    // direction cannot reorder the album beside it), the non-empty ones joined by " : ".
    static QString shownSubtitle(const QString& artist, const QString& album);

    // The track's live position now (0 without a track).
    Q_INVOKABLE double livePosition() const;
    // Flips play and pause at once, then asks the player ("send 2"), with or without a track.
    Q_INVOKABLE void togglePlayPause();
    // Moves the position within the track at once, then asks the player; nothing without a
    // track of known length.
    Q_INVOKABLE void seek(double seconds);
    // "send 4" / "send 5": the track changes when the player reports it.
    Q_INVOKABLE void nextTrack();
    Q_INVOKABLE void previousTrack();

    // A track built from the stream's latest snapshot (absent: nothing plays).
    void apply(const std::optional<NowPlayingTrack>& track);

signals:
    void trackChanged();

private:
    void playerEnded(const QString& bundleIdentifier);
    void publish(std::optional<NowPlayingTrack> track);
    void runCommand(const QStringList& arguments) const;

    std::optional<NowPlayingAdapter> m_adapter;
    std::unique_ptr<PlayerPresence> m_presence;
    const Clock& m_clock;
    CommandRunner m_commands;
    std::optional<NowPlayingTrack> m_track;
    QString m_shownTitle;
    QString m_shownArtist;
    QString m_shownSubtitle;
    int m_songNumber = 0;
    QThread* m_streamThread = nullptr;
    QObject* m_streamHost = nullptr; // lives on the stream thread; the stream's calls run there
    NowPlayingAdapterStream* m_stream = nullptr;
    quint64 m_streamGeneration = 0;
    QMetaObject::Connection m_endedObserver;
};
