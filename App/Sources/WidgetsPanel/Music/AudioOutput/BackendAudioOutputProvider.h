#pragma once

#include "AudioOutput/AudioBackend.h"
#include "WidgetsPanel/Store/WidgetProviders.h"

#include <QVariantList>

#include <memory>
#include <optional>

// The audio outputs for the audio output panel: the outputs sorted by name, the default one,
// choosing another and each one's volume. While the panel listens the sound server's changes
// arrive from the backend's thread and refresh the lists here; reads answer from the
// backend's mirror at once.
class BackendAudioOutputProvider final : public AudioOutputProvider {
    Q_OBJECT
    // [{id, name, symbol}] in the shown order.
    Q_PROPERTY(QVariantList devices READ deviceList NOTIFY devicesChanged)
    // -1 when none.
    Q_PROPERTY(qint64 defaultDeviceID READ defaultDeviceValue NOTIFY defaultDeviceChanged)

public:
    struct Device {
        quint32 id = 0;
        QString name;
        friend bool operator==(const Device&, const Device&) = default;
    };

    explicit BackendAudioOutputProvider(std::unique_ptr<AudioBackend> backend, QObject* parent = nullptr);
    ~BackendAudioOutputProvider() override;

    const QList<Device>& devices() const { return m_devices; }
    std::optional<quint32> defaultDeviceID() const { return m_defaultDeviceID; }
    QVariantList deviceList() const;
    qint64 defaultDeviceValue() const { return m_defaultDeviceID ? qint64(*m_defaultDeviceID) : -1; }

    bool isListening() const override { return m_started; }
    void removeListeners() override { stopListening(); }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void startListening();
    Q_INVOKABLE void stopListening();
    Q_INVOKABLE void setDefaultDevice(qint64 id);
    // The volume 0...1, or a negative number for a device without one (no slider).
    Q_INVOKABLE double volume(qint64 id) const;
    Q_INVOKABLE void setVolume(double volume, qint64 id);
    // The symbol for a device's name ("airpods.max", "headphones", "hifispeaker.fill", ...).
    Q_INVOKABLE static QString symbol(const QString& name);

signals:
    void devicesChanged();
    void defaultDeviceChanged();

private:
    std::unique_ptr<AudioBackend> m_backend;
    QList<Device> m_devices;
    std::optional<quint32> m_defaultDeviceID;
    bool m_started = false;
};
