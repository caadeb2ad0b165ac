#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// How a voice message is encoded: AAC in an MPEG-4 file, medium quality.
struct AudioRecorderSettings {
    int sampleRate = 24000; // Hz
    int channelCount = 1;
    int bitRate = 32000;    // bit/s
    friend bool operator==(const AudioRecorderSettings&, const AudioRecorderSettings&) = default;
};

// Records the microphone into a file. One recording at a time: `create` prepares the next,
// `record` starts it, `stop` asks it to end; `finished` follows every `stop` of a running
// recording, once the file is written (possibly later, possibly from within `stop`), and says
// whether it came out whole; `encodeError` reports a failure while recording. Lives on the GUI
// thread.
class AudioRecorderBackend : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Why nothing can be recorded on this machine (no microphone), or nothing.
    virtual std::optional<QString> unavailableReason() const = 0;
    // Prepares a recording into `path`; the reason when that is impossible.
    virtual std::optional<QString> create(const QString& path, const AudioRecorderSettings& settings) = 0;
    // Whether the prepared recording started.
    virtual bool record() = 0;
    virtual void stop() = 0;

signals:
    void finished(bool successfully);
    void encodeError(const QString& description);
};

// The microphone through Qt Multimedia (GStreamer on Linux).
std::unique_ptr<AudioRecorderBackend> makeMediaAudioRecorder(QObject* parent = nullptr);

// A recorder for tests and the sample run: writes a small placeholder file on `stop` and
// answers as scripted. With `holdsStop`, the file is written and `finished` emitted only by
// `completeStop()`, as a real encoder ends after the stop request.
class ScriptedAudioRecorder final : public AudioRecorderBackend {
    Q_OBJECT

public:
    using AudioRecorderBackend::AudioRecorderBackend;

    std::optional<QString> unavailable;      // what `unavailableReason` says
    std::optional<QString> createFailure;    // what `create` answers
    bool recordStarts = true;
    bool holdsStop = false;
    bool isRecording = false;
    bool isStopping = false;
    QString path;
    AudioRecorderSettings settings;
    int createCount = 0;

    std::optional<QString> unavailableReason() const override { return unavailable; }
    std::optional<QString> create(const QString& path, const AudioRecorderSettings& settings) override;
    bool record() override;
    void stop() override;
    // Ends a held stop: writes the file and reports it finished.
    void completeStop(bool successfully = true);
};
