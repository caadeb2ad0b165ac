#include "AudioOutput/AudioBackend.h"

void ScriptedAudioBackend::connect(std::function<void()> onChange)
{
    {
        QMutexLocker locker(&m_mutex);
        m_onChange = std::move(onChange);
        ++m_connects;
    }
    changed();
}

void ScriptedAudioBackend::disconnect()
{
    QMutexLocker locker(&m_mutex);
    m_onChange = nullptr;
}

bool ScriptedAudioBackend::isConnected() const
{
    QMutexLocker locker(&m_mutex);
    return bool(m_onChange);
}

QList<AudioSink> ScriptedAudioBackend::sinks() const
{
    QMutexLocker locker(&m_mutex);
    QList<AudioSink> outputs;
    for (const AudioSink& sink : m_sinks) {
        if (sink.channels >= 1)
            outputs.append(sink);
    }
    return outputs;
}

std::optional<quint32> ScriptedAudioBackend::defaultSink() const
{
    QMutexLocker locker(&m_mutex);
    return m_default;
}

std::optional<float> ScriptedAudioBackend::volume(quint32 id) const
{
    QMutexLocker locker(&m_mutex);
    for (const AudioSink& sink : m_sinks) {
        if (sink.id == id)
            return sink.volume;
    }
    return std::nullopt;
}

void ScriptedAudioBackend::setDefaultSink(quint32 id)
{
    {
        QMutexLocker locker(&m_mutex);
        m_default = id;
    }
    changed();
}

void ScriptedAudioBackend::setVolume(quint32 id, float volume)
{
    {
        QMutexLocker locker(&m_mutex);
        m_volumeWrites.append({id, volume});
        for (AudioSink& sink : m_sinks) {
            if (sink.id == id)
                sink.volume = volume;
        }
    }
    changed();
}

void ScriptedAudioBackend::setSinks(QList<AudioSink> sinks, std::optional<quint32> defaultSink)
{
    {
        QMutexLocker locker(&m_mutex);
        m_sinks = std::move(sinks);
        m_default = defaultSink;
    }
    changed();
}

void ScriptedAudioBackend::changed()
{
    std::function<void()> notify;
    {
        QMutexLocker locker(&m_mutex);
        notify = m_onChange;
    }
    if (notify)
        notify();
}
