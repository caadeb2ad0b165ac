#pragma once

#include "AudioRecording/AudioRecorderBackend.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class Clock;
class Permissions;

// Records the voice messages the user sends as replies: asks for the microphone, records it
// into "voice_message_<UUID>.m4a" in the temporary folder, publishes the running length,
// and stops, cancels or deletes a recording. One process-wide instance on the GUI thread.
//
// A recording that breaks (the encoder fails, or the file does not come out whole) stops at
// once and is marked failed: it must not be sent. A stopped recording is complete only once
// the encoder has finished the file (`isFinishing` until then); a cancelled one is deleted
// then, and a cancel is never a failure.
class AudioRecordingService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shared recorder is handed to the composer.")
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(bool isFinishing READ isFinishing NOTIFY isFinishingChanged)
    Q_PROPERTY(double recordingDuration READ recordingDuration NOTIFY recordingDurationChanged)
    Q_PROPERTY(bool microphoneAuthorized READ microphoneAuthorized WRITE setMicrophoneAuthorized NOTIFY microphoneAuthorizedChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool recordingFailed READ recordingFailed NOTIFY recordingFailedChanged)
    Q_PROPERTY(QString unavailableReason READ unavailableReason CONSTANT)

public:
    static constexpr int tickMilliseconds = 100;

    AudioRecordingService(std::unique_ptr<AudioRecorderBackend> backend, Permissions& permissions, const Clock& clock,
                          QObject* parent = nullptr);
    ~AudioRecordingService() override;

    // The microphone through Qt Multimedia and the stored permissions, unless replaced.
    static AudioRecordingService& shared();
    static void setShared(AudioRecordingService* service);

    bool isRecording() const { return m_isRecording; }
    // Stopped, with the encoder still writing the file.
    bool isFinishing() const { return m_isFinishing; }
    double recordingDuration() const { return m_recordingDuration; }
    bool microphoneAuthorized() const { return m_microphoneAuthorized; }
    void setMicrophoneAuthorized(bool authorized);
    const std::optional<QString>& error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    bool recordingFailed() const { return m_recordingFailed; }
    // Why this machine cannot record at all ("No microphone found."), else empty.
    QString unavailableReason() const;
    // The file of the running or last recording (cleared by a cancel).
    const std::optional<QString>& currentRecordingPath() const { return m_currentRecordingPath; }

    // Whether recording may start, asking the user when nobody has asked yet.
    QFuture<bool> ensureMicrophoneAuthorized();
    // The file now being recorded, or nothing (the reason is in `error`).
    std::optional<QString> startRecording();
    // The file (complete once `isFinishing` is false), or nothing when no recording ran.
    std::optional<QString> stopRecording();
    // Stops a running recording and deletes its file once the encoder let it go.
    void cancelRecording();
    // Deletes a file the caller no longer needs (the last recording's once it is finished);
    // a missing file is no error.
    void deleteRecording(const QString& path);

    // "m:ss" from whole seconds, truncated; negative lengths read 0:00.
    static QString formatDuration(double seconds);
    Q_INVOKABLE QString format(double seconds) const { return formatDuration(seconds); }

signals:
    void isRecordingChanged();
    void isFinishingChanged();
    void recordingDurationChanged();
    void microphoneAuthorizedChanged();
    void errorChanged();
    void recordingFailedChanged();

private:
    void setError(std::optional<QString> error);
    void setRecordingDuration(double seconds);
    void setRecordingFailed(bool failed);
    void endRecording();
    void setFinishing(bool finishing);
    void backendFinished(bool successfully);
    void removeFile(const QString& file, const char* what);
    void recordingBroke(const QString& message, const QString& error);

    std::unique_ptr<AudioRecorderBackend> m_backend;
    Permissions& m_permissions;
    const Clock& m_clock;
    QTimer m_timer;
    bool m_isRecording = false;
    bool m_isFinishing = false;
    // The file to delete once the encoder finishes it.
    std::optional<QString> m_deleteWhenFinished;
    double m_recordingDuration = 0;
    bool m_microphoneAuthorized = false;
    std::optional<QString> m_error;
    bool m_recordingFailed = false;
    std::optional<double> m_recordingStart;
    std::optional<QString> m_currentRecordingPath;
};
