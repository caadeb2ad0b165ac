#include "WidgetsPanel/Music/AudioOutput/BackendAudioOutputProvider.h"

#include "NotificationModels/ViewText.h"

#include <QCollator>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

BackendAudioOutputProvider::BackendAudioOutputProvider(std::unique_ptr<AudioBackend> backend, QObject* parent)
    : AudioOutputProvider(parent)
    , m_backend(std::move(backend))
{
}

BackendAudioOutputProvider::~BackendAudioOutputProvider()
{
    m_backend->disconnect();
}

QVariantList BackendAudioOutputProvider::deviceList() const
{
    QVariantList list;
    for (const Device& device : m_devices)
        list.append(QVariantMap{{QStringLiteral("id"), qint64(device.id)},
                                {QStringLiteral("name"), ViewText::line(device.name)},
                                {QStringLiteral("symbol"), symbol(device.name)}});
    return list;
}

void BackendAudioOutputProvider::refresh()
{
    QList<Device> devices;
    for (const AudioSink& sink : m_backend->sinks())
        devices.append({sink.id, sink.name.isEmpty() ? tr("Audio Output") : sink.name});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(devices.begin(), devices.end(),
                     [&collator](const Device& a, const Device& b) { return collator.compare(a.name, b.name) < 0; });
    if (devices != m_devices) {
        m_devices = devices;
        emit devicesChanged();
    }
    std::optional<quint32> defaultID = m_backend->defaultSink();
    if (defaultID != m_defaultDeviceID) {
        m_defaultDeviceID = defaultID;
        emit defaultDeviceChanged();
    }
}

void BackendAudioOutputProvider::startListening()
{
    refresh();
    if (m_started)
        return;
    m_started = true;
    // Changes come on the backend's thread; each becomes one refresh here.
    QPointer<BackendAudioOutputProvider> self(this);
    m_backend->connect([self] {
        QMetaObject::invokeMethod(self.data(), [self] {
            if (self && self->m_started)
                self->refresh();
        }, Qt::QueuedConnection);
    });
}

void BackendAudioOutputProvider::stopListening()
{
    if (!m_started)
        return;
    m_started = false;
    m_backend->disconnect();
}

void BackendAudioOutputProvider::setDefaultDevice(qint64 id)
{
    if (id < 0 || id > std::numeric_limits<quint32>::max())
        return;
    m_backend->setDefaultSink(quint32(id));
    refresh();
}

double BackendAudioOutputProvider::volume(qint64 id) const
{
    if (id < 0 || id > std::numeric_limits<quint32>::max())
        return -1;
    const auto value = m_backend->volume(quint32(id));
    return value ? double(*value) : -1;
}

void BackendAudioOutputProvider::setVolume(double volume, qint64 id)
{
    if (id < 0 || id > std::numeric_limits<quint32>::max() || std::isnan(volume))
        return;
    m_backend->setVolume(quint32(id), float(volume <= 0 ? 0 : volume > 1 ? 1 : volume));
}

QString BackendAudioOutputProvider::symbol(const QString& name)
{
    static const std::pair<QStringList, const char*> rules[] = {
        {{"airpods max"}, "airpods.max"},
        {{"airpods"}, "airpods"},
        {{"headphone", "beats"}, "headphones"},
        {{"display", "monitor", "hdmi"}, "display"},
        {{"airplay", "apple tv", "appletv"}, "appletv"},
        {{"tv"}, "tv"},
        {{"macbook", "imac", "mac mini", "mac studio", "mac pro"}, "laptopcomputer"},
        {{"built-in", "speaker"}, "hifispeaker.fill"},
    };
    const QString lowered = name.toLower();
    for (const auto& [keywords, symbolName] : rules) {
        for (const QString& keyword : keywords) {
            if (lowered.contains(keyword))
                return QString::fromLatin1(symbolName);
        }
    }
    return QStringLiteral("hifispeaker.fill");
}
