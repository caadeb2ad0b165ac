#pragma once

#include "Sound/DecodedSound.h"
#include "Sound/PlayableSoundFiles.h"
#include "Sound/PulsePlayback.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Plays one short sound file at a time: starting a sound stops the one that plays, and
// nothing waits for a sound to end. Used on the GUI thread.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // What a player calls when a file it started turns out not to be a sound it can decode.
    using Undecodable = std::function<void()>;

    // Stops the playing sound and starts `filePath` (a path, or a "qrc:" / ":" resource).
    // False when the file does not exist, so there is nothing to start. A file that exists
    // but does not decode is found out later, off this call: then `undecodable` runs on this
    // thread (never once the player is gone), whether or not another sound started since.
    virtual bool play(const QString& filePath, Undecodable undecodable = {}) = 0;
    virtual void stop() = 0;
    // The system's alert sound.
    virtual void beep() = 0;
};

// Plays through the sound server (PulseAudio, or PipeWire's server for it) with libpulse. Each
// sound connects, streams its samples and disconnects once it has played, so no connection,
// loop thread or media framework stays loaded between sounds. The last sound's samples are
// kept: the same sound again reads no file. WAV files play as they are; other files (Core
// Audio, AIFF, MP3, AAC) and WAV encodings the reader does not take play from a 16-bit WAV
// copy (see PlayableSoundFiles), made at their first sound. Each start is logged at debug
// level (category "Sounds"); with no sound server or no output the player says so once and
// stays silent.
class PulseSoundPlayer final : public SoundPlayer {
public:
    // `beep` sounds the system's alert (the application object's beep).
    explicit PulseSoundPlayer(std::function<void()> beep = {});
    ~PulseSoundPlayer() override;

    bool play(const QString& filePath, Undecodable undecodable = {}) override;
    void stop() override;
    void beep() override;

    // A connection to the sound server is open: a sound is playing.
    bool isConnected() const { return m_playback != nullptr; }
    // How many times a file has been read and decoded.
    int reads() const { return m_reads; }

private:
    struct Loaded;
    void load(quint64 request, const QString& playable, bool mayConvert, const Undecodable& undecodable);
    void start(std::shared_ptr<const DecodedSound> sound);
    static void reportUndecodable(const Undecodable& undecodable);
    void ended(quint64 playback, PulsePlayback::Ending ending, const QString& reason);

    // Declared first, so the playback (whose loop posts to it) and every pending read and
    // conversion go before it.
    QObject m_context;
    std::function<void()> m_beep;
    PlayableSoundFiles m_files;
    std::unique_ptr<Loaded> m_loaded;
    std::unique_ptr<PulsePlayback> m_playback;
    bool m_saidSilent = false;
    int m_reads = 0;
    // Bumped by every start and stop: a sound that is ready only after a later one plays nothing.
    quint64 m_requests = 0;
    quint64 m_playbacks = 0;
};

// Records what it is asked to do ("play <path>", "stop", "beep"), for tests. A started file
// listed in `undecodableFiles` reports that it does not decode when the test says so.
class ScriptedSoundPlayer final : public SoundPlayer {
public:
    QStringList calls;
    QStringList undecodableFiles;

    bool play(const QString& filePath, Undecodable undecodable = {}) override;
    void stop() override { calls.append(QStringLiteral("stop")); }
    void beep() override { calls.append(QStringLiteral("beep")); }
    // Reports every undecodable file started since the last call, in order.
    void reportUndecodable();

private:
    QList<Undecodable> m_pending;
};
