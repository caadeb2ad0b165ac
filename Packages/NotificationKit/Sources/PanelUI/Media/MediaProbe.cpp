#include "PanelUI/Media/MediaProbe.h"

#include <QTransform>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace MediaProbe {

namespace {

struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;

struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

Format open(const QString& path)
{
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return nullptr;
    Format format(context);
    if (avformat_find_stream_info(context, nullptr) < 0)
        return nullptr;
    return format;
}

std::optional<double> lengthOf(const AVFormatContext& context)
{
    if (context.duration == AV_NOPTS_VALUE || context.duration <= 0)
        return std::nullopt;
    const double seconds = double(context.duration) / AV_TIME_BASE;
    return std::isfinite(seconds) && seconds > 0 ? std::optional(seconds) : std::nullopt;
}

// The clockwise quarter turns the stream's display matrix asks for (0 to 3).
int quarterTurns(const AVStream& stream)
{
    const uint8_t* matrix = av_stream_get_side_data(&stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix)
        return 0;
    const double degrees = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (!std::isfinite(degrees))
        return 0;
    // FFmpeg gives the counter-clockwise rotation that undoes the stored turn.
    const int turns = int(std::lround(-degrees / 90.0)) % 4;
    return turns < 0 ? turns + 4 : turns;
}

QImage decodeFrame(AVFormatContext& context, int streamIndex, double atSeconds, QSize maxSize)
{
    AVStream* stream = context.streams[streamIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return {};
    std::unique_ptr<AVCodecContext, CodecFreer> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0
        || avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return {};

    const int64_t target = int64_t(atSeconds / av_q2d(stream->time_base));
    av_seek_frame(&context, streamIndex, target, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(decoder.get());

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    std::unique_ptr<AVFrame, FrameFreer> chosen;
    auto takeFrames = [&]() {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            chosen.reset(av_frame_clone(frame.get()));
            const int64_t pts = frame->best_effort_timestamp;
            av_frame_unref(frame.get());
            if (pts == AV_NOPTS_VALUE || pts >= target)
                return true;
        }
        return false;
    };
    bool done = false;
    while (!done && av_read_frame(&context, packet.get()) >= 0) {
        if (packet->stream_index == streamIndex && avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            done = takeFrames();
        av_packet_unref(packet.get());
    }
    if (!done) {
        avcodec_send_packet(decoder.get(), nullptr); // drain what the decoder holds
        takeFrames();
    }
    if (!chosen || chosen->width <= 0 || chosen->height <= 0)
        return {};

    const QSize source(chosen->width, chosen->height);
    const QSize scaled = maxSize.isValid() && !maxSize.isEmpty() ? source.scaled(maxSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                                                                 : source;
    SwsContext* scaler = sws_getContext(source.width(), source.height(), AVPixelFormat(chosen->format), scaled.width(),
                                        scaled.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler)
        return {};
    QImage image(scaled, QImage::Format_RGB32);
    uint8_t* planes[4] = { image.bits(), nullptr, nullptr, nullptr };
    const int strides[4] = { int(image.bytesPerLine()), 0, 0, 0 };
    sws_scale(scaler, chosen->data, chosen->linesize, 0, source.height(), planes, strides);
    sws_freeContext(scaler);
    return image;
}

}

std::optional<double> duration(const QString& path)
{
    const Format format = open(path);
    return format ? lengthOf(*format) : std::nullopt;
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
    const Format format = open(path);
    if (!format)
        return facts;
    facts.duration = lengthOf(*format);
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return facts;
    const AVStream& stream = *format->streams[index];
    // Cover art in an audio file is a picture, not a clip.
    if (stream.disposition & AV_DISPOSITION_ATTACHED_PIC)
        return facts;
    const int turns = quarterTurns(stream);
    double width = stream.codecpar->width;
    const double height = stream.codecpar->height;
    const AVRational pixelAspect = stream.codecpar->sample_aspect_ratio;
    if (pixelAspect.num > 0 && pixelAspect.den > 0)
        width *= av_q2d(pixelAspect);
    if (width > 0 && height > 0)
        facts.aspectRatio = turns % 2 ? height / width : width / height;

    const QSize decodeLimit = turns % 2 ? maxFrameSize.transposed() : maxFrameSize;
    QImage frame = decodeFrame(*format, index, thumbnailTime(facts.duration), decodeLimit);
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
