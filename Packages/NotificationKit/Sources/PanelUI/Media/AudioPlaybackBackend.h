#pragma once

#include <QObject>
#include <QString>

// One audio file loaded for playback. Loading is asynchronous: `load` answers with
// `loaded` (the length in seconds) or `loadFailed`. After that the calls act on the loaded
// file; `finished` comes when it played to its end, `decodeError` when it broke off.
class AudioPlaybackBackend : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void load(const QString& path) = 0;
    // Whether `load` reads files of this extension (lower case) as they are; those it does
    // not are converted to AAC first, as Opus messages always are.
    virtual bool readsContainer(const QString& extension) const
    {
        Q_UNUSED(extension);
        return true;
    }
    // Whether playback started.
    virtual bool play() = 0;
    virtual void pause() = 0;
    // Stops and unloads the file.
    virtual void stop() = 0;
    virtual void setRate(float rate) = 0;
    virtual double currentTime() const = 0;

signals:
    void loaded(double duration);
    void loadFailed(const QString& description);
    void durationChanged(double duration);
    void finished(bool successfully);
    void decodeError(const QString& description);
};

// The backend over Qt Multimedia's player and the default audio output.
class QtAudioPlaybackBackend final : public AudioPlaybackBackend {
    Q_OBJECT

public:
    explicit QtAudioPlaybackBackend(QObject* parent = nullptr);
    ~QtAudioPlaybackBackend() override;

    void load(const QString& path) override;
    bool readsContainer(const QString& extension) const override;
    bool play() override;
    void pause() override;
    void stop() override;
    void setRate(float rate) override;
    double currentTime() const override;

private:
    struct Player;
    Player& player();
    Player* m = nullptr;
};
