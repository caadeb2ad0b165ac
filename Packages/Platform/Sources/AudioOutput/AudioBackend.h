#pragma once

#include <QList>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// An audio output of the sound server: `id` is the server's index of the output.
struct AudioSink {
    quint32 id = 0;
    QString name;      // the server's description of it
    int channels = 0;
    float volume = 0;  // mean over the channels, 1 = nominal
    friend bool operator==(const AudioSink&, const AudioSink&) = default;
};

// The machine's audio outputs, the default one and their volumes. While connected the
// backend mirrors them from the server's events; reads are answered from the mirror at once
// and never wait for the server. `onChange` runs on the backend's own thread after every
// change of the mirror (and once when the first full picture arrived).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void connect(std::function<void()> onChange) = 0;
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;

    virtual QList<AudioSink> sinks() const = 0; // outputs with at least one channel, in the server's order
    virtual std::optional<quint32> defaultSink() const = 0;
    virtual std::optional<float> volume(quint32 id) const = 0;
    virtual void setDefaultSink(quint32 id) = 0;
    virtual void setVolume(quint32 id, float volume) = 0; // 0...1

    // The sound server of this machine (PulseAudio, or PipeWire's PulseAudio service).
    static std::unique_ptr<AudioBackend> system();
};

// Outputs kept in memory for tests and scenes; changes are told at once on the caller's thread.
class ScriptedAudioBackend final : public AudioBackend {
public:
    void connect(std::function<void()> onChange) override;
    void disconnect() override;
    bool isConnected() const override;
    QList<AudioSink> sinks() const override;
    std::optional<quint32> defaultSink() const override;
    std::optional<float> volume(quint32 id) const override;
    void setDefaultSink(quint32 id) override;
    void setVolume(quint32 id, float volume) override;

    void setSinks(QList<AudioSink> sinks, std::optional<quint32> defaultSink);
    int connectCount() const { return m_connects; }
    QList<std::pair<quint32, float>> volumeWrites() const { return m_volumeWrites; }

private:
    void changed();

    mutable QMutex m_mutex;
    std::function<void()> m_onChange;
    QList<AudioSink> m_sinks;
    std::optional<quint32> m_default;
    int m_connects = 0;
    QList<std::pair<quint32, float>> m_volumeWrites;
};
