#include "Sound/SoundPlayer.h"

#include "Logging/Log.h"
#include "Paths/Paths.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

const QLoggingCategory& soundPlayerLog()
{
    return Log::category(QStringLiteral("Sounds"));
}

bool exists(const QString& filePath)
{
    return QFileInfo::exists(filePath.startsWith(QStringLiteral("qrc:")) ? filePath.mid(3) : filePath);
}

QUrl urlOf(const QString& filePath)
{
    if (filePath.startsWith(QStringLiteral("qrc:")))
        return QUrl(filePath);
    if (filePath.startsWith(u':'))
        return QUrl(QStringLiteral("qrc") + filePath);
    return QUrl::fromLocalFile(filePath);
}

}

struct MediaSoundPlayer::Backend {
    QAudioOutput output;
    QMediaPlayer player;
    Backend() { player.setAudioOutput(&output); }
};

MediaSoundPlayer::MediaSoundPlayer(std::function<void()> beep)
    : m_beep(std::move(beep)), m_files(Paths::join(Paths::temporary(), QStringLiteral("Kestovan Sounds")))
{
}

MediaSoundPlayer::~MediaSoundPlayer() = default;

bool MediaSoundPlayer::play(const QString& filePath)
{
    if (!exists(filePath))
        return false;
    stop();
    if (QMediaDevices::audioOutputs().isEmpty()) {
        if (!m_saidSilent)
            qCInfo(soundPlayerLog(), "no audio output; sounds stay silent");
        m_saidSilent = true;
        return true;
    }
    if (!m_backend) {
        m_backend = std::make_unique<Backend>();
        QObject::connect(&m_backend->player, &QMediaPlayer::errorOccurred, &m_backend->player,
                         [](QMediaPlayer::Error, const QString& text) { qCWarning(soundPlayerLog(), "a sound failed: %s", qPrintable(text)); });
    }
    qCDebug(soundPlayerLog(), "playing %s", qPrintable(filePath));
    const quint64 request = ++m_requests;
    m_files.playable(filePath, &m_backend->player, [this, request](const QString& playable) {
        if (request != m_requests || playable.isEmpty())
            return;
        // The same sound again plays the media already loaded (stopping went back to its
        // start): a new source would build and probe a new decoding pipeline for every banner.
        const QUrl url = urlOf(playable);
        if (m_backend->player.source() != url)
            m_backend->player.setSource(url);
        m_backend->player.play();
    });
    return true;
}

void MediaSoundPlayer::stop()
{
    ++m_requests;
    if (m_backend)
        m_backend->player.stop();
}

void MediaSoundPlayer::beep()
{
    qCDebug(soundPlayerLog(), "beep");
    if (m_beep)
        m_beep();
}

bool ScriptedSoundPlayer::play(const QString& filePath)
{
    if (!exists(filePath))
        return false;
    calls.append(QStringLiteral("play ") + filePath);
    return true;
}
