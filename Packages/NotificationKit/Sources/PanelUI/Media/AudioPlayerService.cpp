/*
 * Plays one audio file at a time from a temporary copy, with the backend doing the actual
 * playback. A toggle either pauses or resumes the loaded id, or starts play(), which stops the old
 * file, makes the copy or conversion and passes through prepared() to the backend's load. The
 * backend answers by signal, and loaded() then turns the pending id into the current one and
 * starts playback. stop() is the common reset: it raises the generation that outdates running
 * preparations and deletes the temporary file. Failures end in markFailed(), or in a bare
 * playbackFailed when no id is known.
 */
#include "PanelUI/Media/AudioPlayerService.h"

#include "Files/RegularFile.h"
#include "Logging/Log.h"
#include "Paths/Paths.h"
#include "PrivateFiles/PrivateFiles.h"
#include "PanelUI/Media/MediaFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QUuid>

namespace {

const QLoggingCategory& audioPlayerServiceLog()
{
    return Log::category(QStringLiteral("AudioPlayer"));
}

// Attachment paths and ids can name the chat: printed only with debug logging on.
QString privately(const QString& text)
{
    return Log::redacted(audioPlayerServiceLog(), text);
}

// A random name keeps copies from colliding and shows nothing of the source's name. An empty
// extension leaves a trailing dot.
QString newName(const QString& extension)
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('.') + extension;
}

// The most an attachment handed to the player may hold: hours of a voice message or a song;
// a larger one (a huge sparse file) is not copied at all.
constexpr qint64 maximumAudioSize = 128 * 1024 * 1024;

// Copies the attachment only when it is a regular file, read through the file opened and
// checked: a pipe swapped in after the look would block the copy for good.
bool copyRegularFile(const QString& source, const QString& destination)
{
    const RegularFile input = RegularFile::open(source, maximumAudioSize);
    // The bytes are held in memory all at once, so the size limit given to the open bounds that
    // memory too.
    const std::optional<QByteArray> bytes = input.readAll();
    if (!bytes)
        return false;
    QFile output(destination);
    // NewOnly makes the open fail when the name already exists, so an existing file is not
    // overwritten.
    if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    // If fewer bytes are taken than given, or write answers -1, the partial file is removed before
    // the failure is reported.
    if (output.write(*bytes) != bytes->size()) {
        output.remove();
        return false;
    }
    return true;
}

}

AudioPlayerService& AudioPlayerService::shared()
{
    // Built on the first call and parented to the application object, which therefore has to exist
    // by then.
    static AudioPlayerService* service = [] {
        auto* created = new AudioPlayerService(new QtAudioPlaybackBackend, OpusConverter(), defaultTempFolder(),
                                               QCoreApplication::instance());
        // Without this the QML engine would take the singleton as its own and delete it, while C++
        // callers still hold the reference.
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return *service;
}

AudioPlayerService* AudioPlayerService::create(QQmlEngine*, QJSEngine*)
{
    return &shared();
}

QString AudioPlayerService::defaultTempFolder()
{
    return Paths::join(Paths::caches(), QStringLiteral("TempAudio"));
}

AudioPlayerService::AudioPlayerService(AudioPlaybackBackend* backend, OpusConverter converter, QString tempFolder, QObject* parent)
    : QObject(parent), m_backend(backend), m_converter(std::move(converter)), m_tempFolder(std::move(tempFolder))
{
    // From here the backend is deleted together with the service.
    m_backend->setParent(this);
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, [this] {
        // An unknown length is kept as 0 and must not be divided by. At 3 seconds of 12 the
        // progress is 0.25.
        if (m_hasPlayer && m_duration > 0)
            setProgress(m_backend->currentTime() / m_duration);
    });
    connect(m_backend, &AudioPlaybackBackend::loaded, this, &AudioPlayerService::loaded);
    connect(m_backend, &AudioPlaybackBackend::loadFailed, this, [this](const QString& description) {
        qCWarning(audioPlayerServiceLog()) << "🔊 [Audio] ERROR: player could not open the file:" << description;
        fail();
    });
    connect(m_backend, &AudioPlaybackBackend::durationChanged, this, [this](double duration) {
        // Takes a corrected length for the loaded file; a length that comes before loading is
        // done, or is not positive, is ignored.
        if (m_hasPlayer && duration > 0 && duration != m_duration) {
            m_duration = duration;
            emit stateChanged();
        }
    });
    connect(m_backend, &AudioPlaybackBackend::finished, this, [this](bool successfully) {
        qCInfo(audioPlayerServiceLog()) << "🔊 [Audio] Playback finished (success:" << successfully << ")";
        // Only the playing state and progress are reset. The id, the temporary file and the loaded
        // player stay, so a toggle on the same id goes to resume() without a new copy.
        m_isPlaying = false;
        m_progressTimer.stop();
        setProgress(0);
        emit stateChanged();
    });
    connect(m_backend, &AudioPlaybackBackend::decodeError, this, [this](const QString& description) {
        qCWarning(audioPlayerServiceLog()) << "🔊 [Audio] Decode error:" << (description.isEmpty() ? QStringLiteral("unknown") : description);
        // The message cannot be played to its end: its bubble says so instead of waiting
        // for a play that will not come.
        fail();
    });
    qCInfo(audioPlayerServiceLog()) << "🔊 [Audio] AudioPlayerService initialized";
}

AudioPlayerService::~AudioPlayerService() = default;

QString AudioPlayerService::playbackRateLabel() const
{
    return MediaFormat::voiceRateLabel(m_rate);
}

QString AudioPlayerService::formatTime(double seconds)
{
    return MediaFormat::truncatedTime(seconds);
}

void AudioPlayerService::togglePlayPause(const QUrl& url, const QString& notificationID)
{
    qCInfo(audioPlayerServiceLog()).noquote() << "🔊 [Audio] togglePlayPause - file:" << privately(url.fileName()) << "id:" << privately(notificationID)
                            << "isPlaying:" << m_isPlaying;
    // The id alone decides here: with the loaded id, the URL is not looked at.
    if (m_currentPlayingID && *m_currentPlayingID == notificationID) {
        if (m_isPlaying)
            pause();
        else
            resume();
        return;
    }
    if (m_pendingID && *m_pendingID == notificationID)
        return; // already being prepared
    play(url, notificationID);
}

void AudioPlayerService::play(const QUrl& url, const QString& id)
{
    // Has to run before the new state is set, since it clears the pending id and the temporary
    // file's path.
    stop();
    if (m_failedIDs.removeAll(id) > 0)
        emit stateChanged(); // tried again: no longer shown as failed while it is prepared
    const QString source = url.toLocalFile();
    if (!RegularFile::isRegular(source)) {
        qCWarning(audioPlayerServiceLog()).noquote() << "🔊 [Audio] ERROR: File not found:" << privately(source);
        markFailed(id);
        return;
    }
    // Copies of what the user received: in a folder only the user can reach.
    if (!PrivateFiles::makePrivateFolder(m_tempFolder)) {
        qCWarning(audioPlayerServiceLog()) << "🔊 [Audio] ERROR: Could not create temp directory";
        markFailed(id);
        return;
    }
    const QString extension = QFileInfo(source).suffix();
    const bool isOpus = extension.compare(QLatin1String("opus"), Qt::CaseInsensitive) == 0;
    // The suffix test ignores case and the backend is asked in lower case: "OPUS" is converted,
    // and for "MP3" the question is about "mp3".
    const bool converts = isOpus || !m_backend->readsContainer(extension.toLower());
    const QString destination = QDir(m_tempFolder).filePath(newName(converts ? QStringLiteral("m4a") : extension));
    // Path and pending id are recorded before any preparation starts: prepared() needs the path,
    // and a stop() in between needs it to delete the file.
    m_tempFile = destination;
    m_pendingID = id;
    // Read after stop() has raised it, so this number belongs to this play alone.
    const quint64 generation = m_generation;
    if (converts) {
        qCDebug(audioPlayerServiceLog()).noquote() << "🔊 [Audio] Converting" << (isOpus ? QStringLiteral("opus") : extension.toLower())
                                                   << "to m4a:" << privately(url.fileName());
        m_converter.convert(source, destination, this, [this, generation](bool succeeded) { prepared(generation, succeeded); });
        return;
    }
    qCDebug(audioPlayerServiceLog()).noquote() << "🔊 [Audio] Copying to temp:" << privately(QFileInfo(destination).fileName());
    // The copy is already done at this point, so its result takes the same route as a
    // conversion's, with a generation that still matches.
    prepared(generation, copyRegularFile(source, destination));
}

// Common end of copy and conversion. If a conversion started at generation 1 and another play
// raised the counter to 2, the late answer carrying 1 is dropped and cannot load or fail the newer
// file.
void AudioPlayerService::prepared(quint64 generation, bool succeeded)
{
    if (generation != m_generation || !m_tempFile) {
        return; // stopped or replaced meanwhile: stop() already deleted the file
    }
    if (!succeeded) {
        qCWarning(audioPlayerServiceLog()) << "🔊 [Audio] ERROR: Failed to prepare the file";
        // Goes through stop(), which also removes whatever was written to the temporary path.
        fail();
        return;
    }
    // A copy keeps its source's mode, the converter's output the umask's: the user's alone.
    QFile::setPermissions(*m_tempFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_backend->load(*m_tempFile);
}

void AudioPlayerService::loaded(double duration)
{
    // stop() clears the pending id, so an answer arriving when nothing is being prepared starts
    // nothing.
    if (!m_pendingID)
        return;
    m_hasPlayer = true;
    m_backend->setRate(m_rate);
    m_duration = duration > 0 ? duration : 0;
    // The id moves over before play() is tried, so that fail() below still finds which message to
    // mark.
    m_currentPlayingID = m_pendingID;
    m_pendingID.reset();
    qCInfo(audioPlayerServiceLog()) << "🔊 [Audio] Duration:" << m_duration << "seconds";
    if (!m_backend->play()) {
        qCWarning(audioPlayerServiceLog()) << "🔊 [Audio] ERROR: Failed to start playback";
        fail();
        return;
    }
    m_isPlaying = true;
    m_progressTimer.start();
    emit stateChanged();
}

// Keeps the file, id and progress, which is what lets resume() go on with the same copy.
void AudioPlayerService::pause()
{
    if (m_hasPlayer)
        m_backend->pause();
    m_isPlaying = false;
    m_progressTimer.stop();
    emit stateChanged();
}

void AudioPlayerService::resume()
{
    if (m_hasPlayer) {
        m_backend->play();
        m_backend->setRate(m_rate);
    }
    m_isPlaying = true;
    m_progressTimer.start();
    emit stateChanged();
}

// Brings the player back to idle from any state, including in the middle of a preparation. The
// speed and the failed ids are kept.
void AudioPlayerService::stop()
{
    ++m_generation;
    m_progressTimer.stop();
    if (m_hasPlayer || m_pendingID)
        m_backend->stop();
    m_hasPlayer = false;
    m_pendingID.reset();
    // Taken before the fields are reset. A file that was only being prepared does not count, as
    // the pending id is not among the published properties.
    const bool changed = m_isPlaying || m_currentPlayingID || m_duration != 0;
    m_isPlaying = false;
    m_currentPlayingID.reset();
    m_duration = 0;
    setProgress(0);
    // Comes after the backend was told to unload, so the file is no longer in use when it is
    // deleted.
    if (m_tempFile) {
        QFile::remove(*m_tempFile);
        m_tempFile.reset();
    }
    if (changed)
        emit stateChanged();
}

void AudioPlayerService::fail()
{
    // Copied first because stop() resets both ids. The pending one wins, as it names the file
    // being prepared.
    const std::optional<QString> id = m_pendingID ? m_pendingID : m_currentPlayingID;
    stop();
    if (id)
        markFailed(*id);
    else
        emit playbackFailed();
}

void AudioPlayerService::markFailed(const QString& id)
{
    // Keeps each id in the list once; playbackFailed is still sent for every failure.
    if (!m_failedIDs.contains(id)) {
        m_failedIDs.append(id);
        emit stateChanged();
    }
    emit playbackFailed();
}

void AudioPlayerService::cyclePlaybackRate()
{
    m_rate = MediaFormat::nextVoiceRate(m_rate);
    // With no file loaded the new speed is only remembered, and loaded() applies it to the next
    // one.
    if (m_hasPlayer)
        m_backend->setRate(m_rate);
    emit rateChanged();
}

void AudioPlayerService::setProgress(double progress)
{
    // Skips the signal when nothing moved, such as on timer ticks where the position is unchanged.
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}
