#include "PanelUI/Media/MediaProbe.h"

#include "PanelUI/Media/MediaProbeTool.h"

#include <QTransform>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace MediaProbe {

namespace {

// A file the media probe tool has open, closed when it goes; the tool answers this probe
// alone meanwhile. Null when the tool is missing (then every file is one that cannot be
// read) or the file cannot be read.
class File {
public:
    explicit File(const QString& path)
        : m_facts(m_tool.open(path))
    {
    }

    explicit operator bool() const { return m_facts.has_value(); }

    std::optional<double> duration() const { return m_facts->duration; }
    bool hasAudioStream() const { return m_facts->hasAudio; }

    struct VideoStream {
        double width;
        double height;
        int quarterTurns;
    };
    std::optional<VideoStream> videoStream() const
    {
        if (!m_facts->hasVideo)
            return std::nullopt;
        return VideoStream { m_facts->width, m_facts->height, m_facts->quarterTurns };
    }

    // The frame at `atSeconds` as stored, scaled to fit `maxSize` (any size when it is empty).
    QImage frame(double atSeconds, QSize maxSize) { return m_tool.frame(atSeconds, maxSize); }

private:
    // First, so the tool answers until the file is closed.
    MediaProbeTool::Session m_tool;
    std::optional<MediaProbeTool::FileFacts> m_facts;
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
    const std::optional<File::VideoStream> stream = file.videoStream();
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
