// The media probe tool's decoder: a file's length, its clip's stored shape and turn, and a frame,
// through the FFmpeg libraries.

#include "MediaProbe/MediaDecoderInterface.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libswscale/swscale.h>
}

// Opens a media file through FFmpeg, reports its length, clip shape and audio, and decodes single
// frames into a buffer the caller supplies. openFile builds the handle that the other functions
// take, and closeFile ends it. The facts are read from the format context filled at opening,
// whereas decodeFrameOf moves that context's read position, so one handle must not serve two
// decodes at once. Callers reach the functions through the constant table that
// kestovanMediaDecoder returns.
struct KestovanMediaFile {
    AVFormatContext* format = nullptr;
    int videoIndex = -1; // the clip's stream, -1 without one
    int descriptor = -1; // the checked file, which the decoder reads through /proc

    // Also runs when openFile gives up halfway: closing a null format does nothing, and a
    // descriptor of -1 is skipped.
    ~KestovanMediaFile()
    {
        avformat_close_input(&format);
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

namespace {

// FFmpeg's free functions for contexts, frames and packets take the address of a pointer and null
// it; here that is only the deleter's own copy.
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFreer {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

int clipStream(AVFormatContext* format)
{
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return -1;
    // Cover art in an audio file is a picture, not a clip.
    return format->streams[index]->disposition & AV_DISPOSITION_ATTACHED_PIC ? -1 : index;
}

// The path comes from a record: only a regular file is read. The open never blocks (a pipe
// would wait for a writer for good), the check is made on what was opened, and the decoder
// then reads that very file through its descriptor, as a plain file: never a path again, nor
// a name FFmpeg would take for a protocol ("concat:", "http:").
int openRegularFile(const char* path)
{
    struct stat status {};
    // Checked before opening too, because merely opening a device can have effects.
    if (!path || ::stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    const int descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    // The path may have come to name something else since the first check, so the descriptor
    // itself is asked.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

KestovanMediaFile* openFile(const char* path)
{
    auto file = std::make_unique<KestovanMediaFile>();
    file->descriptor = openRegularFile(path);
    if (file->descriptor < 0)
        return nullptr;
    char opened[64];
    std::snprintf(opened, sizeof opened, "file:/proc/self/fd/%d", file->descriptor);
    AVDictionary* options = nullptr;
    // Some formats refer to further resources; this limits what FFmpeg opens for them to the file
    // protocol.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int result = avformat_open_input(&file->format, opened, nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&options);
    if (result < 0)
        return nullptr;
    // Headers may lack sizes or lengths; this reads some packets to fill them in.
    if (avformat_find_stream_info(file->format, nullptr) < 0)
        return nullptr;
    file->videoIndex = clipStream(file->format);
    // Ownership passes to the caller, who must hand the file to closeFile.
    return file.release();
}

void closeFile(KestovanMediaFile* file)
{
    delete file;
}

int durationOf(const KestovanMediaFile* file, double* seconds)
{
    const int64_t length = file->format->duration;
    if (length == AV_NOPTS_VALUE || length <= 0)
        return 0;
    // FFmpeg counts this length in microseconds: 12,500,000 becomes 12.5 seconds.
    const double value = double(length) / AV_TIME_BASE;
    if (!std::isfinite(value) || value <= 0)
        return 0;
    *seconds = value;
    return 1;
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
    // The remainder keeps its sign: a reported 90 degrees gives -1, which becomes 3, while -90
    // gives 1.
    return turns < 0 ? turns + 4 : turns;
}

int videoStreamOf(const KestovanMediaFile* file, KestovanVideoStream* out)
{
    if (file->videoIndex < 0)
        return 0;
    const AVStream& stream = *file->format->streams[file->videoIndex];
    double width = stream.codecpar->width;
    const AVRational pixelAspect = stream.codecpar->sample_aspect_ratio;
    // An unknown aspect has a zero numerator and leaves the width alone. With 16:15 pixels, a
    // stored width of 720 becomes 768.
    if (pixelAspect.num > 0 && pixelAspect.den > 0)
        width *= av_q2d(pixelAspect);
    out->width = width > 0 ? width : 0;
    out->height = stream.codecpar->height > 0 ? stream.codecpar->height : 0;
    out->quarterTurns = quarterTurns(stream);
    return 1;
}

// Each call opens its own decoder and seeks afresh, so earlier calls leave no decoder state
// behind.
int decodeFrameOf(KestovanMediaFile* file, double atSeconds, KestovanFrameBuffer buffer, void* context)
{
    if (file->videoIndex < 0 || !buffer)
        return 0;
    AVFormatContext* format = file->format;
    const int streamIndex = file->videoIndex;
    AVStream* stream = format->streams[streamIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return 0;
    std::unique_ptr<AVCodecContext, CodecFreer> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0
        || avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return 0;

    // In the stream's own ticks: 2.5 seconds at a time base of 1/90000 is 225000.
    const int64_t target = int64_t(atSeconds / av_q2d(stream->time_base));
    // Backward, to land on a key frame before the target; the frames after it need it to be
    // decoded.
    av_seek_frame(format, streamIndex, target, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(decoder.get());

    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    std::unique_ptr<AVFrame, FrameFreer> chosen;
    if (!packet || !frame)
        return 0;
    // Keeps the newest frame and reports whether the target is reached. For target 225000, a frame
    // at 222000 is kept but the search goes on, and one at 225000 ends it. A frame without a
    // timestamp is accepted at once.
    auto takeFrames = [&]() {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            // The clone holds its own reference to the pixels, so they outlive the unref below.
            chosen.reset(av_frame_clone(frame.get()));
            const int64_t pts = frame->best_effort_timestamp;
            av_frame_unref(frame.get());
            if (pts == AV_NOPTS_VALUE || pts >= target)
                return true;
        }
        return false;
    };
    bool done = false;
    while (!done && av_read_frame(format, packet.get()) >= 0) {
        if (packet->stream_index == streamIndex && avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            done = takeFrames();
        // Every packet read holds a reference, including those of other streams.
        av_packet_unref(packet.get());
    }
    if (!done) {
        avcodec_send_packet(decoder.get(), nullptr); // drain what the decoder holds
        // The result is not needed: if the clip ends before the target, its last decoded frame
        // stays chosen.
        takeFrames();
    }
    if (!chosen || chosen->width <= 0 || chosen->height <= 0)
        return 0;

    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    unsigned char* pixels = buffer(context, chosen->width, chosen->height, &width, &height, &bytesPerLine);
    // Four bytes a pixel: a width of 320 needs lines at least 1280 bytes apart.
    if (!pixels || width <= 0 || height <= 0 || bytesPerLine < 4 * width)
        return 0;
    std::unique_ptr<SwsContext, ScalerFreer> scaler(sws_getContext(chosen->width, chosen->height, AVPixelFormat(chosen->format),
                                                                   width, height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                                                                   nullptr, nullptr));
    if (!scaler)
        return 0;
    uint8_t* planes[4] = { pixels, nullptr, nullptr, nullptr };
    const int strides[4] = { bytesPerLine, 0, 0, 0 };
    // The scaler returns the number of lines written, so a partial picture counts as failure.
    return sws_scale(scaler.get(), chosen->data, chosen->linesize, 0, chosen->height, planes, strides) == height ? 1 : 0;
}

int hasAudioStreamOf(const KestovanMediaFile* file)
{
    // No decoder is asked for, so an audio stream counts even if FFmpeg cannot decode it.
    return av_find_best_stream(file->format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0) >= 0 ? 1 : 0;
}

// Filled by position, so the order must follow the fields of KestovanMediaDecoder.
const KestovanMediaDecoder table {
    openFile, closeFile, durationOf, videoStreamOf, decodeFrameOf, hasAudioStreamOf,
};

}

const KestovanMediaDecoder* kestovanMediaDecoder(void)
{
    return &table;
}
