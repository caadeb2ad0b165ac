#pragma once

#include "AppleEvents/AppleEventPermission.h"
#include "Bluetooth/BluetoothCentral.h"
#include "Permissions/Permissions.h"
#include "Trackpad/TrackpadPreferences.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>

#include <optional>

// The simulated machine of a sample home: which permissions the program holds and what the
// user answers when asked, kept in the home's "sample-system.json" so that a person (or the
// `sample-system` tool) can change them while the program runs. Entries, each a text:
//   "fullDiskAccess": "granted" | "missing"
//   "accessibility": "granted" | "missing" | "limited"
//   "automation": "granted" | "denied" | "notDetermined"
//   "microphone", "speechRecognition": "authorized" | "denied" | "restricted" | "notDetermined"
//   "bluetooth": "allowed" | "denied" | "restricted" | "notDetermined"
//   "trackpadGesture": "on" | "off" (the system's own Notification Center swipe)
//   "prompts": "allow" | "deny" (the answer to every system prompt)
// The file is watched: a change is read at once and announced. A file that cannot be read
// is one log line, and the stand-ins then tell this machine's truth.
class SampleSystem : public QObject {
    Q_OBJECT
public:
    static inline const QString fileName = QStringLiteral("sample-system.json");

    explicit SampleSystem(QString path, QObject* parent = nullptr);

    // The entries a new sample home starts with.
    static QJsonObject defaultEntries();
    static QString pathInHome(const QString& home);
    // Writes `entries` (atomically); false when the file could not be written.
    static bool write(const QString& path, const QJsonObject& entries);

    bool isLoaded() const;
    // The entry's text; empty when the file or the entry is missing. Any thread.
    QString entry(const QString& key) const;
    // Changes one entry and writes the file (as the program's own answer to a prompt).
    void setEntry(const QString& key, const QString& value);
    bool promptsAllow() const { return entry(QStringLiteral("prompts")) != QStringLiteral("deny"); }

signals:
    void changed();

private:
    void reload();

    QString m_path;
    QFileSystemWatcher m_watcher;
    mutable QMutex m_mutex;
    std::optional<QJsonObject> m_entries;
};

// The microphone and speech permissions of the sample system; a prompt stores its answer.
class SampleSystemPermissions final : public Permissions {
public:
    explicit SampleSystemPermissions(SampleSystem& system) : m_system(system) {}
    PermissionStatus status(PermissionKind kind) const override;
    QFuture<bool> request(PermissionKind kind) override;

private:
    SampleSystem& m_system;
    StoredPermissions m_fallback;
};

// Automation of Messages in the sample system; a prompt stores its answer. Any thread.
class SampleSystemAppleEvents final : public AppleEventPermission {
public:
    explicit SampleSystemAppleEvents(SampleSystem& system) : m_system(system) {}
    int determine(const QString& bundleID, bool prompt) override;

private:
    SampleSystem& m_system;
};

// The Bluetooth permission of the sample system; its central is powered on. A prompt while
// undecided stores the answer.
class SampleSystemBluetooth final : public BluetoothCentrals {
public:
    explicit SampleSystemBluetooth(SampleSystem& system) : m_system(system) {}
    Authorization authorization() const override;
    std::unique_ptr<BluetoothCentral> makeCentral() override;

private:
    SampleSystem& m_system;
    LinuxBluetoothCentrals m_fallback;
    ScriptedBluetoothCentrals m_centrals;
};

// The trackpad domains of the sample system: both hold 0 while its gesture is "off".
class SampleSystemTrackpad final : public TrackpadPreferences {
public:
    explicit SampleSystemTrackpad(SampleSystem& system) : m_system(system) {}
    bool hasSystemGestures() const override;
    void synchronize(const QString&) override {}
    std::optional<QVariant> value(const QString& domain, const QString& key) const override;

private:
    SampleSystem& m_system;
};
