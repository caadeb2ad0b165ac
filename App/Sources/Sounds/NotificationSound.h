#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One banner sound: the system's standard notification tone ("Apple Default"), a system
// sound by name, or a file the user imported (its file name in the imported sounds folder
// and the name shown for it). Equal when the same kind with equal payloads.
class NotificationSound {
public:
    enum class Kind { appleDefault, system, custom };

    // Apple Default.
    NotificationSound() = default;

    static NotificationSound appleDefault() { return {}; }
    static NotificationSound system(const QString& name) { return NotificationSound(Kind::system, name, {}); }
    static NotificationSound custom(const QString& fileName, const QString& displayName)
    {
        return NotificationSound(Kind::custom, fileName, displayName);
    }

    Kind kind() const { return m_kind; }
    bool isAppleDefault() const { return m_kind == Kind::appleDefault; }
    bool isCustom() const { return m_kind == Kind::custom; }
    // The system sound's name.
    const QString& name() const { return m_first; }
    // The imported file's name and shown name.
    const QString& fileName() const { return m_first; }
    const QString& displayName() const { return m_second; }
    // The shown name: "Apple Default" (translated), the system name, or the display name.
    QString title() const;

    // {"appleDefault":{}}, {"system":{"_0":name}}, {"custom":{"fileName":..,"displayName":..}}.
    QJsonObject toJson() const;
    // Exactly one of the three members; other members beside it are ignored. On failure
    // `error` (when given) says why: "Invalid number of keys found, expected one." for none
    // or several of them.
    static std::optional<NotificationSound> fromJson(const QJsonObject& object, QString* error = nullptr);

    // A name inside one folder: not empty, not "." or "..", no separator.
    static bool isBareFileName(const QString& fileName);

    friend bool operator==(const NotificationSound&, const NotificationSound&) = default;

private:
    NotificationSound(Kind kind, QString first, QString second) : m_kind(kind), m_first(std::move(first)), m_second(std::move(second)) {}

    Kind m_kind = Kind::appleDefault;
    QString m_first;
    QString m_second;
};

inline size_t qHash(const NotificationSound& sound, size_t seed = 0)
{
    return qHashMulti(seed, int(sound.kind()), sound.fileName(), sound.displayName());
}

// An app as the sound settings show it; listed by bundle identifier.
struct SoundApp {
    QString bundleID;
    QString name;
    friend bool operator==(const SoundApp&, const SoundApp&) = default;
};

// The sound table as the application delegate sees it: it installs the provider of the
// apps that notified recently (for the sound settings' app picker).
class NotificationSoundTable {
public:
    virtual ~NotificationSoundTable() = default;
    virtual void setRecentApps(std::function<QList<SoundApp>()> provider) = 0;
};

// Sorts by name in the user's language, regardless of case; equal names keep their order.
void sortByName(QList<SoundApp>& apps);
