#include "Sound/SoundPlayer.h"

#include "Concurrency/HandOff.h"
#include "Logging/Log.h"
#include "Paths/Paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtConcurrent>

#include <utility>

namespace {

const QLoggingCategory& soundPlayerLog()
{
    return Log::category(QStringLiteral("Sounds"));
}

QString localPath(const QString& filePath)
{
    return filePath.startsWith(QStringLiteral("qrc:")) ? filePath.mid(3) : filePath;
}

bool exists(const QString& filePath)
{
    return QFileInfo::exists(localPath(filePath));
}

}

// The samples of the last sound read, with what identified its file then.
struct PulseSoundPlayer::Loaded {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    std::shared_ptr<const DecodedSound> sound;

    static Loaded of(const QString& path)
    {
        const QFileInfo info(localPath(path));
        return {path, info.size(), info.lastModified(), nullptr};
    }
    bool isSameFile(const Loaded& other) const { return path == other.path && size == other.size && modified == other.modified; }
};

PulseSoundPlayer::PulseSoundPlayer(std::function<void()> beep)
    : m_beep(std::move(beep)), m_files(PlayableSoundFiles::defaultFolder())
{
}

PulseSoundPlayer::~PulseSoundPlayer()
{
    m_playback.reset();
}

bool PulseSoundPlayer::play(const QString& filePath, Undecodable undecodable)
{
    if (!exists(filePath))
        return false;
    stop();
    qCDebug(soundPlayerLog(), "playing %s", qPrintable(filePath));
    const quint64 request = m_requests;
    m_files.playable(filePath, &m_context, [this, request, filePath, undecodable](const QString& playable) {
        if (playable.isEmpty()) {
            reportUndecodable(undecodable);
            return;
        }
        if (request == m_requests)
            load(request, playable, playable == filePath && !PlayableSoundFiles::isResource(filePath), undecodable);
    });
    return true;
}

void PulseSoundPlayer::load(quint64 request, const QString& playable, bool mayConvert, const Undecodable& undecodable)
{
    Loaded file = Loaded::of(playable);
    if (m_loaded && m_loaded->isSameFile(file)) {
        start(m_loaded->sound);
        return;
    }
    ++m_reads;
    // Reading and decoding is file work: off this thread.
    handOff(QtConcurrent::run([playable] { return DecodedSound::read(playable); }), &m_context,
                     [this, request, playable, mayConvert, file, undecodable](const std::optional<DecodedSound>& sound) mutable {
        if (!sound) {
            if (!mayConvert) {
                reportUndecodable(undecodable);
                return;
            }
            // A WAV encoding the reader does not take: its 16-bit copy plays instead.
            m_files.converted(playable, &m_context, [this, request, undecodable](const QString& copy) {
                if (copy.isEmpty()) {
                    reportUndecodable(undecodable);
                    return;
                }
                if (request == m_requests)
                    load(request, copy, false, undecodable);
            });
            return;
        }
        file.sound = std::make_shared<const DecodedSound>(*sound);
        m_loaded = std::make_unique<Loaded>(std::move(file));
        if (request == m_requests)
            start(m_loaded->sound);
    });
}

// The caller names the sound in its own words; without a caller that asked, the log says it.
void PulseSoundPlayer::reportUndecodable(const Undecodable& undecodable)
{
    if (undecodable)
        undecodable();
    else
        qCWarning(soundPlayerLog(), "a sound could not be read for playing");
}

void PulseSoundPlayer::start(std::shared_ptr<const DecodedSound> sound)
{
    const quint64 playback = ++m_playbacks;
    m_playback = std::make_unique<PulsePlayback>(std::move(sound), &m_context,
                                                 [this, playback](PulsePlayback::Ending ending, const QString& reason) {
        ended(playback, ending, reason);
    });
    if (!m_playback->start()) {
        m_playback.reset();
        qCWarning(soundPlayerLog(), "a sound failed: the sound library could not start");
    }
}

void PulseSoundPlayer::ended(quint64 playback, PulsePlayback::Ending ending, const QString& reason)
{
    if (playback != m_playbacks)
        return;
    // Played or not, the connection and its thread go now.
    m_playback.reset();
    switch (ending) {
    case PulsePlayback::Ending::played:
        break;
    case PulsePlayback::Ending::noOutput:
        if (!m_saidSilent)
            qCInfo(soundPlayerLog(), "no audio output; sounds stay silent");
        m_saidSilent = true;
        break;
    case PulsePlayback::Ending::failed:
        qCWarning(soundPlayerLog(), "a sound failed: %s", qPrintable(reason));
        break;
    }
}

void PulseSoundPlayer::stop()
{
    ++m_requests;
    m_playback.reset();
}

void PulseSoundPlayer::beep()
{
    qCDebug(soundPlayerLog(), "beep");
    if (m_beep)
        m_beep();
}

bool ScriptedSoundPlayer::play(const QString& filePath, Undecodable undecodable)
{
    if (!exists(filePath))
        return false;
    calls.append(QStringLiteral("play ") + filePath);
    if (undecodableFiles.contains(filePath) && undecodable)
        m_pending.append(std::move(undecodable));
    return true;
}

void ScriptedSoundPlayer::reportUndecodable()
{
    for (const Undecodable& undecodable : std::exchange(m_pending, {}))
        undecodable();
}
