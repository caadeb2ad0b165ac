#include "PanelUI/Media/MediaProbe.h"

#include "MediaDecoder/MediaDecoderInterface.h"
#include "PanelUI/Media/MediaDecoderModule.h"

#include <QTransform>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace MediaProbe {

namespace {

// An open file of the decoder module, closed when it goes; it holds the module meanwhile.
// Null when the module is missing (then every file is one that cannot be read) or the file
// cannot be read.
class File {
public:
    explicit File(const QString& path)
        : m_decoder(m_lease.decoder())
        , m_file(m_decoder ? m_decoder->open(path.toUtf8().constData()) : nullptr)
    {
    }
    ~File()
    {
        if (m_file)
            m_decoder->close(m_file);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    explicit operator bool() const { return m_file != nullptr; }

    std::optional<double> duration() const
    {
        double seconds = 0;
        return m_decoder->duration(m_file, &seconds) ? std::optional(seconds) : std::nullopt;
    }

    bool hasAudioStream() const { return m_decoder->hasAudioStream(m_file) != 0; }

    std::optional<KestovanVideoStream> videoStream() const
    {
        KestovanVideoStream stream {};
        return m_decoder->videoStream(m_file, &stream) ? std::optional(stream) : std::nullopt;
    }

    // The frame at `atSeconds` as stored, scaled to fit `maxSize` (any size when it is empty).
    QImage frame(double atSeconds, QSize maxSize)
    {
        struct Target {
            QSize maxSize;
            QImage image;
        } target { maxSize, {} };
        const KestovanFrameBuffer buffer = [](void* context, int sourceWidth, int sourceHeight, int* width, int* height,
                                              int* bytesPerLine) -> unsigned char* {
            auto& target = *static_cast<Target*>(context);
            const QSize source(sourceWidth, sourceHeight);
            const QSize scaled = target.maxSize.isValid() && !target.maxSize.isEmpty()
                ? source.scaled(target.maxSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                : source;
            target.image = QImage(scaled, QImage::Format_RGB32);
            if (target.image.isNull())
                return nullptr;
            *width = scaled.width();
            *height = scaled.height();
            *bytesPerLine = int(target.image.bytesPerLine());
            return target.image.bits();
        };
        return m_decoder->decodeFrame(m_file, atSeconds, buffer, &target) ? target.image : QImage();
    }

private:
    // First, so the module stays loaded until the file is closed.
    MediaDecoderModule::Lease m_lease;
    const KestovanMediaDecoder* m_decoder;
    KestovanMediaFile* m_file;
};

}

std::optional<double> duration(const QString& path)
{
    const File file(path);
    return file ? file.duration() : std::nullopt;
}

AudioFacts audioFacts(const QString& path)
{
    const File file(path);
    if (!file || !file.hasAudioStream())
        return {};
    return {true, file.duration()};
}

QFuture<std::optional<double>> durationAsync(const QString& path)
{
    return QtConcurrent::run([path] { return duration(path); });
}

double thumbnailTime(std::optional<double> duration)
{
    return duration ? std::min(*duration / 2, 0.5) : 0.5;
}

VideoFacts videoFacts(const QString& path, QSize maxFrameSize)
{
    VideoFacts facts;
    File file(path);
    if (!file)
        return facts;
    facts.duration = file.duration();
    const std::optional<KestovanVideoStream> stream = file.videoStream();
    if (!stream)
        return facts;
    const int turns = stream->quarterTurns;
    if (stream->width > 0 && stream->height > 0)
        facts.aspectRatio = turns % 2 ? stream->height / stream->width : stream->width / stream->height;

    const QSize decodeLimit = turns % 2 ? maxFrameSize.transposed() : maxFrameSize;
    QImage frame = file.frame(thumbnailTime(facts.duration), decodeLimit);
    if (!frame.isNull() && turns)
        frame = frame.transformed(QTransform().rotate(90.0 * turns));
    facts.frame = frame;
    return facts;
}

QFuture<VideoFacts> videoFactsAsync(const QString& path, QSize maxFrameSize)
{
    return QtConcurrent::run([path, maxFrameSize] { return videoFacts(path, maxFrameSize); });
}

}
