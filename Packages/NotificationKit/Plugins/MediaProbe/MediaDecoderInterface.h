#pragma once

// The media probe tool's decoder as a table of functions: nothing of FFmpeg crosses it, so
// the tool's exchange with the program (main.cpp) stays apart from the FFmpeg code.

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KestovanMediaFile KestovanMediaFile;

// The first video stream that is a clip (cover art of an audio file is not).
typedef struct KestovanVideoStream {
    double width;     // as stored, with the pixel aspect applied; 0 when unknown
    double height;    // as stored; 0 when unknown
    int quarterTurns; // clockwise quarter turns that display it upright (0 to 3)
} KestovanVideoStream;

// Asked once the frame's stored size is known: sets the size to scale it to and returns
// where to write it (32-bit 0xffRRGGBB pixels in native byte order, lines `bytesPerLine`
// apart), or null to give up.
typedef unsigned char* (*KestovanFrameBuffer)(void* context, int sourceWidth, int sourceHeight, int* width, int* height,
                                              int* bytesPerLine);

typedef struct KestovanMediaDecoder {
    // Opens and reads the stream facts of a file (UTF-8 path); null when it cannot be read.
    KestovanMediaFile* (*open)(const char* path);
    void (*close)(KestovanMediaFile* file);
    // 1 with the length in seconds when it is finite and above 0, else 0.
    int (*duration)(const KestovanMediaFile* file, double* seconds);
    // 1 with the clip's stream, 0 when the file has none.
    int (*videoStream)(const KestovanMediaFile* file, KestovanVideoStream* stream);
    // Decodes the clip's frame at (or just after) `atSeconds` as stored (not turned) and
    // writes it scaled into the buffer `buffer` gives; 1 when a frame was written.
    int (*decodeFrame)(KestovanMediaFile* file, double atSeconds, KestovanFrameBuffer buffer, void* context);
    // 1 when the file holds an audio stream (a picture or a silent clip has none), else 0.
    int (*hasAudioStream)(const KestovanMediaFile* file);
} KestovanMediaDecoder;

const KestovanMediaDecoder* kestovanMediaDecoder(void);

#ifdef __cplusplus
}
#endif
