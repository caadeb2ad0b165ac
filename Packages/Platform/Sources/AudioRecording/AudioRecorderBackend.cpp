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
    using AudioRecorderBackend::AudioRecorderBackend;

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
        Media& media = this->media();
        media.input = std::make_unique<QAudioInput>(QMediaDevices::defaultAudioInput());
        media.session.setAudioInput(media.input.get());
        media.recorder.setMediaFormat(format);
        media.recorder.setAudioSampleRate(settings.sampleRate);
        media.recorder.setAudioChannelCount(settings.channelCount);
        media.recorder.setAudioBitRate(settings.bitRate);
        media.recorder.setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
        media.recorder.setQuality(QMediaRecorder::NormalQuality);
        media.recorder.setOutputLocation(QUrl::fromLocalFile(path));
        m_path = path;
        return std::nullopt;
    }

    bool record() override
    {
        QMediaRecorder& recorder = media().recorder;
        recorder.record();
        // Starting is asynchronous; what fails at once shows as an error or a stopped state.
        m_recording = recorder.error() == QMediaRecorder::NoError && recorder.recorderState() != QMediaRecorder::StoppedState;
        return m_recording;
    }

    void stop() override
    {
        if (!m_recording)
            return;
        m_recording = false;
        m_stopping = true;
        media().recorder.stop();
    }

private:
    struct Media {
        QMediaCaptureSession session;
        QMediaRecorder recorder;
        std::unique_ptr<QAudioInput> input;
    };

    // Made for the first recording: a recorder starts the media framework (GStreamer, its
    // plugins and threads), which a composer that only shows should not load.
    Media& media()
    {
        if (m_media)
            return *m_media;
        m_media = std::make_unique<Media>();
        QMediaRecorder& recorder = m_media->recorder;
        m_media->session.setRecorder(&recorder);
        connect(&recorder, &QMediaRecorder::errorOccurred, this, [this](QMediaRecorder::Error, const QString& description) {
            if (m_recording)
                emit encodeError(description.isEmpty() ? QStringLiteral("The recording could not be encoded.") : description);
        });
        connect(&recorder, &QMediaRecorder::recorderStateChanged, this, [this](QMediaRecorder::RecorderState state) {
            if (state != QMediaRecorder::StoppedState || !m_stopping)
                return;
            m_stopping = false;
            const QFileInfo file(m_path);
            emit finished(m_media->recorder.error() == QMediaRecorder::NoError && file.exists() && file.size() > 0);
        });
        return *m_media;
    }

    std::unique_ptr<Media> m_media;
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
