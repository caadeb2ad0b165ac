#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

// The per-user trackpad preference domains the system's own gestures are stored in. Each
// read names its domain; `synchronize` first, so a change just made elsewhere is seen.
class TrackpadPreferences {
public:
    virtual ~TrackpadPreferences() = default;

    // Whether this desktop has system trackpad gestures at all.
    virtual bool hasSystemGestures() const = 0;
    virtual void synchronize(const QString& domain) = 0;
    // The stored value; none when the key is absent.
    virtual std::optional<QVariant> value(const QString& domain, const QString& key) const = 0;

    // This desktop's domains unless replaced (tests, the sample run).
    static TrackpadPreferences& shared();
    // nullptr restores this desktop's.
    static void setShared(TrackpadPreferences* preferences);
};

// No desktop here swipes in a Notification Center of its own: there are no such domains.
class LinuxTrackpadPreferences final : public TrackpadPreferences {
public:
    bool hasSystemGestures() const override { return false; }
    void synchronize(const QString&) override {}
    std::optional<QVariant> value(const QString&, const QString&) const override { return std::nullopt; }
};

// Domains a test or the sample run fills: domain -> key -> value.
class ScriptedTrackpadPreferences final : public TrackpadPreferences {
public:
    QHash<QString, QHash<QString, QVariant>> domains;
    int synchronizations = 0;

    bool hasSystemGestures() const override { return true; }
    void synchronize(const QString&) override { ++synchronizations; }
    std::optional<QVariant> value(const QString& domain, const QString& key) const override;
};
