#pragma once

#include "Sound/DecodedSound.h"

#include <QObject>

#include <functional>
#include <memory>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// One sound played into the sound server through libpulse. The connection, its loop thread
// and the stream exist only from start() until the object goes: nothing stays connected
// between sounds. Made, started and destroyed on one thread (the context's).
class PulsePlayback {
public:
    enum class Ending {
        played,   // the server has played the last sample
        noOutput, // no sound server, or one without an output
        failed,
    };
    // `ended` runs once on `context`'s thread when the sound has played or could not play,
    // never after the object is gone. `context` outlives the object.
    PulsePlayback(std::shared_ptr<const DecodedSound> sound, QObject* context, std::function<void(Ending, const QString& reason)> ended);
    // Stops the sound where it is and disconnects.
    ~PulsePlayback();
    PulsePlayback(const PulsePlayback&) = delete;
    PulsePlayback& operator=(const PulsePlayback&) = delete;

    // Connects and starts streaming; false (and `ended` is not called) when libpulse could not
    // even start its loop.
    bool start();

private:
    // Everything below runs on the loop's thread, with its lock held.
    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void streamWritable(pa_stream* stream, size_t bytes, void* self);
    static void streamDrained(pa_stream* stream, int success, void* self);
    void openStream();
    void end(Ending ending, int error);

    struct Shared;
    std::shared_ptr<const DecodedSound> m_sound;
    std::shared_ptr<Shared> m_shared; // what the hand-back to the context thread may read
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    qsizetype m_written = 0;
    bool m_ended = false;
};
