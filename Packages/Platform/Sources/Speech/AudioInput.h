#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Where dictation's audio comes from: the microphone, or a recorded file in tests. Delivers
// 16-bit mono PCM at 16 kHz in buffers of `bufferFrames` frames, possibly on another thread.
class AudioInput {
public:
    static constexpr int sampleRate = 16000;
    static constexpr int bufferFrames = 1024;

    using Tap = std::function<void(const QByteArray& samples)>;
    using Ended = std::function<void()>;

    virtual ~AudioInput() = default;
    // Channels of the input; 0 when there is no input device.
    virtual int channelCount() const = 0;
    // Starts delivering to `tap`; `ended` runs once when the source runs out (a microphone
    // never does). The reason when it cannot start.
    virtual std::optional<QString> start(Tap tap, Ended ended) = 0;
    // Stops delivering; no call of `tap` follows.
    virtual void stop() = 0;
};

// The default microphone through Qt Multimedia.
std::unique_ptr<AudioInput> makeMicrophoneInput();
// A WAV file of 16-bit mono PCM at 16 kHz, delivered buffer by buffer from a thread of its
// own, as a microphone would.
std::unique_ptr<AudioInput> makeWaveFileInput(const QString& path);
