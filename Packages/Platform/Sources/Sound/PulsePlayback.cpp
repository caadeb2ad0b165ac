/*
 * Plays one decoded sound through a PulseAudio server and reports once, on the thread of a given
 * context object, how it ended. start connects to the server and runs a threaded main loop; from
 * then on the callbacks drive the work: a ready connection opens the stream, the stream asks for
 * samples until all are written, and the drain that follows tells when they have been played.
 * Failures on the way lead to end, which lets only the first ending through. The callbacks run on
 * the loop's thread, so the destructor takes the loop's lock before it touches what they use.
 */
#include "Sound/PulsePlayback.h"

#include <pulse/pulseaudio.h>

#include <QMetaObject>

#include <algorithm>
#include <atomic>

// The hand-back of the ending: it may reach the context's thread after the playback is gone,
// which the flag tells.
struct PulsePlayback::Shared {
    QObject* context = nullptr; // outlives the playback, whose loop is stopped before it goes
    std::function<void(Ending, const QString&)> ended;
    // Set by the destructor and read by the queued call, which may run on different threads.
    std::atomic<bool> isGone = false;
};

namespace {

// The little-endian formats are named outright, not the machine's native ones, because the samples
// keep the byte order of the WAV file.
pa_sample_format_t sampleFormat(DecodedSound::Encoding encoding)
{
    switch (encoding) {
    case DecodedSound::Encoding::unsigned8:
        return PA_SAMPLE_U8;
    case DecodedSound::Encoding::signed16:
        return PA_SAMPLE_S16LE;
    case DecodedSound::Encoding::signed24:
        return PA_SAMPLE_S24LE;
    case DecodedSound::Encoding::signed32:
        return PA_SAMPLE_S32LE;
    case DecodedSound::Encoding::float32:
        return PA_SAMPLE_FLOAT32LE;
    }
    // Reached only by a value outside the enumeration; openStream then finds the sample
    // specification invalid.
    return PA_SAMPLE_INVALID;
}

}

PulsePlayback::PulsePlayback(std::shared_ptr<const DecodedSound> sound, QObject* context,
                             std::function<void(Ending, const QString&)> ended)
    : m_sound(std::move(sound)), m_shared(std::make_shared<Shared>())
{
    m_shared->context = context;
    m_shared->ended = std::move(ended);
}

PulsePlayback::~PulsePlayback()
{
    // Set first, so that an ending already queued for the context is dropped when its turn comes.
    m_shared->isGone = true;
    if (!m_loop)
        return;
    // Holding the lock keeps the loop's thread out of the callbacks while the stream and the
    // connection are taken down.
    pa_threaded_mainloop_lock(m_loop);
    if (m_stream) {
        // The callbacks are removed before disconnecting, since a disconnect changes the state and
        // would call back into this object while it is being destroyed.
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    // The lock must be released before the loop is stopped: stopping waits for the loop's thread,
    // which needs the lock to finish.
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

// Can be called once: a loop left from an earlier call, even a failed one, makes it return false.
// The false returns here do not go through end, so the caller has to act on the result itself.
bool PulsePlayback::start()
{
    if (m_loop || !m_sound)
        return false;
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop)
        return false;
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Kestovan");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "com.kestovan.app");
    m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), "Kestovan", properties);
    pa_proplist_free(properties);
    if (!m_context)
        return false;
    // Set before connecting so that no change of state is missed. No lock is needed up to here, as
    // the loop's thread does not exist yet.
    pa_context_set_state_callback(m_context, &PulsePlayback::contextChanged, this);
    // Never starts a sound server of its own: without one the sound is silence.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        // Still counts as started, because this ending reaches the caller through ended like a
        // later one.
        end(Ending::noOutput, pa_context_errno(m_context)); // the loop is not running yet
        return true;
    }
    // The thread starts last, when the connection and its callback are in place.
    return pa_threaded_mainloop_start(m_loop) >= 0;
}

void PulsePlayback::contextChanged(pa_context* context, void* userdata)
{
    auto* self = static_cast<PulsePlayback*>(userdata);
    // The states on the way to a connection need no action. A connection lost during playback also
    // arrives here as failed.
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        self->openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        self->end(Ending::noOutput, pa_context_errno(context));
        break;
    default:
        break;
    }
}

void PulsePlayback::openStream()
{
    const pa_sample_spec spec { sampleFormat(m_sound->encoding), uint32_t(m_sound->sampleRate), uint8_t(m_sound->channels) };
    // The count is checked as an int because the specification holds it in 8 bits: 257 channels
    // would become 1 there and pass as valid.
    if (m_sound->channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&spec)) {
        end(Ending::failed, PA_ERR_NOTSUPPORTED);
        return;
    }
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
    m_stream = pa_stream_new_with_proplist(m_context, "Notification sound", &spec, nullptr, properties);
    pa_proplist_free(properties);
    if (!m_stream) {
        end(Ending::failed, pa_context_errno(m_context));
        return;
    }
    // Both callbacks are in place before the stream connects, so the first request for samples
    // finds its handler.
    pa_stream_set_state_callback(m_stream, &PulsePlayback::streamChanged, this);
    pa_stream_set_write_callback(m_stream, &PulsePlayback::streamWritable, this);
    // The null device leaves the choice of output to the server, and the null attributes leave it
    // the buffer sizes.
    if (pa_stream_connect_playback(m_stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        end(Ending::failed, pa_context_errno(m_context));
}

void PulsePlayback::streamChanged(pa_stream* stream, void* userdata)
{
    auto* self = static_cast<PulsePlayback*>(userdata);
    // Other states are passed over; a sound that plays to its end is reported by streamDrained.
    if (pa_stream_get_state(stream) == PA_STREAM_FAILED) {
        const int error = pa_context_errno(self->m_context);
        // A server without an output has no sink to connect the stream to.
        self->end(error == PA_ERR_NOENTITY ? Ending::noOutput : Ending::failed, error);
    }
}

// Called whenever the server has room, with the number of bytes it can take. For 10000 bytes of
// samples and room for 4096 each time, it writes 4096, 4096 and 1808; m_written carries the
// position from one call to the next, and the third call goes on to the drain.
void PulsePlayback::streamWritable(pa_stream* stream, size_t bytes, void* userdata)
{
    auto* self = static_cast<PulsePlayback*>(userdata);
    const QByteArray& samples = self->m_sound->samples;
    const qsizetype left = samples.size() - self->m_written;
    const qsizetype count = std::min(left, qsizetype(bytes));
    // The server copies what it is given, so the decoded samples stay shared and unchanged.
    if (count > 0 && pa_stream_write(stream, samples.constData() + self->m_written, size_t(count), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        self->end(Ending::failed, pa_context_errno(self->m_context));
        return;
    }
    self->m_written += count;
    if (self->m_written < samples.size())
        return;
    // With nothing left to write, further requests are switched off, so the drain is asked for
    // only once.
    pa_stream_set_write_callback(stream, nullptr, nullptr);
    // Written samples may still be waiting in the buffer, so the ending is left to the drain's
    // callback. Giving up the operation's reference does not cancel it.
    if (pa_operation* drain = pa_stream_drain(stream, &PulsePlayback::streamDrained, self))
        pa_operation_unref(drain);
    else
        self->end(Ending::failed, pa_context_errno(self->m_context));
}

void PulsePlayback::streamDrained(pa_stream*, int success, void* userdata)
{
    auto* self = static_cast<PulsePlayback*>(userdata);
    self->end(success ? Ending::played : Ending::failed, success ? PA_OK : pa_context_errno(self->m_context));
}

// Runs on the loop's thread, or on the caller's when start fails to connect. A second ending, such
// as a lost connection after a failed write, is ignored.
void PulsePlayback::end(Ending ending, int error)
{
    if (m_ended)
        return;
    m_ended = true;
    const QString reason = error == PA_OK ? QString() : QString::fromUtf8(pa_strerror(error));
    std::shared_ptr<Shared> shared = m_shared;
    // The call is queued even on the same thread, so ended never runs inside start or with the
    // loop's lock held, and its receiver may destroy the playback. The lambda holds shared itself,
    // as the playback may be gone by then.
    QMetaObject::invokeMethod(shared->context, [shared, ending, reason] {
        if (!shared->isGone && shared->ended)
            shared->ended(ending, reason);
    }, Qt::QueuedConnection);
}
