#pragma once

#include "Sound/PlayableSoundFiles.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Plays one short sound file at a time: starting a sound stops the one that plays, and
// nothing waits for a sound to end. Used on the GUI thread.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Stops the playing sound and starts `filePath` (a path, or a "qrc:" / ":" resource).
    // False when the file does not exist, so there is nothing to start.
    virtual bool play(const QString& filePath) = 0;
    virtual void stop() = 0;
    // The system's alert sound.
    virtual void beep() = 0;
};

// Qt Multimedia's player and audio output, made with the first sound so the media backend
// is not loaded at launch. Each start is logged at debug level (category "Sounds"); with no
// audio output the player says so once and stays silent. A Core Audio file plays from its WAV
// copy (see PlayableSoundFiles), made at its first sound.
class MediaSoundPlayer final : public SoundPlayer {
public:
    // `beep` sounds the system's alert (the application object's beep).
    explicit MediaSoundPlayer(std::function<void()> beep = {});
    ~MediaSoundPlayer() override;

    bool play(const QString& filePath) override;
    void stop() override;
    void beep() override;

private:
    struct Backend;
    std::unique_ptr<Backend> m_backend;
    std::function<void()> m_beep;
    bool m_saidSilent = false;
    PlayableSoundFiles m_files;
    // Bumped by every start and stop: a copy that is ready only after a later one plays nothing.
    quint64 m_requests = 0;
};

// Records what it is asked to do ("play <path>", "stop", "beep"), for tests.
class ScriptedSoundPlayer final : public SoundPlayer {
public:
    QStringList calls;

    bool play(const QString& filePath) override;
    void stop() override { calls.append(QStringLiteral("stop")); }
    void beep() override { calls.append(QStringLiteral("beep")); }
};
