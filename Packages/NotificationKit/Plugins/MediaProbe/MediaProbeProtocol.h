#pragma once

// What the program and kestovan-media-probe say to each other over the socket that is the
// tool's standard input and output. Fixed-size records in the machine's own byte order:
// both ends run on one machine. The tool ends when the socket closes.
//
// The tool greets first with `Greeting`. Then, any number of times:
// - Open: the byte 'O', the path's length (uint32) and its UTF-8 bytes. The tool closes the
//   file it had open and answers `FileFacts`.
// - Frame: the byte 'F' and the time in seconds (double), for the open file. The tool answers
//   the frame's stored size as a `FrameSize` (0 x 0: no frame); the program answers the size
//   it wants (0 x 0: none); for a size it wants, the tool sends one byte, 1 followed by its
//   width x height 32-bit 0xffRRGGBB pixels row after row, or 0 when decoding failed.
// - Close: the byte 'C'; closes the open file, no answer.

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace MediaProbeProtocol {

// Raised whenever a record or an exchange changes; the program refuses any other number.
constexpr std::uint32_t version = 1;
constexpr char magic[8] = { 'K', 'M', 'P', 'R', 'O', 'B', 'E', '\n' };

struct Greeting {
    char magic[8];
    std::uint32_t version;
};

enum Request : char { Open = 'O', Frame = 'F', Close = 'C' };

struct FileFacts {
    std::uint8_t opened;      // 0: the file cannot be read, the rest means nothing
    std::uint8_t hasDuration; // `duration` is finite and above 0
    std::uint8_t hasAudio;
    std::uint8_t hasVideo;    // a clip's stream: `width`, `height` and `quarterTurns` below
    std::int32_t quarterTurns;
    double duration;          // seconds
    double width;             // as stored, pixel aspect applied; 0 when unknown
    double height;
};

struct FrameSize {
    std::int32_t width;
    std::int32_t height;
};

// Moves `size` bytes by repeated `step(bytes, count)` calls, a read or a write of up to
// `count` bytes that returns how many it moved, 0 at the end of the stream or -1 with errno
// set; an interrupted step is tried again. False unless every byte moved.
template <typename Step>
bool transferAll(void* data, std::size_t size, Step step)
{
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t count = step(bytes, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes += count;
        size -= std::size_t(count);
    }
    return true;
}

// Paths longer than this are refused by both ends.
constexpr std::uint32_t maximumPathLength = 16384;
// A frame larger than this many pixels is never asked for.
constexpr std::int64_t maximumFramePixels = 16384LL * 16384;

}
