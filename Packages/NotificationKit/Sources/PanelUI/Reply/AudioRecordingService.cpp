/*
 * Drives a single recorder backend through start, stop, cancel and delete, and publishes the state
 * as properties. The span between stopping and the backend's finished signal is a state of its
 * own: a new start is refused during it, and deleting the current file is put off through
 * m_deleteWhenFinished. Encoder errors also arrive as signals and mark the recording failed.
 * ensureMicrophoneAuthorized() has to come before startRecording(), which reads only the stored
 * flag and never asks the user.
 */
#include "PanelUI/Reply/AudioRecordingService.h"

#include "Clock/Clock.h"
#include "Logging/Log.h"
#include "PanelUI/Media/MediaFormat.h"
#include "Paths/Paths.h"
#include "Permissions/Permissions.h"
#include "PrivateFiles/PrivateFiles.h"
#include "Concurrency/HandOff.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <utility>


namespace {

// Not owned here: whoever sets the replacement keeps it alive while shared() can return it, and
// setting null brings back the built-in instance.
AudioRecordingService* audioRecordingServiceReplacement = nullptr;

const QLoggingCategory& audioRecordingServiceLog()
{
    return Log::category(QStringLiteral("AudioRecording"));
}

// File paths go into the log through this redaction.
QString path(const QLoggingCategory& category, const QString& file)
{
    return Log::redacted(category, file);
}

QString microphoneRequiredText()
{
    return QObject::tr("Microphone access is required to record voice messages.");
}

}

// Only reads the current permission; creating the service does not ask the user.
AudioRecordingService::AudioRecordingService(std::unique_ptr<AudioRecorderBackend> backend, Permissions& permissions,
                                             const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_permissions(permissions)
    , m_clock(clock)
    , m_microphoneAuthorized(permissions.status(PermissionKind::microphone) == PermissionStatus::authorized)
{
    m_timer.setInterval(tickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The length is measured from the start moment rather than by counting ticks, so late
        // ticks add no error: a start at 100.0 and a tick at 101.3 give 1.3 s.
        if (m_recordingStart)
            setRecordingDuration(m_clock.now().secondsSinceReferenceDate - *m_recordingStart);
    });
    connect(m_backend.get(), &AudioRecorderBackend::finished, this, &AudioRecordingService::backendFinished);
    // The first text goes to the log, the second becomes the error shown.
    connect(m_backend.get(), &AudioRecorderBackend::encodeError, this, [this](const QString& description) {
        recordingBroke(QStringLiteral("Recording encode error: %1").arg(description), description);
    });
}

AudioRecordingService::~AudioRecordingService() = default;

AudioRecordingService& AudioRecordingService::shared()
{
    if (audioRecordingServiceReplacement)
        return *audioRecordingServiceReplacement;
    // Created on first use and never deleted. C++ ownership is set because a QML engine may
    // otherwise collect a parentless object that it is handed.
    static AudioRecordingService* service = [] {
        auto* created = new AudioRecordingService(makeMediaAudioRecorder(), Permissions::shared(), Clock::system());
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return *service;
}

void AudioRecordingService::setShared(AudioRecordingService* service)
{
    audioRecordingServiceReplacement = service;
}

void AudioRecordingService::setMicrophoneAuthorized(bool authorized)
{
    if (m_microphoneAuthorized == authorized)
        return;
    m_microphoneAuthorized = authorized;
    emit microphoneAuthorizedChanged();
}

QString AudioRecordingService::unavailableReason() const
{
    return m_backend->unavailableReason().value_or(QString());
}

QFuture<bool> AudioRecordingService::ensureMicrophoneAuthorized()
{
    // The status is read afresh on each call, so a permission changed since the last one also
    // updates the stored flag.
    switch (m_permissions.status(PermissionKind::microphone)) {
    case PermissionStatus::restricted:
    case PermissionStatus::denied:
        setMicrophoneAuthorized(false);
        setError(microphoneRequiredText());
        return QtFuture::makeReadyFuture(false);
    case PermissionStatus::authorized:
        setMicrophoneAuthorized(true);
        return QtFuture::makeReadyFuture(true);
    case PermissionStatus::notDetermined:
        break;
    }
    return handOff(m_permissions.request(PermissionKind::microphone), this, [this](bool granted) {
        // The flag is set before the answer is returned, so a caller that waits for a true answer
        // can go on to startRecording().
        setMicrophoneAuthorized(granted);
        if (!granted)
            setError(microphoneRequiredText());
        return granted;
    });
}

std::optional<QString> AudioRecordingService::startRecording()
{
    // A second start leaves the running recording alone and returns its file.
    if (m_isRecording) {
        qCCritical(audioRecordingServiceLog()) << "startRecording called while already recording";
        return m_currentRecordingPath;
    }
    if (m_isFinishing) {
        // One recorder: the next recording waits until the last file is written.
        setError(tr("Still saving the last recording."));
        return std::nullopt;
    }
    if (!m_microphoneAuthorized) {
        setError(microphoneRequiredText());
        qCCritical(audioRecordingServiceLog()) << "startRecording: microphone not authorized";
        return std::nullopt;
    }
    // Made here, new and private, in a folder only the user can reach; the encoder then
    // writes into this very file.
    const QString folder = Paths::temporary();
    const QString file = Paths::join(folder,
                                     QStringLiteral("voice_message_%1.m4a").arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()));
    // An empty folder is reported as ENOENT without trying to create anything, so no file lands at
    // a path outside the temporary folder.
    if (const int error = folder.isEmpty() ? ENOENT : PrivateFiles::createNew(file)) {
        qCCritical(audioRecordingServiceLog()).noquote() << "Failed to create the recording's file:" << std::strerror(error);
        setError(tr("Failed to start recording."));
        return std::nullopt;
    }
    m_currentRecordingPath = file;
    // The file already exists by now, so both failure paths below have to remove it or an empty
    // recording would stay behind.
    if (const auto failure = m_backend->create(file, AudioRecorderSettings())) {
        qCCritical(audioRecordingServiceLog()).noquote() << "Failed to create audio recorder:" << *failure;
        setError(*failure);
        QFile::remove(file);
        return std::nullopt;
    }
    if (!m_backend->record()) {
        qCCritical(audioRecordingServiceLog()) << "Failed to start recording";
        setError(tr("Failed to start recording."));
        QFile::remove(file);
        return std::nullopt;
    }
    // The previous recording's failure and error are cleared only once the new one runs.
    // isRecordingChanged comes last, so its listeners already see the new path, a zero length and
    // no error.
    m_isRecording = true;
    m_recordingStart = m_clock.now().secondsSinceReferenceDate;
    setRecordingDuration(0);
    setRecordingFailed(false);
    setError(std::nullopt);
    m_timer.start();
    emit isRecordingChanged();
    qCInfo(audioRecordingServiceLog()).noquote() << "Started recording to" << path(audioRecordingServiceLog(), file);
    return file;
}

// The common ending for stop, cancel and a broken recording; the callers decide what becomes of
// the file.
void AudioRecordingService::endRecording()
{
    // Finishing before the stop: a backend may report the file finished from within stop().
    if (m_isRecording)
        setFinishing(true);
    m_backend->stop();
    // There is no last measurement, so the length stays at the latest tick: a stop at 4.37 s after
    // a tick at 4.3 s leaves 4.3.
    m_timer.stop();
    m_recordingStart.reset();
    if (m_isRecording) {
        m_isRecording = false;
        emit isRecordingChanged();
    }
}

std::optional<QString> AudioRecordingService::stopRecording()
{
    if (!m_isRecording)
        return std::nullopt;
    endRecording();
    qCInfo(audioRecordingServiceLog()).noquote() << "Stopped recording, file at"
                                    << (m_currentRecordingPath ? path(audioRecordingServiceLog(), *m_currentRecordingPath) : QStringLiteral("nil"));
    // The path is returned at once, though the encoder may still be writing the file.
    return m_currentRecordingPath;
}

void AudioRecordingService::cancelRecording()
{
    if (!m_isRecording)
        return;
    const auto file = m_currentRecordingPath;
    // Deleted once the encoder let go of it; a backend that finishes from within stop() has
    // already let go when endRecording() returns.
    m_deleteWhenFinished = file;
    endRecording();
    // If the backend finished within stop(), backendFinished() has already taken the path and
    // removed the file. Otherwise m_isFinishing is still true and the deletion waits for the
    // finished signal.
    if (!m_isFinishing && m_deleteWhenFinished)
        removeFile(*std::exchange(m_deleteWhenFinished, std::nullopt), "cancelled recording");
    // The pending deletion holds its own copy of the path, so clearing this one does not lose it.
    m_currentRecordingPath.reset();
    setRecordingDuration(0);
}

void AudioRecordingService::deleteRecording(const QString& file)
{
    // Only the file still being written has to wait; any other is removed immediately, even while
    // the encoder is finishing.
    if (m_isFinishing && file == m_currentRecordingPath) {
        m_deleteWhenFinished = file;
        return;
    }
    removeFile(file, "recording");
}

// A failed removal is only logged and leaves the published error unchanged.
void AudioRecordingService::removeFile(const QString& file, const char* what)
{
    if (!QFile::exists(file))
        return;
    QFile removal(file);
    if (removal.remove())
        qCInfo(audioRecordingServiceLog()).noquote() << "Deleted" << what << "at" << path(audioRecordingServiceLog(), file);
    else
        qCCritical(audioRecordingServiceLog()).noquote() << "Failed to delete" << what << ":" << removal.errorString();
}

void AudioRecordingService::backendFinished(bool successfully)
{
    setFinishing(false);
    // Taking the path out as it is read means a later finished signal cannot delete it again or
    // mistake the next recording for a cancelled one.
    if (const auto cancelled = std::exchange(m_deleteWhenFinished, std::nullopt)) {
        // Nobody wants this file: however it ended, that is no failure.
        removeFile(*cancelled, "cancelled recording");
        return;
    }
    if (!successfully)
        recordingBroke(QStringLiteral("Recording finished unsuccessfully"), tr("Recording failed."));
}

void AudioRecordingService::setFinishing(bool finishing)
{
    if (m_isFinishing == finishing)
        return;
    m_isFinishing = finishing;
    emit isFinishingChanged();
}

void AudioRecordingService::recordingBroke(const QString& message, const QString& error)
{
    // The file is unusable: stop at once (the duration keeps its last value) and say so,
    // so nothing sends it.
    qCCritical(audioRecordingServiceLog()).noquote() << message;
    if (m_isRecording)
        endRecording();
    // Set after the recording has ended, and kept until a later recording starts successfully; a
    // cancel does not clear it.
    setRecordingFailed(true);
    setError(error);
}

QString AudioRecordingService::formatDuration(double seconds)
{
    // For example, 65.9 seconds reads 1:05, not 1:06.
    return MediaFormat::truncatedTime(seconds);
}

void AudioRecordingService::setError(std::optional<QString> error)
{
    // An unchanged error emits nothing, so the same failure twice in a row signals once. A cleared
    // error reads as an empty string in QML.
    if (m_error == error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

void AudioRecordingService::setRecordingDuration(double seconds)
{
    if (m_recordingDuration == seconds)
        return;
    m_recordingDuration = seconds;
    emit recordingDurationChanged();
}

void AudioRecordingService::setRecordingFailed(bool failed)
{
    if (m_recordingFailed == failed)
        return;
    m_recordingFailed = failed;
    emit recordingFailedChanged();
}
