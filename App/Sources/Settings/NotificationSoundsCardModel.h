#pragma once

#include "Sounds/NotificationSounds.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The "Sounds" settings card's state over the sound table: the all-apps sound, the apps
// with their own sound, each menu's items, and the message of a failed import. Every
// choice is stored at once and played as a preview. An empty bundle identifier means all apps.
class NotificationSoundsCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString allAppsTitle READ allAppsTitle NOTIFY tableChanged)
    // The "Default" button's state: Apple Default for all apps and no app of its own.
    Q_PROPERTY(bool isAtDefault READ isAtDefault NOTIFY tableChanged)
    // {bundleID, name, soundTitle} per app with an entry, by name.
    Q_PROPERTY(QVariantList apps READ apps NOTIFY tableChanged)
    Q_PROPERTY(QString importError READ importError NOTIFY importErrorChanged)
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)

public:
    // Asks the user for a sound file with `message`; nothing when cancelled.
    using FileChooser = std::function<std::optional<QString>(const QString& message)>;

    explicit NotificationSoundsCardModel(QObject* parent = nullptr);
    // An import still under way outlives the card: its sound is assigned as chosen (without
    // the preview), or its file deleted when its app has gone meanwhile.
    ~NotificationSoundsCardModel() override;

    // The chooser every card uses: a file dialog for audio files unless replaced (tests).
    static void setFileChooser(FileChooser chooser);

    QString allAppsTitle() const { return m_table->allAppsSound().title(); }
    bool isAtDefault() const;
    QVariantList apps() const;
    QString importError() const { return m_importError; }
    bool isImporting() const { return m_import.isRunning(); }

    // The menu of a sound: {kind: "appleDefault"|"system"|"custom"|"separator"|"chooseFile",
    // title, checked, enabled}, in menu order.
    Q_INVOKABLE QVariantList menuItems(const QString& bundleID) const;
    Q_INVOKABLE void chooseAppleDefault(const QString& bundleID);
    Q_INVOKABLE void chooseSystem(const QString& name, const QString& bundleID);
    Q_INVOKABLE void chooseFile(const QString& bundleID);
    Q_INVOKABLE void play(const QString& bundleID);
    Q_INVOKABLE void resetToDefaults();
    Q_INVOKABLE void removeApp(const QString& bundleID);
    Q_INVOKABLE void openSystemNotificationSettings(const QString& bundleID);

    // The message shown for a failed import.
    static QString message(NotificationSounds::ImportError error);

signals:
    void tableChanged();
    void importErrorChanged();
    void isImportingChanged();

private:
    std::optional<NotificationSound> soundOf(const QString& bundleID) const;
    void choose(const NotificationSound& sound, const QString& bundleID);
    void setImportError(const QString& text);

    QPointer<NotificationSounds> m_table;
    QString m_importError;
    QString m_importFor;
    // An import has started whose result the card has not taken yet.
    bool m_importPending = false;
    QFutureWatcher<NotificationSounds::ImportResult> m_import;
};
