#include "AudioRecording/AudioRecorderBackend.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QFile>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

namespace {

class MediaAudioRecorder final : public AudioRecorderBackend {
public:
    explicit MediaAudioRecorder(QObject* parent) : AudioRecorderBackend(parent)
    {
        m_session.setRecorder(&m_recorder);
        connect(&m_recorder, &QMediaRecorder::errorOccurred, this, [this](QMediaRecorder::Error, const QString& description) {
            if (m_recording)
                emit encodeError(description.isEmpty() ? QStringLiteral("The recording could not be encoded.") : description);
        });
        connect(&m_recorder, &QMediaRecorder::recorderStateChanged, this, [this](QMediaRecorder::RecorderState state) {
            if (state != QMediaRecorder::StoppedState || !m_stopping)
                return;
            m_stopping = false;
            const QFileInfo file(m_path);
            emit finished(m_recorder.error() == QMediaRecorder::NoError && file.exists() && file.size() > 0);
        });
    }

    std::optional<QString> unavailableReason() const override
    {
        if (QMediaDevices::audioInputs().isEmpty())
            return QStringLiteral("No microphone found.");
        return std::nullopt;
    }

    std::optional<QString> create(const QString& path, const AudioRecorderSettings& settings) override
    {
        if (const auto reason = unavailableReason())
            return reason;
        QMediaFormat format(QMediaFormat::MPEG4);
        format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
        if (!format.isSupported(QMediaFormat::Encode))
            return QStringLiteral("This system cannot encode AAC audio into MPEG-4 files.");
        m_input = std::make_unique<QAudioInput>(QMediaDevices::defaultAudioInput());
        m_session.setAudioInput(m_input.get());
        m_recorder.setMediaFormat(format);
        m_recorder.setAudioSampleRate(settings.sampleRate);
        m_recorder.setAudioChannelCount(settings.channelCount);
        m_recorder.setAudioBitRate(settings.bitRate);
        m_recorder.setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
        m_recorder.setQuality(QMediaRecorder::NormalQuality);
        m_recorder.setOutputLocation(QUrl::fromLocalFile(path));
        m_path = path;
        return std::nullopt;
    }

    bool record() override
    {
        m_recorder.record();
        // Starting is asynchronous; what fails at once shows as an error or a stopped state.
        m_recording = m_recorder.error() == QMediaRecorder::NoError && m_recorder.recorderState() != QMediaRecorder::StoppedState;
        return m_recording;
    }

    void stop() override
    {
        if (!m_recording)
            return;
        m_recording = false;
        m_stopping = true;
        m_recorder.stop();
    }

private:
    QMediaCaptureSession m_session;
    QMediaRecorder m_recorder;
    std::unique_ptr<QAudioInput> m_input;
    QString m_path;
    bool m_recording = false;
    bool m_stopping = false;
};

}

std::unique_ptr<AudioRecorderBackend> makeMediaAudioRecorder(QObject* parent)
{
    return std::make_unique<MediaAudioRecorder>(parent);
}

std::optional<QString> ScriptedAudioRecorder::create(const QString& newPath, const AudioRecorderSettings& newSettings)
{
    ++createCount;
    if (createFailure)
        return createFailure;
    path = newPath;
    settings = newSettings;
    return std::nullopt;
}

bool ScriptedAudioRecorder::record()
{
    isRecording = recordStarts;
    return recordStarts;
}

void ScriptedAudioRecorder::stop()
{
    if (!isRecording)
        return;
    isRecording = false;
    isStopping = true;
    if (!holdsStop)
        completeStop();
}

void ScriptedAudioRecorder::completeStop(bool successfully)
{
    if (!isStopping)
        return;
    isStopping = false;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("recorded audio");
    emit finished(successfully);
}
