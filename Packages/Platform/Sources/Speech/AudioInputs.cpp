#include "Speech/AudioInput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>

#include <atomic>
#include <thread>

namespace {

constexpr qsizetype bufferBytes = AudioInput::bufferFrames * 2;

// Cuts what the audio source writes into buffers of 1024 frames for the tap.
class TapDevice final : public QIODevice {
public:
    explicit TapDevice(AudioInput::Tap tap) : m_tap(std::move(tap)) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        m_pending.append(data, length);
        while (m_pending.size() >= bufferBytes) {
            m_tap(m_pending.left(bufferBytes));
            m_pending.remove(0, bufferBytes);
        }
        return length;
    }

private:
    AudioInput::Tap m_tap;
    QByteArray m_pending;
};

class MicrophoneInput final : public AudioInput {
public:
    ~MicrophoneInput() override { stop(); }

    int channelCount() const override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        return device.isNull() ? 0 : 1;
    }

    std::optional<QString> start(Tap tap, Ended) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            return QStringLiteral("No microphone found.");
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        m_device = std::make_unique<TapDevice>(std::move(tap));
        m_device->open(QIODevice::WriteOnly);
        m_source = std::make_unique<QAudioSource>(device, format);
        m_source->start(m_device.get());
        if (m_source->error() != QAudio::NoError) {
            stop();
            return QStringLiteral("The microphone could not be started.");
        }
        return std::nullopt;
    }

    void stop() override
    {
        if (m_source)
            m_source->stop();
        m_source.reset();
        m_device.reset();
    }

private:
    std::unique_ptr<TapDevice> m_device;
    std::unique_ptr<QAudioSource> m_source;
};

// The samples of a canonical 16 kHz mono 16-bit WAV file, or nothing.
std::optional<QByteArray> waveSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    bool formatOK = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (body + qsizetype(length) > bytes.size())
            return std::nullopt;
        if (id == "fmt " && length >= 16) {
            const char* f = bytes.constData() + body;
            formatOK = qFromLittleEndian<quint16>(f) == 1 && qFromLittleEndian<quint16>(f + 2) == 1
                && qFromLittleEndian<quint32>(f + 4) == quint32(AudioInput::sampleRate) && qFromLittleEndian<quint16>(f + 14) == 16;
        } else if (id == "data") {
            if (!formatOK)
                return std::nullopt;
            return bytes.mid(body, length);
        }
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

class WaveFileInput final : public AudioInput {
public:
    explicit WaveFileInput(QString path) : m_path(std::move(path)) {}
    ~WaveFileInput() override { stop(); }

    int channelCount() const override { return waveSamples(m_path) ? 1 : 0; }

    std::optional<QString> start(Tap tap, Ended ended) override
    {
        auto samples = waveSamples(m_path);
        if (!samples)
            return QStringLiteral("The audio file could not be read.");
        m_stopped = false;
        m_thread = std::thread([this, samples = std::move(*samples), tap = std::move(tap), ended = std::move(ended)] {
            for (qsizetype at = 0; at < samples.size() && !m_stopped; at += bufferBytes)
                tap(samples.mid(at, bufferBytes));
            if (!m_stopped)
                ended();
        });
        return std::nullopt;
    }

    void stop() override
    {
        m_stopped = true;
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }

private:
    QString m_path;
    std::atomic<bool> m_stopped {false};
    std::thread m_thread;
};

}

std::unique_ptr<AudioInput> makeMicrophoneInput()
{
    return std::make_unique<MicrophoneInput>();
}

std::unique_ptr<AudioInput> makeWaveFileInput(const QString& path)
{
    return std::make_unique<WaveFileInput>(path);
}
