#pragma once

#include "PanelUI/Media/AudioPlaybackBackend.h"
#include "PanelUI/Media/OpusConverter.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

// The one player of received voice messages: one file at a time, play, pause, resume, a
// progress value for the waveform and a speed of 1x, 1.5x or 2x. It never plays the
// received file in place: it plays a copy in its own temporary folder, or, for an Opus
// file, an AAC conversion made by the converter; the copy is deleted when the next file
// is played or playback stops. GUI thread; preparing a file never blocks it.
class AudioPlayerService final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY stateChanged)
    // The id given with the loaded file; empty when none is loaded.
    Q_PROPERTY(QString currentPlayingID READ currentPlayingID NOTIFY stateChanged)
    Q_PROPERTY(double playbackProgress READ playbackProgress NOTIFY progressChanged)
    Q_PROPERTY(double duration READ duration NOTIFY stateChanged)
    Q_PROPERTY(float playbackRate READ playbackRate NOTIFY rateChanged)
    Q_PROPERTY(QString playbackRateLabel READ playbackRateLabel NOTIFY rateChanged)
    // The ids whose last play failed (the file missing, unreadable or not playable), until
    // they are tried again.
    Q_PROPERTY(QStringList failedIDs READ failedIDs NOTIFY stateChanged)

public:
    // The process-wide player over Qt Multimedia and the `ffmpeg` converter.
    static AudioPlayerService& shared();
    static AudioPlayerService* create(QQmlEngine*, QJSEngine*);

    // `backend` is taken over; `tempFolder` is where copies and conversions go.
    AudioPlayerService(AudioPlaybackBackend* backend, OpusConverter converter, QString tempFolder, QObject* parent = nullptr);
    ~AudioPlayerService() override;

    // <Caches>/Kestovan/TempAudio, created on first use.
    static QString defaultTempFolder();

    bool isPlaying() const { return m_isPlaying; }
    QString currentPlayingID() const { return m_currentPlayingID.value_or(QString()); }
    bool hasCurrent() const { return m_currentPlayingID.has_value(); }
    double playbackProgress() const { return m_progress; }
    double duration() const { return m_duration; }
    float playbackRate() const { return m_rate; }
    QStringList failedIDs() const { return m_failedIDs; }
    bool hasFailed(const QString& notificationID) const { return m_failedIDs.contains(notificationID); }
    QString playbackRateLabel() const;
    // The copy or conversion now loaded, or being prepared.
    std::optional<QString> currentTempFile() const { return m_tempFile; }
    OpusConverter& converter() { return m_converter; }

    // Same id as loaded: pause while playing, else resume. Another id: stop what plays
    // and play `url` under the new id.
    Q_INVOKABLE void togglePlayPause(const QUrl& url, const QString& notificationID);
    Q_INVOKABLE void cyclePlaybackRate();
    Q_INVOKABLE static QString formatTime(double seconds);

signals:
    void stateChanged();
    void progressChanged();
    void rateChanged();
    // Preparing or starting a file failed; the player is idle again.
    void playbackFailed();

private:
    void play(const QUrl& url, const QString& id);
    void prepared(quint64 generation, bool succeeded);
    void loaded(double duration);
    void pause();
    void resume();
    void stop();
    // Stops, and records the message being prepared or played as failed.
    void fail();
    // Records `id` as failed and says a play failed.
    void markFailed(const QString& id);
    void setProgress(double progress);

    AudioPlaybackBackend* m_backend;
    OpusConverter m_converter;
    QString m_tempFolder;
    QTimer m_progressTimer;
    bool m_isPlaying = false;
    std::optional<QString> m_currentPlayingID;
    std::optional<QString> m_pendingID; // the id of the file being prepared
    double m_progress = 0;
    double m_duration = 0;
    float m_rate = 1.0f;
    bool m_hasPlayer = false;
    std::optional<QString> m_tempFile;
    quint64 m_generation = 0; // bumped by every stop, so a late preparation is dropped
    QStringList m_failedIDs;
};
