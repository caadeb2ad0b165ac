#include "AudioOutput/AudioBackend.h"

#include "Logging/Log.h"

#include <pulse/pulseaudio.h>

#include <QHash>
#include <QList>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {

const QLoggingCategory& pulseAudioBackendLog()
{
    return Log::category(QStringLiteral("AudioOutput"));
}

// libpulse's threaded main loop: the context lives on the loop's thread; calls from other
// threads take the loop's lock. The mirror has a lock of its own, so reads never wait on the
// server.
class PulseAudioBackend final : public AudioBackend {
public:
    ~PulseAudioBackend() override { disconnect(); }

    void connect(std::function<void()> onChange) override
    {
        if (m_loop)
            return;
        {
            QMutexLocker locker(&m_mutex);
            m_onChange = std::move(onChange);
        }
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return;
        pa_threaded_mainloop_lock(m_loop);
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Kestovan");
        pa_context_set_state_callback(m_context, &PulseAudioBackend::stateChanged, this);
        pa_context_set_subscribe_callback(m_context, &PulseAudioBackend::serverEvent, this);
        const bool started = pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
            && pa_threaded_mainloop_start(m_loop) >= 0;
        pa_threaded_mainloop_unlock(m_loop);
        if (!started) {
            noServer();
            disconnect();
        }
    }

    void disconnect() override
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_stop(m_loop);
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
            m_context = nullptr;
        }
        pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        // Nothing is followed while disconnected: the next connect starts from the server's list.
        QMutexLocker locker(&m_mutex);
        m_onChange = nullptr;
        m_sinks.clear();
        m_sinkNames.clear();
        m_order.clear();
        m_incoming.clear();
        m_defaultName.clear();
    }

    bool isConnected() const override { return m_loop != nullptr; }

    QList<AudioSink> sinks() const override
    {
        QMutexLocker locker(&m_mutex);
        QList<AudioSink> outputs;
        for (const quint32 id : m_order) {
            const AudioSink& sink = m_sinks[id];
            if (sink.channels >= 1)
                outputs.append(sink);
        }
        return outputs;
    }

    std::optional<quint32> defaultSink() const override
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = m_sinkNames.begin(); it != m_sinkNames.end(); ++it) {
            if (it.value() == m_defaultName && !m_defaultName.isEmpty())
                return it.key();
        }
        return std::nullopt;
    }

    std::optional<float> volume(quint32 id) const override
    {
        QMutexLocker locker(&m_mutex);
        const auto found = m_sinks.constFind(id);
        return found == m_sinks.constEnd() ? std::nullopt : std::optional<float>(found->volume);
    }

    void setDefaultSink(quint32 id) override
    {
        QByteArray name;
        {
            QMutexLocker locker(&m_mutex);
            name = m_sinkNames.value(id);
        }
        if (!m_loop || name.isEmpty())
            return;
        pa_threaded_mainloop_lock(m_loop);
        if (pa_operation* operation = pa_context_set_default_sink(m_context, name.constData(), nullptr, nullptr))
            pa_operation_unref(operation);
        pa_threaded_mainloop_unlock(m_loop);
    }

    void setVolume(quint32 id, float volume) override
    {
        int channels = 0;
        {
            QMutexLocker locker(&m_mutex);
            channels = m_sinks.value(id).channels;
        }
        if (!m_loop || channels < 1)
            return;
        pa_cvolume levels;
        pa_cvolume_set(&levels, unsigned(channels), pa_volume_t(std::clamp(volume, 0.0f, 1.0f) * PA_VOLUME_NORM));
        pa_threaded_mainloop_lock(m_loop);
        if (pa_operation* operation = pa_context_set_sink_volume_by_index(m_context, id, &levels, nullptr, nullptr))
            pa_operation_unref(operation);
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    // Everything below runs on the loop's thread.
    static void stateChanged(pa_context* context, void* userdata)
    {
        auto* self = static_cast<PulseAudioBackend*>(userdata);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            if (pa_operation* operation = pa_context_subscribe(
                    context, pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER), nullptr, nullptr))
                pa_operation_unref(operation);
            self->readAll();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            self->noServer();
            self->clear();
            break;
        default:
            break;
        }
    }

    static void serverEvent(pa_context* context, pa_subscription_event_type_t type, uint32_t index, void* userdata)
    {
        auto* self = static_cast<PulseAudioBackend*>(userdata);
        const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
            if (kind == PA_SUBSCRIPTION_EVENT_REMOVE) {
                {
                    QMutexLocker locker(&self->m_mutex);
                    self->m_sinks.remove(index);
                    self->m_sinkNames.remove(index);
                    self->m_order.removeAll(index);
                }
                self->notify();
            } else if (pa_operation* operation = pa_context_get_sink_info_by_index(context, index, &PulseAudioBackend::sinkRead, self)) {
                pa_operation_unref(operation);
            }
        } else if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
            if (pa_operation* operation = pa_context_get_server_info(context, &PulseAudioBackend::serverRead, self))
                pa_operation_unref(operation);
        }
    }

    // The full list replaces the mirror when it has all come in, so outputs that left while
    // nobody listened are gone.
    void readAll()
    {
        {
            QMutexLocker locker(&m_mutex);
            m_incoming.clear();
        }
        if (pa_operation* operation = pa_context_get_sink_info_list(m_context, &PulseAudioBackend::sinkListRead, this))
            pa_operation_unref(operation);
        if (pa_operation* operation = pa_context_get_server_info(m_context, &PulseAudioBackend::serverRead, this))
            pa_operation_unref(operation);
    }

    static AudioSink sinkOf(const pa_sink_info& info)
    {
        AudioSink sink;
        sink.id = info.index;
        sink.name = QString::fromUtf8(info.description ? info.description : info.name);
        sink.channels = info.channel_map.channels;
        sink.volume = float(pa_cvolume_avg(&info.volume)) / float(PA_VOLUME_NORM);
        return sink;
    }

    // One output that was added or changed.
    static void sinkRead(pa_context*, const pa_sink_info* info, int end, void* userdata)
    {
        auto* self = static_cast<PulseAudioBackend*>(userdata);
        if (end || !info) {
            if (end > 0)
                self->notify();
            return;
        }
        const AudioSink sink = sinkOf(*info);
        {
            QMutexLocker locker(&self->m_mutex);
            if (!self->m_sinks.contains(sink.id))
                self->m_order.append(sink.id);
            self->m_sinks.insert(sink.id, sink);
            self->m_sinkNames.insert(sink.id, QByteArray(info->name));
        }
    }

    static void sinkListRead(pa_context*, const pa_sink_info* info, int end, void* userdata)
    {
        auto* self = static_cast<PulseAudioBackend*>(userdata);
        if (end < 0)
            return;
        if (end > 0) {
            {
                QMutexLocker locker(&self->m_mutex);
                self->m_sinks.clear();
                self->m_sinkNames.clear();
                self->m_order.clear();
                for (const auto& [sink, name] : std::as_const(self->m_incoming)) {
                    self->m_order.append(sink.id);
                    self->m_sinks.insert(sink.id, sink);
                    self->m_sinkNames.insert(sink.id, name);
                }
                self->m_incoming.clear();
            }
            self->notify();
            return;
        }
        if (!info)
            return;
        QMutexLocker locker(&self->m_mutex);
        self->m_incoming.append({sinkOf(*info), QByteArray(info->name)});
    }

    static void serverRead(pa_context*, const pa_server_info* info, void* userdata)
    {
        auto* self = static_cast<PulseAudioBackend*>(userdata);
        {
            QMutexLocker locker(&self->m_mutex);
            self->m_defaultName = info && info->default_sink_name ? QByteArray(info->default_sink_name) : QByteArray();
        }
        self->notify();
    }

    void notify()
    {
        std::function<void()> onChange;
        {
            QMutexLocker locker(&m_mutex);
            onChange = m_onChange;
        }
        if (onChange)
            onChange();
    }

    void clear()
    {
        {
            QMutexLocker locker(&m_mutex);
            m_sinks.clear();
            m_sinkNames.clear();
            m_order.clear();
            m_defaultName.clear();
        }
        notify();
    }

    void noServer()
    {
        if (!m_saidNoServer.exchange(true))
            qCInfo(pulseAudioBackendLog) << "No sound server answers: no audio outputs are listed";
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    mutable QMutex m_mutex; // guards the mirror and m_onChange
    std::function<void()> m_onChange;
    QHash<quint32, AudioSink> m_sinks;
    QHash<quint32, QByteArray> m_sinkNames;
    QList<quint32> m_order;
    QList<std::pair<AudioSink, QByteArray>> m_incoming; // a full list while it comes in
    QByteArray m_defaultName;
    std::atomic<bool> m_saidNoServer = false;
};

}

std::unique_ptr<AudioBackend> AudioBackend::system()
{
    return std::make_unique<PulseAudioBackend>();
}
