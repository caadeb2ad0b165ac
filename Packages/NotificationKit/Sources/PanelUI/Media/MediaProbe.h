#pragma once

#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// What FFmpeg tells about a local media file: its length, the shape of its first video
// stream as displayed (rotation applied) and a still frame. Every step fails on its own:
// an audio-only file still has a length, a file without a length still gets a frame.
// FFmpeg lives in the media probe tool, a process of its own started on the first probe
// (MediaProbeTool); without it every file is one that cannot be read. Blocking; the async forms run on Qt's
// thread pool, never on the GUI thread.
namespace MediaProbe {

struct VideoFacts {
    std::optional<double> aspectRatio; // width / height as displayed; absent without a video stream
    std::optional<double> duration;    // seconds, only when finite and above 0
    QImage frame;                      // null when no frame could be made
};

// The file's length in seconds when it is finite and above 0.
std::optional<double> duration(const QString& path);
QFuture<std::optional<double>> durationAsync(const QString& path);

// Whether the file opens with an audio stream, and its length when that is known: what
// a sound file must offer to be imported.
struct AudioFacts {
    bool hasAudio = false;
    std::optional<double> duration;
};
AudioFacts audioFacts(const QString& path);

// The thumbnail time: half the clip for clips under a second, else 0.5 s.
double thumbnailTime(std::optional<double> duration);

// Shape, length and the frame at thumbnailTime(), scaled to fit `maxFrameSize` pixels.
VideoFacts videoFacts(const QString& path, QSize maxFrameSize);
QFuture<VideoFacts> videoFactsAsync(const QString& path, QSize maxFrameSize);

}
