#pragma once

#include <QObject>
#include <QUrl>

// One video file in a player. Position and length are in seconds; `ended` comes once when
// the file plays to its end, `durationLoaded` when its length becomes known.
class VideoPlayerBackend : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void play(float rate) = 0;
    virtual void pause() = 0;
    virtual void setRate(float rate) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void seek(double seconds) = 0;
    virtual double position() const = 0;
    // The object a QML VideoOutput shows (Qt's player), or none.
    virtual QObject* videoSource() { return nullptr; }

signals:
    void durationLoaded(double seconds);
    void ended();
};

// The backend over Qt Multimedia's player with the default audio output.
class QtVideoPlayerBackend final : public VideoPlayerBackend {
    Q_OBJECT

public:
    explicit QtVideoPlayerBackend(const QUrl& url, QObject* parent = nullptr);
    ~QtVideoPlayerBackend() override;

    void play(float rate) override;
    void pause() override;
    void setRate(float rate) override;
    void setMuted(bool muted) override;
    void seek(double seconds) override;
    double position() const override;
    QObject* videoSource() override;

private:
    struct Player;
    Player* m;
};
