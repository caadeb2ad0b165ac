#pragma once

#include "PanelUI/Media/VideoPlayerBackend.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The state of the full-panel video player: playing, position, length, speed and mute,
// and the slider's scrubbing. Playing again within 0.05 s of the end starts over. The
// position follows the player every 0.1 s while it plays and not at all after stop().
class VideoPlaybackModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(double knownDuration READ knownDuration WRITE setKnownDuration NOTIFY urlChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool isMuted READ isMuted NOTIFY isMutedChanged)
    Q_PROPERTY(float speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QString speedLabel READ speedLabel NOTIFY speedChanged)
    Q_PROPERTY(double currentTime READ currentTime NOTIFY currentTimeChanged)
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double sliderEnd READ sliderEnd NOTIFY durationChanged)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY currentTimeChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY durationChanged)
    Q_PROPERTY(QObject* videoSource READ videoSource NOTIFY urlChanged)

public:
    static constexpr double endMargin = 0.05;
    using BackendFactory = std::function<VideoPlayerBackend*(const QUrl&)>;

    explicit VideoPlaybackModel(QObject* parent = nullptr);
    // With a player of the caller's (tests script it); the model takes it.
    VideoPlaybackModel(VideoPlayerBackend* backend, std::optional<double> knownDuration, QObject* parent = nullptr);
    ~VideoPlaybackModel() override;

    // Where models made in QML get their players; Qt Multimedia unless a test sets one.
    static void setBackendFactory(BackendFactory factory);

    QUrl url() const { return m_url; }
    // Setting the file makes the player (once; the overlay is keyed by its file).
    void setUrl(const QUrl& url);
    double knownDuration() const { return m_knownDuration.value_or(0); }
    void setKnownDuration(double seconds);

    bool isPlaying() const { return m_isPlaying; }
    bool isMuted() const { return m_isMuted; }
    float speed() const { return m_speed; }
    QString speedLabel() const;
    double currentTime() const { return m_currentTime; }
    double duration() const { return m_duration; }
    double sliderEnd() const { return std::max(m_duration, 0.1); }
    QString elapsedText() const;
    QString totalText() const;
    QObject* videoSource() const;

    Q_INVOKABLE void play();
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void beginScrubbing();
    Q_INVOKABLE void scrub(double seconds);
    Q_INVOKABLE void endScrubbing();
    Q_INVOKABLE void cycleSpeed();
    Q_INVOKABLE void toggleMute();

    // The periodic position report.
    void tick(double seconds);

signals:
    void urlChanged();
    void isPlayingChanged();
    void isMutedChanged();
    void speedChanged();
    void currentTimeChanged();
    void durationChanged();

private:
    void attach(VideoPlayerBackend* backend);
    void setPlaying(bool playing);
    void setCurrentTime(double seconds);

    QUrl m_url;
    VideoPlayerBackend* m_backend = nullptr;
    QTimer m_ticker;
    std::optional<double> m_knownDuration;
    bool m_isPlaying = false;
    bool m_isMuted = false;
    float m_speed = 1.0f;
    double m_currentTime = 0;
    double m_duration = 0;
    bool m_isScrubbing = false;
    bool m_wasPlayingBeforeScrub = false;
    bool m_isStopped = false;
};
