/*
 * Drives one video backend and mirrors its state for the player's controls. While playing, a timer
 * polls the backend's position and passes it through tick(), which filters and clamps it before
 * setCurrentTime() announces it. Scrubbing goes the other way: the slider's value is set here
 * first and then sent to the backend, with polled positions ignored meanwhile. The backend arrives
 * through attach(), either from the constructor or from the factory when the url is set.
 */
#include "PanelUI/Media/VideoPlaybackModel.h"

#include "PanelUI/Media/MediaFormat.h"

#include <cmath>

namespace {

VideoPlaybackModel::BackendFactory& backendFactory()
{
    // One factory is shared by all models and created on first use. Replacing it affects only
    // models whose url is set afterwards.
    static VideoPlaybackModel::BackendFactory factory = [](const QUrl& url) { return new QtVideoPlayerBackend(url); };
    return factory;
}

}

VideoPlaybackModel::VideoPlaybackModel(QObject* parent)
    : QObject(parent)
{
    m_ticker.setInterval(100);
    connect(&m_ticker, &QTimer::timeout, this, [this] {
        if (m_backend)
            tick(m_backend->position());
    });
}

// The backend must not be null, since attach() uses it at once. With it in place, a later setUrl()
// does nothing.
VideoPlaybackModel::VideoPlaybackModel(VideoPlayerBackend* backend, std::optional<double> knownDuration, QObject* parent)
    : VideoPlaybackModel(parent)
{
    m_knownDuration = knownDuration;
    m_duration = knownDuration.value_or(0);
    attach(backend);
}

VideoPlaybackModel::~VideoPlaybackModel() = default;

void VideoPlaybackModel::setBackendFactory(BackendFactory factory)
{
    backendFactory() = std::move(factory);
}

void VideoPlaybackModel::setUrl(const QUrl& url)
{
    if (m_backend || url.isEmpty())
        return;
    m_url = url;
    attach(backendFactory()(url));
    emit urlChanged();
}

void VideoPlaybackModel::setKnownDuration(double seconds)
{
    // Written as a negation so that NaN is rejected along with zero and negative lengths.
    if (!(seconds > 0) || m_knownDuration == seconds)
        return;
    m_knownDuration = seconds;
    m_duration = seconds;
    emit durationChanged();
}

void VideoPlaybackModel::attach(VideoPlayerBackend* backend)
{
    m_backend = backend;
    // As a child of the model, the backend is deleted with it.
    m_backend->setParent(this);
    connect(m_backend, &VideoPlayerBackend::ended, this, [this] {
        if (m_isStopped)
            return;
        // The last poll may be up to 0.1 s old, so the position is read once more before the
        // ticker stops. That places it at the end, where play() knows to start over.
        tick(m_backend->position()); // the position stays at the end
        setPlaying(false);
    });
    connect(m_backend, &VideoPlayerBackend::durationLoaded, this, [this](double seconds) {
        // A length the caller already knew is kept.
        if (m_isStopped || m_knownDuration || !std::isfinite(seconds) || seconds == m_duration)
            return;
        m_duration = seconds;
        emit durationChanged();
    });
}

QString VideoPlaybackModel::speedLabel() const
{
    return MediaFormat::speedLabel(m_speed);
}

QString VideoPlaybackModel::elapsedText() const
{
    return MediaFormat::roundedTime(m_currentTime);
}

QString VideoPlaybackModel::totalText() const
{
    return MediaFormat::roundedTime(m_duration);
}

QObject* VideoPlaybackModel::videoSource() const
{
    return m_backend ? m_backend->videoSource() : nullptr;
}

void VideoPlaybackModel::play()
{
    if (!m_backend)
        return;
    // With a length of 10 s, playing from 9.97 s rewinds to 0, while 9.9 s simply resumes. An
    // unknown length is 0 and skips the check.
    if (m_duration > 0 && m_currentTime >= m_duration - endMargin) {
        m_backend->seek(0);
        setCurrentTime(0);
    }
    m_backend->play(m_speed);
    setPlaying(true);
}

void VideoPlaybackModel::togglePlayPause()
{
    if (m_isPlaying)
        pause();
    else
        play();
}

void VideoPlaybackModel::pause()
{
    if (m_backend)
        m_backend->pause();
    setPlaying(false);
}

void VideoPlaybackModel::stop()
{
    pause();
    // Nothing clears this flag. It also makes tick() ignore positions passed in directly, which
    // stopping the timer and disconnecting the backend would not cover.
    m_isStopped = true;
    m_ticker.stop();
    if (m_backend)
        m_backend->disconnect(this);
}

void VideoPlaybackModel::beginScrubbing()
{
    m_isScrubbing = true;
    m_wasPlayingBeforeScrub = m_isPlaying;
    // The backend is paused directly, not through pause(), so isPlaying stays as it was and the
    // play button does not flicker during a drag.
    if (m_backend)
        m_backend->pause();
}

void VideoPlaybackModel::scrub(double seconds)
{
    setCurrentTime(seconds);
    if (m_backend)
        m_backend->seek(seconds);
}

void VideoPlaybackModel::endScrubbing()
{
    // Cleared before play() so that ticks count again. If the slider was let go within the end
    // margin of a playing video, play() starts it over.
    m_isScrubbing = false;
    if (m_wasPlayingBeforeScrub)
        play();
}

void VideoPlaybackModel::cycleSpeed()
{
    m_speed = MediaFormat::nextVideoSpeed(m_speed);
    // While paused the new speed is only stored; play() hands it to the backend.
    if (m_backend && m_isPlaying)
        m_backend->setRate(m_speed);
    emit speedChanged();
}

void VideoPlaybackModel::toggleMute()
{
    m_isMuted = !m_isMuted;
    if (m_backend)
        m_backend->setMuted(m_isMuted);
    emit isMutedChanged();
}

void VideoPlaybackModel::tick(double seconds)
{
    if (m_isScrubbing || m_isStopped || !std::isfinite(seconds))
        return;
    // A report of 10.02 s for a 10 s video is shown as 10. Without a known length the position
    // passes unclamped.
    setCurrentTime(m_duration > 0 ? std::min(seconds, m_duration) : seconds);
}

void VideoPlaybackModel::setPlaying(bool playing)
{
    if (playing && !m_isStopped)
        m_ticker.start();
    else
        m_ticker.stop();
    if (playing == m_isPlaying)
        return;
    m_isPlaying = playing;
    emit isPlayingChanged();
}

void VideoPlaybackModel::setCurrentTime(double seconds)
{
    if (seconds == m_currentTime)
        return;
    m_currentTime = seconds;
    emit currentTimeChanged();
}
