#include "PanelUI/Media/AudioPlaybackBackend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

struct QtAudioPlaybackBackend::Player {
    QMediaPlayer player;
    QAudioOutput output;
    bool isLoading = false;
};

QtAudioPlaybackBackend::QtAudioPlaybackBackend(QObject* parent)
    : AudioPlaybackBackend(parent)
{
}

// Made on the first file: a player starts the media framework, its plugins and threads,
// which a program that may never play a sound should not keep resident.
QtAudioPlaybackBackend::Player& QtAudioPlaybackBackend::player()
{
    if (m)
        return *m;
    m = new Player;
    m->player.setAudioOutput(&m->output);
    connect(&m->player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (m->isLoading && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)) {
            m->isLoading = false;
            emit loaded(double(m->player.duration()) / 1000.0);
        } else if (m->isLoading && status == QMediaPlayer::InvalidMedia) {
            m->isLoading = false;
            emit loadFailed(m->player.errorString());
        } else if (status == QMediaPlayer::EndOfMedia) {
            emit finished(true);
        }
    });
    connect(&m->player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        if (!m->isLoading)
            emit durationChanged(double(duration) / 1000.0);
    });
    connect(&m->player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        if (m->isLoading) {
            m->isLoading = false;
            emit loadFailed(text);
        } else if (!m->player.source().isEmpty()) {
            emit decodeError(text);
        }
    });
    return *m;
}

QtAudioPlaybackBackend::~QtAudioPlaybackBackend()
{
    delete m;
}

// GStreamer has no reader for Core Audio files, the container Messages records voice
// messages in; everything else a message carries (m4a, mp3, wav, aiff) it reads.
bool QtAudioPlaybackBackend::readsContainer(const QString& extension) const
{
    return extension != QLatin1String("caf");
}

void QtAudioPlaybackBackend::load(const QString& path)
{
    Player& p = player();
    p.isLoading = true;
    p.player.setSource(QUrl::fromLocalFile(path));
}

bool QtAudioPlaybackBackend::play()
{
    Player& p = player();
    p.player.play();
    return p.player.error() == QMediaPlayer::NoError;
}

void QtAudioPlaybackBackend::pause()
{
    if (m)
        m->player.pause();
}

void QtAudioPlaybackBackend::stop()
{
    if (!m)
        return;
    m->isLoading = false;
    m->player.stop();
    m->player.setSource(QUrl());
}

void QtAudioPlaybackBackend::setRate(float rate)
{
    player().player.setPlaybackRate(double(rate));
}

double QtAudioPlaybackBackend::currentTime() const
{
    return m ? double(m->player.position()) / 1000.0 : 0;
}
