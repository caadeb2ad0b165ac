#pragma once

// The boundary between the program and the media decoder module, a library loaded at run
// time on the first probe so that FFmpeg and everything it pulls in is mapped only once a
// video or a voice message is shown. Plain C: the module's one exported function returns
// a table of functions; nothing of FFmpeg or Qt crosses.

#ifdef __cplusplus
extern "C" {
#endif

// Raised whenever a field of the table changes; the program refuses any other number.
#define KESTOVAN_MEDIA_DECODER_VERSION 2
// The exported function: const KestovanMediaDecoder* kestovanMediaDecoder(void).
#define KESTOVAN_MEDIA_DECODER_ENTRY "kestovanMediaDecoder"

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
    int version; // KESTOVAN_MEDIA_DECODER_VERSION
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

typedef const KestovanMediaDecoder* (*KestovanMediaDecoderEntry)(void);

#ifdef __cplusplus
}
#endif
