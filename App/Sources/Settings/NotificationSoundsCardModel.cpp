#include "Settings/NotificationSoundsCardModel.h"

#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QPointer>
#include <QUrl>

namespace {

// A file dialog for one sound file: the six sound file extensions, or any file whose type
// is audio.
std::optional<QString> askWithDialog(const QString& message)
{
    QStringList sounds;
    for (const QString& extension : NotificationSounds::soundFileExtensions())
        sounds.append(QStringLiteral("*.") + extension);
    QStringList audio;
    for (const QMimeType& type : QMimeDatabase().allMimeTypes()) {
        if (type.name().startsWith(QStringLiteral("audio/")))
            audio.append(type.globPatterns());
    }
    audio.removeDuplicates();
    QFileDialog dialog(nullptr, message);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QCoreApplication::translate("NotificationSoundsCard", "Sound files (%1)").arg(sounds.join(u' ')), QCoreApplication::translate("NotificationSoundsCard", "Audio files (%1)").arg(audio.join(u' '))});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

NotificationSoundsCardModel::FileChooser& chooser()
{
    static NotificationSoundsCardModel::FileChooser chosen = askWithDialog;
    return chosen;
}

QVariantMap menuItem(const QString& kind, const QString& title = {}, bool checked = false, bool enabled = true)
{
    return {{QStringLiteral("kind"), kind}, {QStringLiteral("title"), title}, {QStringLiteral("checked"), checked},
            {QStringLiteral("enabled"), enabled}};
}

// Gives `sound` to the app with `bundleID` (under the name it has in the table), or to all
// apps when that is empty.
void assignSound(NotificationSounds& table, const NotificationSound& sound, const QString& bundleID)
{
    if (bundleID.isEmpty()) {
        table.setAllAppsSound(sound);
        return;
    }
    QString name = bundleID;
    for (const SoundApp& app : table.configuredApps()) {
        if (app.bundleID == bundleID)
            name = app.name;
    }
    table.setSound(sound, {bundleID, name});
}

// An imported sound still has its place unless it was for an app whose entry went while the
// file was checked and copied (a removed row, a reset): then the copy goes instead of bringing
// the app back.
bool importKeepsItsPlace(NotificationSounds& table, const NotificationSound& imported, const QString& bundleID)
{
    if (bundleID.isEmpty() || table.contains(bundleID))
        return true;
    table.discardImport(imported);
    return false;
}

}

NotificationSoundsCardModel::NotificationSoundsCardModel(QObject* parent) : QObject(parent), m_table(&NotificationSounds::shared())
{
    connect(m_table, &NotificationSounds::soundsChanged, this, &NotificationSoundsCardModel::tableChanged);
    connect(m_table, &NotificationSounds::allAppsSoundChanged, this, &NotificationSoundsCardModel::tableChanged);
    connect(&m_import, &QFutureWatcher<NotificationSounds::ImportResult>::finished, this, [this] {
        m_importPending = false;
        emit isImportingChanged();
        const NotificationSounds::ImportResult result = m_import.result();
        if (!result.sound)
            setImportError(message(result.error));
        else if (m_table && importKeepsItsPlace(*m_table, *result.sound, m_importFor))
            choose(*result.sound, m_importFor);
    });
}

NotificationSoundsCardModel::~NotificationSoundsCardModel()
{
    if (!m_importPending || !m_table)
        return;
    const QPointer<NotificationSounds> table = m_table;
    m_import.future().then(table.data(), [table, bundleID = m_importFor](const NotificationSounds::ImportResult& result) {
        if (table && result.sound && importKeepsItsPlace(*table, *result.sound, bundleID))
            assignSound(*table, *result.sound, bundleID);
    });
}

void NotificationSoundsCardModel::setFileChooser(FileChooser given)
{
    chooser() = given ? std::move(given) : FileChooser(askWithDialog);
}

bool NotificationSoundsCardModel::isAtDefault() const
{
    return m_table->allAppsSound().isAppleDefault() && m_table->sounds().isEmpty();
}

QVariantList NotificationSoundsCardModel::apps() const
{
    QVariantList rows;
    for (const SoundApp& app : m_table->configuredApps()) {
        rows.append(QVariantMap {{QStringLiteral("bundleID"), app.bundleID},
                                 {QStringLiteral("name"), app.name},
                                 {QStringLiteral("soundTitle"), m_table->sounds().value(app.bundleID, NotificationSound::appleDefault()).title()}});
    }
    return rows;
}

std::optional<NotificationSound> NotificationSoundsCardModel::soundOf(const QString& bundleID) const
{
    if (bundleID.isEmpty())
        return m_table->allAppsSound();
    const auto it = m_table->sounds().constFind(bundleID);
    return it == m_table->sounds().constEnd() ? std::nullopt : std::optional(*it);
}

QVariantList NotificationSoundsCardModel::menuItems(const QString& bundleID) const
{
    const NotificationSound current = soundOf(bundleID).value_or(NotificationSound::appleDefault());
    QVariantList items {menuItem(QStringLiteral("appleDefault"), NotificationSound::appleDefault().title(), current.isAppleDefault()),
                        menuItem(QStringLiteral("separator"))};
    for (const QString& name : m_table->systemSoundNames())
        items.append(menuItem(QStringLiteral("system"), name, current == NotificationSound::system(name)));
    items.append(menuItem(QStringLiteral("separator")));
    if (current.isCustom())
        items.append(menuItem(QStringLiteral("custom"), current.title(), true, false));
    items.append(menuItem(QStringLiteral("chooseFile"), QCoreApplication::translate("NotificationSoundsCard", "Choose File…")));
    return items;
}

void NotificationSoundsCardModel::choose(const NotificationSound& sound, const QString& bundleID)
{
    setImportError({});
    assignSound(*m_table, sound, bundleID);
    m_table->play(sound);
}

void NotificationSoundsCardModel::chooseAppleDefault(const QString& bundleID)
{
    choose(NotificationSound::appleDefault(), bundleID);
}

void NotificationSoundsCardModel::chooseSystem(const QString& name, const QString& bundleID)
{
    choose(NotificationSound::system(name), bundleID);
}

void NotificationSoundsCardModel::chooseFile(const QString& bundleID)
{
    if (m_import.isRunning())
        return;
    QString appName;
    for (const SoundApp& app : m_table->configuredApps()) {
        if (app.bundleID == bundleID)
            appName = app.name;
    }
    const QString prompt = bundleID.isEmpty() ? QCoreApplication::translate("NotificationSoundsCard", "Choose a sound for all notifications")
                                              : QCoreApplication::translate("NotificationSoundsCard", "Choose a sound for %1 notifications").arg(appName);
    // A copy: a chooser may replace itself while it runs.
    const FileChooser ask = chooser();
    const std::optional<QString> path = ask(prompt);
    if (!path)
        return;
    m_importFor = bundleID;
    m_importPending = true;
    m_import.setFuture(m_table->importSound(*path));
    emit isImportingChanged();
}

void NotificationSoundsCardModel::play(const QString& bundleID)
{
    if (const std::optional<NotificationSound> sound = soundOf(bundleID))
        m_table->play(*sound);
}

void NotificationSoundsCardModel::resetToDefaults()
{
    m_table->resetToDefaults();
}

void NotificationSoundsCardModel::removeApp(const QString& bundleID)
{
    m_table->removeSound(bundleID);
}

void NotificationSoundsCardModel::openSystemNotificationSettings(const QString& bundleID)
{
    const QString base = QStringLiteral("x-apple.systempreferences:com.apple.Notifications-Settings.extension");
    QUrl url(base + QStringLiteral("?id=") + bundleID, QUrl::StrictMode);
    if (!url.isValid())
        url = QUrl(base);
    Workspace::shared().openURL(url);
}

QString NotificationSoundsCardModel::message(NotificationSounds::ImportError error)
{
    switch (error) {
    case NotificationSounds::ImportError::unreadable:
        return QCoreApplication::translate("NotificationSoundsCard", "That file couldn't be played as a sound.");
    case NotificationSounds::ImportError::tooLong:
        return QCoreApplication::translate("NotificationSoundsCard", "Choose a sound shorter than 30 seconds.");
    case NotificationSounds::ImportError::copyFailed:
        return QCoreApplication::translate("NotificationSoundsCard", "That sound couldn't be saved. Try another file.");
    }
    return {};
}

void NotificationSoundsCardModel::setImportError(const QString& message)
{
    if (message == m_importError)
        return;
    m_importError = message;
    emit importErrorChanged();
}
