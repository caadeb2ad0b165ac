// kestovan-media-probe: answers the program's questions about media files (length, clip shape,
// a still frame) on its standard input and output, one file at a time, until the program
// closes the socket or goes. See MediaProbeProtocol.h for the exchange.

#include "MediaProbe/MediaDecoderInterface.h"
#include "MediaProbe/MediaProbeProtocol.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace MediaProbeProtocol;

bool readAll(void* data, size_t size)
{
    return transferAll(data, size, [](char* bytes, size_t count) { return read(STDIN_FILENO, bytes, count); });
}

bool writeAll(const void* data, size_t size)
{
    return transferAll(const_cast<void*>(data), size, [](char* bytes, size_t count) { return write(STDOUT_FILENO, bytes, count); });
}

struct Probe {
    const KestovanMediaDecoder& decoder = *kestovanMediaDecoder();
    KestovanMediaFile* file = nullptr;
    bool broken = false; // the program went mid-exchange
    std::vector<unsigned char> pixels;

    void close()
    {
        if (file)
            decoder.close(file);
        file = nullptr;
    }

    bool open()
    {
        std::uint32_t length = 0;
        if (!readAll(&length, sizeof length) || length > maximumPathLength)
            return false;
        std::string path(length, '\0');
        if (!readAll(path.data(), length))
            return false;
        close();
        FileFacts facts {};
        file = decoder.open(path.c_str());
        if (file) {
            facts.opened = 1;
            facts.hasDuration = std::uint8_t(decoder.duration(file, &facts.duration));
            facts.hasAudio = std::uint8_t(decoder.hasAudioStream(file));
            KestovanVideoStream stream {};
            if (decoder.videoStream(file, &stream)) {
                facts.hasVideo = 1;
                facts.width = stream.width;
                facts.height = stream.height;
                facts.quarterTurns = stream.quarterTurns;
            }
        }
        return writeAll(&facts, sizeof facts);
    }

    // The decoder asks where to write once it knows the frame's stored size: the program
    // chooses the size.
    static unsigned char* buffer(void* context, int sourceWidth, int sourceHeight, int* width, int* height,
                                 int* bytesPerLine)
    {
        auto& probe = *static_cast<Probe*>(context);
        const FrameSize source { sourceWidth, sourceHeight };
        if (!writeAll(&source, sizeof source) || !readAll(&probe.wanted, sizeof probe.wanted)) {
            probe.broken = true;
            return nullptr;
        }
        probe.asked = true;
        const FrameSize wanted = probe.wanted;
        if (wanted.width <= 0 || wanted.height <= 0 || std::int64_t(wanted.width) * wanted.height > maximumFramePixels)
            return nullptr;
        probe.pixels.assign(size_t(wanted.width) * size_t(wanted.height) * 4, 0);
        *width = wanted.width;
        *height = wanted.height;
        *bytesPerLine = wanted.width * 4;
        return probe.pixels.data();
    }

    bool frame()
    {
        double atSeconds = 0;
        if (!readAll(&atSeconds, sizeof atSeconds))
            return false;
        asked = false;
        wanted = {};
        const bool written = file && decoder.decodeFrame(file, atSeconds, &Probe::buffer, this);
        if (broken)
            return false;
        bool sent = true;
        if (!asked) {
            // Never asked where to write: no clip, or nothing decoded.
            const FrameSize none {};
            sent = writeAll(&none, sizeof none);
        } else if (wanted.width > 0 && wanted.height > 0) {
            const std::uint8_t ok = written ? 1 : 0;
            sent = writeAll(&ok, 1) && (!written || writeAll(pixels.data(), pixels.size()));
        }
        pixels = {};
        return sent;
    }

    bool asked = false;  // the decoder asked where to write during this frame
    FrameSize wanted {}; // and the program answered this size
};

}

int main()
{
    // The program going shows as a failed write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    Greeting greeting {};
    std::copy(std::begin(magic), std::end(magic), greeting.magic);
    greeting.version = version;
    if (!writeAll(&greeting, sizeof greeting))
        return 1;
    Probe probe;
    for (;;) {
        char request = 0;
        if (!readAll(&request, 1))
            break; // the program closed the socket
        bool going = false;
        switch (request) {
        case Open:
            going = probe.open();
            break;
        case Frame:
            going = probe.frame();
            break;
        case Close:
            probe.close();
            going = true;
            break;
        default:
            break;
        }
        if (!going)
            break;
    }
    probe.close();
    return 0;
}
