#include "Sounds/NotificationSounds.h"

#include "Defaults/UserDefaults.h"
#include "Logging/Log.h"
#include "PanelUI/Media/MediaProbe.h"
#include "Paths/Paths.h"
#include "PrivateFiles/FollowedLinks.h"
#include "PrivateFiles/PrivateFiles.h"
#include "Sound/SoundPlayer.h"
#include "Workspace/Workspace.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QtConcurrent>

#include <algorithm>

namespace {

const QLoggingCategory& notificationSoundsLog()
{
    return Log::category(QStringLiteral("Sounds"));
}

// The stored data of a key: the JSON text the table wrote.
std::optional<QJsonDocument> storedJson(const UserDefaults& defaults, const QString& key)
{
    const QVariant value = defaults.value(key);
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    QJsonParseError error {};
    QJsonDocument document = QJsonDocument::fromJson(value.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document;
}

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

double steadySeconds()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return double(timer.nsecsElapsed()) / 1e9;
}

NotificationSounds::ImportResult failed(NotificationSounds::ImportError error)
{
    return {std::nullopt, error};
}

// Copies `source` to `target` whole or not at all.
bool copyWhole(const QString& source, const QString& target, QString* reason)
{
    QFile input(source);
    if (input.copy(target))
        return true;
    *reason = input.errorString().isEmpty() ? QStringLiteral("the copy failed") : input.errorString();
    QFile::remove(target);
    return false;
}

}

NotificationSounds::NotificationSounds(SoundEnvironment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment))
{
    SoundEnvironment& env = m_environment;
    if (!env.defaults)
        env.defaults = &UserDefaults::standard();
    if (!env.player) {
        m_ownPlayer = std::make_unique<PulseSoundPlayer>([] { QApplication::beep(); });
        env.player = m_ownPlayer.get();
    }
    if (!env.alertPlayer) {
        m_ownAlertPlayer = std::make_unique<PulseSoundPlayer>([] { QApplication::beep(); });
        env.alertPlayer = m_ownAlertPlayer.get();
    }
    if (!env.now)
        env.now = steadySeconds;
    if (env.customSoundsDirectory.isEmpty())
        env.customSoundsDirectory = Paths::join(Paths::applicationSupport(), QStringLiteral("Sounds"));
    if (env.systemSoundFolders.isEmpty())
        env.systemSoundFolders = {Paths::system(QStringLiteral("/System/Library/Sounds")), Paths::inHome(QStringLiteral("Library/Sounds"))};
    if (env.alertTonesFolder.isEmpty())
        env.alertTonesFolder = Paths::system(QStringLiteral("/System/Library/PrivateFrameworks/ToneLibrary.framework/Resources/AlertTones"));
    if (env.alertSoundFile.isEmpty())
        env.alertSoundFile = QStringLiteral(":/sounds/Glass.wav");
    if (!env.installedAppName) {
        env.installedAppName = [](const QString& bundleID) -> std::optional<QString> {
            const std::optional<QUrl> url = Workspace::shared().appURL(bundleID);
            return url ? std::optional(QFileInfo(url->toLocalFile()).fileName()) : std::nullopt;
        };
    }
    if (env.ownBundleID.isEmpty())
        env.ownBundleID = QStringLiteral("com.kestovan.app");
    m_recentApps = [] { return QList<SoundApp>(); };
    load();
}

NotificationSounds::~NotificationSounds() = default;

namespace {
NotificationSounds* notificationSoundsReplacement = nullptr;
}

NotificationSounds& NotificationSounds::shared()
{
    if (notificationSoundsReplacement)
        return *notificationSoundsReplacement;
    static NotificationSounds* sounds = new NotificationSounds({}, QCoreApplication::instance());
    return *sounds;
}

void NotificationSounds::setShared(NotificationSounds* sounds)
{
    notificationSoundsReplacement = sounds;
}

const QStringList& NotificationSounds::soundFileExtensions()
{
    static const QStringList extensions {"aiff", "aif", "caf", "wav", "mp3", "m4a"};
    return extensions;
}

void NotificationSounds::load()
{
    const UserDefaults& defaults = *m_environment.defaults;
    if (const auto document = storedJson(defaults, perAppKey)) {
        const QJsonObject object = document->object();
        QHash<QString, NotificationSound> sounds;
        bool complete = true;
        for (auto it = object.begin(); it != object.end() && complete; ++it) {
            const auto sound = it.value().isObject() ? NotificationSound::fromJson(it.value().toObject()) : std::nullopt;
            complete = sound.has_value();
            if (sound)
                sounds.insert(it.key(), *sound);
        }
        if (complete)
            m_sounds = std::move(sounds);
    }
    if (const auto names = defaults.mapValue(appNamesKey)) {
        QHash<QString, QString> appNames;
        bool allText = true;
        for (auto it = names->begin(); it != names->end() && allText; ++it) {
            allText = it.value().typeId() == QMetaType::QString;
            appNames.insert(it.key(), it.value().toString());
        }
        if (allText)
            m_appNames = std::move(appNames);
    }
    if (const auto flags = defaults.mapValue(appSendsSoundKey)) {
        QHash<QString, bool> sends;
        bool allBoolean = true;
        for (auto it = flags->begin(); it != flags->end() && allBoolean; ++it) {
            allBoolean = it.value().typeId() == QMetaType::Bool;
            sends.insert(it.key(), it.value().toBool());
        }
        if (allBoolean)
            m_appSendsSound = std::move(sends);
    }
    if (const auto document = storedJson(defaults, allAppsKey)) {
        if (const auto sound = NotificationSound::fromJson(document->object()))
            m_allAppsSound = *sound;
    }
}

void NotificationSounds::save()
{
    UserDefaults& defaults = *m_environment.defaults;
    QJsonObject perApp;
    for (auto it = m_sounds.begin(); it != m_sounds.end(); ++it)
        perApp.insert(it.key(), it.value().toJson());
    defaults.setValue(perAppKey, compact(perApp));
    QVariantMap names;
    for (auto it = m_appNames.begin(); it != m_appNames.end(); ++it)
        names.insert(it.key(), it.value());
    defaults.setValue(appNamesKey, names);
    defaults.setValue(allAppsKey, compact(m_allAppsSound.toJson()));
}

std::optional<bool> NotificationSounds::appSendsSound(const QString& bundleID) const
{
    const auto it = m_appSendsSound.constFind(bundleID);
    return it == m_appSendsSound.constEnd() ? std::nullopt : std::optional(*it);
}

void NotificationSounds::learn(const QList<NotificationItem>& items)
{
    QList<const NotificationItem*> newestFirst;
    newestFirst.reserve(items.size());
    for (const NotificationItem& item : items)
        newestFirst.append(&item);
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const NotificationItem* a, const NotificationItem* b) { return a->timestamp() > b->timestamp(); });
    QSet<QString> decided;
    bool changed = false;
    for (const NotificationItem* item : newestFirst) {
        const std::optional<bool> requests = item->requestsSound();
        if (!requests || decided.contains(item->appBundleID()))
            continue;
        decided.insert(item->appBundleID());
        const auto known = m_appSendsSound.constFind(item->appBundleID());
        if (known != m_appSendsSound.constEnd() && *known == *requests)
            continue;
        qCInfo(notificationSoundsLog(), "%s sends a sound: %d", qPrintable(item->appBundleID()), int(*requests));
        m_appSendsSound.insert(item->appBundleID(), *requests);
        changed = true;
    }
    if (!changed)
        return;
    QVariantMap stored;
    for (auto it = m_appSendsSound.begin(); it != m_appSendsSound.end(); ++it)
        stored.insert(it.key(), it.value());
    m_environment.defaults->setValue(appSendsSoundKey, stored);
}

void NotificationSounds::playSound(const QString& bundleID, std::optional<bool> requestsSound)
{
    const auto entry = bundleID.isEmpty() ? m_sounds.constEnd() : m_sounds.constFind(bundleID);
    const NotificationSound sound = entry != m_sounds.constEnd() ? *entry : m_allAppsSound;
    // Apple Default is for apps without a sound of their own: the notification's answer
    // wins, else what the app's newest telling notification said.
    if (sound.isAppleDefault()) {
        if (requestsSound.value_or(false))
            return;
        if (!requestsSound && appSendsSound(bundleID).value_or(false))
            return;
    }
    const double now = m_environment.now();
    const auto last = m_lastPlayed.constFind(bundleID);
    if (last != m_lastPlayed.constEnd() && now - *last < minimumIntervalPerApp)
        return;
    m_lastPlayed.insert(bundleID, now);
    play(sound);
}

void NotificationSounds::playAlertSound()
{
    m_environment.alertPlayer->play(m_environment.alertSoundFile);
}

QList<SoundApp> NotificationSounds::recentNotificationApps() const
{
    QList<SoundApp> apps = m_recentApps();
    apps.removeIf([&](const SoundApp& app) { return app.bundleID == m_environment.ownBundleID; });
    return apps;
}

QList<SoundApp> NotificationSounds::configuredApps() const
{
    QList<SoundApp> apps;
    for (auto it = m_sounds.begin(); it != m_sounds.end(); ++it) {
        QString name = m_appNames.value(it.key());
        if (name.isEmpty() && !m_appNames.contains(it.key())) {
            const std::optional<QString> installed = m_environment.installedAppName ? m_environment.installedAppName(it.key()) : std::nullopt;
            name = installed ? QString(*installed).remove(QStringLiteral(".app")) : it.key();
        }
        apps.append({it.key(), name});
    }
    sortByName(apps);
    return apps;
}

void NotificationSounds::add(const SoundApp& app)
{
    if (!m_sounds.contains(app.bundleID))
        setSound(m_allAppsSound, app);
}

void NotificationSounds::setSound(const NotificationSound& sound, const SoundApp& app)
{
    const std::optional<NotificationSound> replaced = m_sounds.contains(app.bundleID) ? std::optional(m_sounds.value(app.bundleID)) : std::nullopt;
    m_sounds.insert(app.bundleID, sound);
    m_appNames.insert(app.bundleID, app.name);
    if (replaced && *replaced != sound)
        removeCustomFileIfUnused(*replaced);
    save();
    emit soundsChanged();
}

void NotificationSounds::setAllAppsSound(const NotificationSound& sound)
{
    const NotificationSound replaced = m_allAppsSound;
    m_allAppsSound = sound;
    if (replaced != sound)
        removeCustomFileIfUnused(replaced);
    save();
    if (replaced != sound)
        emit allAppsSoundChanged();
}

void NotificationSounds::removeSound(const QString& bundleID)
{
    const std::optional<NotificationSound> removed = m_sounds.contains(bundleID) ? std::optional(m_sounds.take(bundleID)) : std::nullopt;
    m_appNames.remove(bundleID);
    if (removed)
        removeCustomFileIfUnused(*removed);
    save();
    if (removed)
        emit soundsChanged();
}

void NotificationSounds::resetToDefaults()
{
    QList<NotificationSound> assigned = m_sounds.values();
    assigned.append(m_allAppsSound);
    const bool hadEntries = !m_sounds.isEmpty();
    const bool allAppsChanges = !m_allAppsSound.isAppleDefault();
    m_sounds.clear();
    m_appNames.clear();
    m_allAppsSound = NotificationSound::appleDefault();
    for (const NotificationSound& sound : assigned)
        removeCustomFileIfUnused(sound);
    save();
    if (hadEntries)
        emit soundsChanged();
    if (allAppsChanges)
        emit allAppsSoundChanged();
}

// An imported file goes once no assignment names it: an entry added while all apps used
// that file shares it, and it stays until the last of them lets it go.
void NotificationSounds::removeCustomFileIfUnused(const NotificationSound& replaced)
{
    if (!replaced.isCustom() || !NotificationSound::isBareFileName(replaced.fileName()))
        return;
    const auto names = [&](const NotificationSound& sound) { return sound.isCustom() && sound.fileName() == replaced.fileName(); };
    if (names(m_allAppsSound) || std::any_of(m_sounds.cbegin(), m_sounds.cend(), names))
        return;
    // The program's own copy only: never what a link there points at, nor through a linked folder.
    PrivateFiles::removeOwnFile(Paths::join(m_environment.customSoundsDirectory, replaced.fileName()));
}

void NotificationSounds::discardImport(const NotificationSound& imported)
{
    removeCustomFileIfUnused(imported);
}

const QStringList& NotificationSounds::systemSoundNames() const
{
    if (!m_systemSoundNames) {
        QStringList names;
        for (const QString& folder : m_environment.systemSoundFolders) {
            const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo& entry : entries) {
                if (soundFileExtensions().contains(entry.suffix().toLower()) && !names.contains(entry.completeBaseName()))
                    names.append(entry.completeBaseName());
            }
        }
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        m_systemSoundNames = names;
    }
    return *m_systemSoundNames;
}

const std::optional<QString>& NotificationSounds::appleNotificationTonePath() const
{
    if (!m_tonePath) {
        std::optional<QString> found;
        QDirIterator it(m_environment.alertTonesFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList candidates;
        while (it.hasNext()) {
            const QFileInfo entry(it.next());
            if (entry.fileName().startsWith(QStringLiteral("Rebound")) && entry.suffix() == QStringLiteral("caf"))
                candidates.append(entry.filePath());
        }
        // The walk's order is the file system's; the first by path is the same on every run.
        std::sort(candidates.begin(), candidates.end());
        if (!candidates.isEmpty())
            found = candidates.first();
        m_tonePath = found;
    }
    return *m_tonePath;
}

std::optional<QString> NotificationSounds::filePath(const NotificationSound& sound) const
{
    switch (sound.kind()) {
    case NotificationSound::Kind::appleDefault:
        return appleNotificationTonePath();
    case NotificationSound::Kind::system:
        for (const QString& folder : m_environment.systemSoundFolders) {
            const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            for (const QFileInfo& entry : entries) {
                if (entry.completeBaseName() == sound.name() && soundFileExtensions().contains(entry.suffix().toLower()))
                    return entry.filePath();
            }
        }
        return std::nullopt;
    case NotificationSound::Kind::custom: {
        if (!NotificationSound::isBareFileName(sound.fileName()))
            return std::nullopt;
        const QString path = Paths::join(m_environment.customSoundsDirectory, sound.fileName());
        return QFileInfo(path).isFile() ? std::optional(path) : std::nullopt;
    }
    }
    return std::nullopt;
}

void NotificationSounds::play(const NotificationSound& sound)
{
    SoundPlayer& player = *m_environment.player;
    if (m_hasCurrent)
        player.stop();
    const quint64 started = ++m_plays;
    const std::optional<QString> path = filePath(sound);
    // A file that is there but does not decode is found out after this returns.
    const QPointer<NotificationSounds> self(this);
    const auto undecodable = [self, sound, started] {
        if (self)
            self->couldNotLoad(sound, started);
    };
    if (path && player.play(*path, undecodable)) {
        m_hasCurrent = true;
        return;
    }
    couldNotLoad(sound, started);
}

// Apple Default falls back to the system's beep (unless a later sound has started since);
// any other sound is named in the log and stays silent.
void NotificationSounds::couldNotLoad(const NotificationSound& sound, quint64 play)
{
    if (!sound.isAppleDefault())
        qCCritical(notificationSoundsLog(), "could not load sound %s", qPrintable(sound.title()));
    else if (play == m_plays)
        m_environment.player->beep();
}

QFuture<NotificationSounds::ImportResult> NotificationSounds::importSound(const QString& sourcePath) const
{
    const QString folder = m_environment.customSoundsDirectory;
    return QtConcurrent::run([sourcePath, folder]() -> ImportResult {
        const MediaProbe::AudioFacts facts = MediaProbe::audioFacts(sourcePath);
        if (!facts.hasAudio)
            return failed(ImportError::unreadable);
        if (facts.duration && *facts.duration > longestImport)
            return failed(ImportError::tooLong);
        const QFileInfo source(sourcePath);
        const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        const QString fileName = source.suffix().isEmpty() ? uuid : uuid + u'.' + source.suffix().toLower();
        QString reason;
        if (PrivateFiles::makeFolder(folder) != 0)
            reason = QStringLiteral("the folder %1 could not be made").arg(folder);
        else
            copyWhole(sourcePath, Paths::join(folder, fileName), &reason);
        if (!reason.isEmpty()) {
            qCCritical(notificationSoundsLog(), "could not import sound: %s", qPrintable(reason));
            return failed(ImportError::copyFailed);
        }
        return {NotificationSound::custom(fileName, source.completeBaseName()), ImportError::unreadable};
    });
}
