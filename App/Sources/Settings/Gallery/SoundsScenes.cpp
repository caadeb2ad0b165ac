#include "Settings/Gallery/SoundsScenes.h"

#include "Bundle/Bundle.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "FixtureBuilder/ToneFiles.h"
#include "Paths/Paths.h"
#include "Settings/NotificationSoundsCardModel.h"
#include "Settings/SettingsModule.h"
#include "Sounds/InstalledApps.h"
#include "Sounds/NotificationSounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPromise>

namespace {

QUrl scene(const char* file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/Settings/Gallery/%1").arg(QLatin1String(file)));
}

void write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

void writeApp(const QString& folder, const QString& name, const QString& bundleID)
{
    write(Paths::join(folder, name + QStringLiteral(".app/Contents/Info.plist")),
          QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
                         "<string>%1</string></dict></plist>\n").arg(bundleID).toUtf8());
}

// Tones and apps in the gallery's home, and a sound table over them.
NotificationSounds& sampleTable()
{
    static NotificationSounds* table = [] {
        const QString sounds = Paths::system(QStringLiteral("/System/Library/Sounds"));
        write(sounds + QStringLiteral("/Chime.wav"), ToneFiles::wav(0.5, 880));
        write(sounds + QStringLiteral("/Marimba.aiff"), ToneFiles::aiff(0.4, 523));
        write(sounds + QStringLiteral("/Ripple.caf"), ToneFiles::caf(0.6, 698));
        const QString apps = Paths::system(QStringLiteral("/Applications"));
        writeApp(apps, QStringLiteral("WhatsApp"), QStringLiteral("net.whatsapp.WhatsApp"));
        writeApp(apps, QStringLiteral("Mail"), QStringLiteral("com.example.mail"));
        writeApp(apps, QStringLiteral("Slack"), QStringLiteral("com.tinyspeck.slackmacgap"));
        writeApp(apps, QStringLiteral("Notes"), QStringLiteral("com.example.notes"));
        writeApp(apps, QStringLiteral("News"), QStringLiteral("org.example.news"));
        writeApp(apps, QStringLiteral("Tracker"), QStringLiteral("io.example.tracker"));
        writeApp(Paths::system(QStringLiteral("/System/Applications")), QStringLiteral("Messages"), QStringLiteral("com.apple.MobileSMS"));
        auto* table = new NotificationSounds({}, QCoreApplication::instance());
        table->setRecentApps([] {
            return QList<SoundApp> {{QStringLiteral("com.apple.MobileSMS"), QStringLiteral("Messages")},
                                    {QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("WhatsApp")}};
        });
        NotificationSounds::setShared(table);
        return table;
    }();
    return *table;
}

QVariantMap soundsCard()
{
    SettingsModule::registerTypes();
    NotificationSounds& table = sampleTable();
    table.setSound(NotificationSound::system(QStringLiteral("Chime")), {QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("WhatsApp")});
    const QString bell = Paths::join(table.customSoundsDirectory(), QStringLiteral("6F1C2A4E-1B7D-4C55-9E0A-3A1B2C3D4E5F.wav"));
    write(bell, ToneFiles::wav(0.5, 1046));
    table.setSound(NotificationSound::custom(QFileInfo(bell).fileName(), QStringLiteral("Bell")),
                   {QStringLiteral("com.example.mail"), QStringLiteral("Mail")});
    // The first file chosen is a text file named like a sound, so the card shows its message.
    const QString notASound = Paths::join(Paths::temporary(), QStringLiteral("Not a sound.mp3"));
    write(notASound, "plain text");
    NotificationSoundsCardModel::setFileChooser([notASound](const QString&) -> std::optional<QString> {
        NotificationSoundsCardModel::setFileChooser({});
        return notASound;
    });
    return {};
}

QVariantMap appPicker()
{
    SettingsModule::registerTypes();
    NotificationSounds& table = sampleTable();
    table.add({QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("WhatsApp")});
    table.add({QStringLiteral("org.example.news"), QStringLiteral("News")});
    // A list that never finishes loading, for the loading state.
    static QPromise<QList<SoundApp>> never;
    auto* loading = new InstalledApps({}, [](const QStringList&) { return never.future(); }, QCoreApplication::instance());
    return {{QStringLiteral("loadingApps"), QVariant::fromValue<QObject*>(loading)}};
}

}

void SoundsScenes::add()
{
    GalleryScenes::add({QStringLiteral("sounds-card"),
                        QStringLiteral("the Sounds card with app rows and an import error, light and dark, and disabled"),
                        scene("SoundsCardScene.qml"), soundsCard});
    GalleryScenes::add({QStringLiteral("sound-app-picker"),
                        QStringLiteral("the app picker loading, and with recent and installed apps, two selected"),
                        scene("SoundAppPickerScene.qml"), appPicker});
}
