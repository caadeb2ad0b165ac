#include "WidgetsPanel/Music/NowPlaying/AdapterNowPlayingProvider.h"

#include "Clock/Clock.h"
#include "NotificationModels/ViewText.h"
#include "WidgetsPanel/Music/Lyrics/Lyrics.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingAdapterStream.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingApps.h"
#include "WidgetsPanel/Music/NowPlaying/PlayerPresence.h"

#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cmath>

AdapterNowPlayingProvider::AdapterNowPlayingProvider(std::optional<NowPlayingAdapter> adapter,
                                                     std::unique_ptr<PlayerPresence> presence, const Clock& clock,
                                                     CommandRunner commands, QObject* parent)
    : NowPlayingProvider(parent)
    , m_adapter(std::move(adapter))
    , m_presence(std::move(presence))
    , m_clock(clock)
    , m_commands(std::move(commands))
{
}

AdapterNowPlayingProvider::~AdapterNowPlayingProvider()
{
    stop();
    if (m_streamThread) {
        QMetaObject::invokeMethod(m_streamHost, [host = m_streamHost] { delete host; }, Qt::BlockingQueuedConnection);
        m_streamThread->quit();
        m_streamThread->wait();
        delete m_streamThread;
    }
}

void AdapterNowPlayingProvider::start()
{
    if (m_stream || !m_adapter)
        return;
    if (m_presence && !m_endedObserver)
        m_endedObserver = connect(m_presence.get(), &PlayerPresence::ended, this, &AdapterNowPlayingProvider::playerEnded);
    if (!m_streamThread) {
        m_streamThread = new QThread;
        m_streamThread->setObjectName(QStringLiteral("com.kestovan.nowplaying.stream"));
        m_streamHost = new QObject;
        m_streamHost->moveToThread(m_streamThread);
        m_streamThread->start(QThread::LowPriority);
    }
    const quint64 generation = ++m_streamGeneration;
    QPointer<AdapterNowPlayingProvider> self(this);
    const Clock& clock = m_clock;
    // Runs on the stream thread: the track (and its cover) is built there.
    auto onPayload = [self, generation, &clock](const std::optional<QJsonObject>& snapshot) {
        std::optional<NowPlayingTrack> track;
        if (snapshot)
            track = NowPlayingTrack::fromAdapterPayload(*snapshot, clock.now());
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, track] {
                if (self && self->m_stream && self->m_streamGeneration == generation)
                    self->apply(track);
            },
            Qt::QueuedConnection);
    };
    m_stream = new NowPlayingAdapterStream(*m_adapter, onPayload, m_clock);
    m_stream->moveToThread(m_streamThread);
    QMetaObject::invokeMethod(m_streamHost, [stream = m_stream] { stream->start(); }, Qt::QueuedConnection);
}

void AdapterNowPlayingProvider::stop()
{
    if (m_stream) {
        QMetaObject::invokeMethod(m_streamHost, [stream = m_stream] {
            stream->stop();
            delete stream;
        }, Qt::QueuedConnection);
        m_stream = nullptr;
        ++m_streamGeneration;
    }
    publish(std::nullopt);
    if (m_endedObserver) {
        disconnect(m_endedObserver);
        m_endedObserver = {};
    }
}

double AdapterNowPlayingProvider::livePosition() const
{
    return m_track ? m_track->livePosition(m_clock.now()) : 0;
}

void AdapterNowPlayingProvider::apply(const std::optional<NowPlayingTrack>& track)
{
    if (track) {
        publish(track);
        return;
    }
    if (!m_track)
        return;
    if (!m_track->bundleIdentifier) {
        publish(std::nullopt);
        return;
    }
    for (const NowPlayingApps::LaunchTarget& player : NowPlayingApps::supported()) {
        if (player.bundleIdentifier != m_track->bundleIdentifier || player.opensInBrowser)
            continue;
        if (!m_presence || !m_presence->isRunning(*m_track->bundleIdentifier))
            break;
        // The native player still runs: keep its track, paused where it played.
        if (m_track->isPlaying) {
            NowPlayingTrack frozen = *m_track;
            const Date now = m_clock.now();
            frozen.elapsed = m_track->livePosition(now);
            frozen.sampledAt = now;
            frozen.isPlaying = false;
            publish(frozen);
        }
        return;
    }
    publish(std::nullopt);
}

void AdapterNowPlayingProvider::playerEnded(const QString& bundleIdentifier)
{
    if (m_track && m_track->bundleIdentifier == bundleIdentifier)
        publish(std::nullopt);
}

void AdapterNowPlayingProvider::togglePlayPause()
{
    if (m_track) {
        NowPlayingTrack toggled = *m_track;
        const Date now = m_clock.now();
        toggled.elapsed = m_track->livePosition(now);
        toggled.sampledAt = now;
        toggled.isPlaying = !m_track->isPlaying;
        publish(toggled);
    }
    runCommand(NowPlayingAdapter::playPauseArguments());
}

void AdapterNowPlayingProvider::seek(double seconds)
{
    if (!m_track || !(m_track->duration > 0))
        return;
    const double target = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, m_track->duration);
    NowPlayingTrack moved = *m_track;
    moved.elapsed = target;
    moved.sampledAt = m_clock.now();
    publish(moved);
    runCommand(NowPlayingAdapter::seekArguments(target));
}

void AdapterNowPlayingProvider::nextTrack()
{
    runCommand(NowPlayingAdapter::nextTrackArguments());
}

void AdapterNowPlayingProvider::previousTrack()
{
    runCommand(NowPlayingAdapter::previousTrackArguments());
}

void AdapterNowPlayingProvider::publish(std::optional<NowPlayingTrack> track)
{
    if (m_track == track)
        return;
    const auto songOf = [](const std::optional<NowPlayingTrack>& t) { return t ? std::optional(LyricsKey::of(*t)) : std::nullopt; };
    if (songOf(m_track) != songOf(track))
        ++m_songNumber;
    m_track = std::move(track);
    m_shownTitle = m_track ? ViewText::line(m_track->title) : QString();
    m_shownArtist = m_track ? ViewText::line(m_track->artist) : QString();
    m_shownSubtitle = m_track ? shownSubtitle(m_track->artist, m_track->album) : QString();
    emit trackChanged();
}

QString AdapterNowPlayingProvider::shownSubtitle(const QString& artist, const QString& album)
{
    QStringList parts;
    for (const QString& part : {artist, album}) {
        if (!part.isEmpty())
            parts.append(ViewText::line(part));
    }
    return parts.join(QStringLiteral(" : "));
}

void AdapterNowPlayingProvider::runCommand(const QStringList& arguments) const
{
    if (!m_adapter)
        return;
    if (m_commands)
        m_commands(arguments);
    else
        m_adapter->run(arguments);
}
