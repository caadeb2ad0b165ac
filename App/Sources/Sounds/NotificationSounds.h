#pragma once

#include "Banners/BannerSounds.h"
#include "Sounds/NotificationSound.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SoundPlayer;
class UserDefaults;

// Where the sound table keeps and finds its files, and what it plays them with; anything
// left empty is the process's own.
struct SoundEnvironment {
    UserDefaults* defaults = nullptr;   // UserDefaults::standard()
    SoundPlayer* player = nullptr;      // a PulseSoundPlayer beeping through the application
    SoundPlayer* alertPlayer = nullptr; // the event alerts' own player, so a banner never cuts them off
    std::function<double()> now;        // monotonic seconds; a steady clock by default
    QString customSoundsDirectory;      // <Application Support>/Kestovan/Sounds
    QStringList systemSoundFolders;     // "/System/Library/Sounds", then "~/Library/Sounds"
    QString alertTonesFolder;           // where the Apple Default tone ("Rebound*.caf") lies
    QString alertSoundFile;             // the event alerts' bundled "Glass" sound
    // The installed app's display name for a bundle identifier, or nothing.
    std::function<std::optional<QString>(const QString& bundleID)> installedAppName;
    QString ownBundleID;                // "com.kestovan.app"
};

// The per-app sound table behind every banner: one sound for all apps and, for the apps
// the user singled out, a sound each; kept in the "sounds." user defaults. Apple Default
// stays quiet for apps that send a sound of their own (the notification says so, or the
// app's newest notification that tells did); any other sound plays along with theirs. One
// app sounds at most once a second, and starting a sound stops the one playing.
//
// Imported files live in the imported sounds folder; a file is deleted once no assignment
// names it any more. GUI thread only; imports check and copy files on a pool thread.
class NotificationSounds final : public QObject, public BannerSounds, public NotificationSoundTable {
    Q_OBJECT

public:
    static constexpr double minimumIntervalPerApp = 1.0;
    static constexpr double longestImport = 30.0;

    enum class ImportError { unreadable, tooLong, copyFailed };
    struct ImportResult {
        std::optional<NotificationSound> sound;
        ImportError error = ImportError::unreadable;
    };

    explicit NotificationSounds(SoundEnvironment environment = {}, QObject* parent = nullptr);
    ~NotificationSounds() override;

    // The process's table over the standard user defaults, unless replaced.
    static NotificationSounds& shared();
    // Replaces the process's table (tests, the gallery); nullptr restores it.
    static void setShared(NotificationSounds* sounds);

    static inline const QString allAppsKey = QStringLiteral("sounds.allApps");
    static inline const QString perAppKey = QStringLiteral("sounds.perApp");
    static inline const QString appNamesKey = QStringLiteral("sounds.appNames");
    static inline const QString appSendsSoundKey = QStringLiteral("sounds.appSendsSound");
    static const QStringList& soundFileExtensions(); // aiff aif caf wav mp3 m4a

    const NotificationSound& allAppsSound() const { return m_allAppsSound; }
    const QHash<QString, NotificationSound>& sounds() const { return m_sounds; }
    std::optional<bool> appSendsSound(const QString& bundleID) const;

    // The banners' side.
    void learn(const QList<NotificationItem>& items) override;
    void playSound(const QString& bundleID, std::optional<bool> requestsSound) override;
    void playAlertSound() override;

    // The recently notifying apps (installed by the application delegate), without the program itself.
    void setRecentApps(std::function<QList<SoundApp>()> provider) override { m_recentApps = std::move(provider); }
    QList<SoundApp> recentNotificationApps() const;
    // The apps with an entry, by name regardless of case.
    QList<SoundApp> configuredApps() const;
    bool contains(const QString& bundleID) const { return m_sounds.contains(bundleID); }

    // Gives the app an entry with the all-apps sound unless it has one.
    void add(const SoundApp& app);
    void setSound(const NotificationSound& sound, const SoundApp& app);
    void setAllAppsSound(const NotificationSound& sound);
    void removeSound(const QString& bundleID);
    // Empties the table: Apple Default for all, no entries; deletes the assigned imported
    // files. Learned flags and the files nothing named stay.
    void resetToDefaults();

    // Stops the playing sound and starts this one.
    void play(const NotificationSound& sound);
    // Checks (an audio stream, at most 30 s) and copies a file into the imported sounds
    // folder on a pool thread; the table is not changed.
    QFuture<ImportResult> importSound(const QString& sourcePath) const;
    // Deletes the file of an imported sound that is not to be assigned after all (what it
    // was imported for went while it was copied); a file some assignment names stays.
    void discardImport(const NotificationSound& imported);

    QString customSoundsDirectory() const { return m_environment.customSoundsDirectory; }
    // The system sounds' names, listed once, sorted regardless of case.
    const QStringList& systemSoundNames() const;
    // The Apple Default tone's file, looked for once.
    const std::optional<QString>& appleNotificationTonePath() const;
    // The file a sound plays, or nothing when it cannot be found.
    std::optional<QString> filePath(const NotificationSound& sound) const;

signals:
    void allAppsSoundChanged();
    void soundsChanged();

private:
    void load();
    void save();
    void removeCustomFileIfUnused(const NotificationSound& replaced);
    void couldNotLoad(const NotificationSound& sound, quint64 play);

    SoundEnvironment m_environment;
    std::unique_ptr<SoundPlayer> m_ownPlayer;
    std::unique_ptr<SoundPlayer> m_ownAlertPlayer;
    NotificationSound m_allAppsSound = NotificationSound::appleDefault();
    QHash<QString, NotificationSound> m_sounds;
    QHash<QString, QString> m_appNames;
    QHash<QString, bool> m_appSendsSound;
    QHash<QString, double> m_lastPlayed;
    std::function<QList<SoundApp>()> m_recentApps;
    bool m_hasCurrent = false;
    quint64 m_plays = 0; // sounds asked for so far
    mutable std::optional<QStringList> m_systemSoundNames;
    mutable std::optional<std::optional<QString>> m_tonePath;
};
