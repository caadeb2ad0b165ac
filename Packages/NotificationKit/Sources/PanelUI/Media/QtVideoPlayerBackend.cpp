/*
 * Wraps one QMediaPlayer and its audio output behind the seconds-based backend interface. Calls go
 * straight to the player, and the player's length and end-of-media reports come back as signals.
 * Qt counts in milliseconds, so each crossing converts by 1000.
 */
#include "PanelUI/Media/VideoPlayerBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>

struct QtVideoPlayerBackend::Player {
    QMediaPlayer player;
    QAudioOutput output;
};

QtVideoPlayerBackend::QtVideoPlayerBackend(const QUrl& url, QObject* parent)
    : VideoPlayerBackend(parent), m(new Player)
{
    m->player.setAudioOutput(&m->output);
    connect(&m->player, &QMediaPlayer::durationChanged, this, [this](qint64 milliseconds) {
        // Lengths of zero or less mean no length yet and are not reported.
        if (milliseconds > 0)
            emit durationLoaded(double(milliseconds) / 1000.0);
    });
    connect(&m->player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            emit ended();
    });
    // The source is set last, so the handlers above are connected before loading can report
    // anything.
    m->player.setSource(url);
}

QtVideoPlayerBackend::~QtVideoPlayerBackend()
{
    m->player.stop();
    delete m;
}

void QtVideoPlayerBackend::play(float rate)
{
    m->player.setPlaybackRate(double(rate));
    m->player.play();
}

void QtVideoPlayerBackend::pause()
{
    m->player.pause();
}

void QtVideoPlayerBackend::setRate(float rate)
{
    m->player.setPlaybackRate(double(rate));
}

void QtVideoPlayerBackend::setMuted(bool muted)
{
    m->output.setMuted(muted);
}

void QtVideoPlayerBackend::seek(double seconds)
{
    // The fraction of a millisecond is cut off: 1.2345 s becomes 1234.
    m->player.setPosition(qint64(seconds * 1000.0));
}

double QtVideoPlayerBackend::position() const
{
    return double(m->player.position()) / 1000.0;
}

QObject* QtVideoPlayerBackend::videoSource()
{
    return &m->player;
}
