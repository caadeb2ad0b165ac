// kestovan-sample-player [--covers FOLDER] [--paused] [--name NAME]: an MPRIS player on the
// session bus ("org.mpris.MediaPlayer2.KestovanSamplePlayer", or ".NAME" with NAME as its
// desktop entry, so several can run side by side) with three tracks; covers are drawn into
// FOLDER (kept when already there).
#include "MprisAdaptors.h"
#include "SamplePlayer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QMetaProperty>

#include <cstdio>

int main(int argc, char* argv[])
{
    // No window is shown; the offscreen platform keeps it from needing a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qsizetype coversAt = arguments.indexOf(QStringLiteral("--covers"));
    const QString covers = coversAt > 0 ? arguments.value(coversAt + 1) : QString();
    const qsizetype nameAt = arguments.indexOf(QStringLiteral("--name"));
    const QString name = nameAt > 0 ? arguments.value(nameAt + 1) : QString();

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("kestovan-sample-player: no session bus\n", stderr);
        return 1;
    }
    SamplePlayer player(covers, !arguments.contains(QStringLiteral("--paused")));
    QObject root;
    new MprisRootAdaptor(&root, name.isEmpty() ? QStringLiteral("kestovan-sample-player") : name);
    auto* playerAdaptor = new MprisPlayerAdaptor(&player, &root);
    QObject::connect(&player, &SamplePlayer::propertiesChanged, &root, [&bus, playerAdaptor](const QStringList& names) {
        QVariantMap changed;
        for (const QString& name : names) {
            const QMetaObject* meta = playerAdaptor->metaObject();
            const int index = meta->indexOfProperty(name.toLatin1().constData());
            if (index >= 0)
                changed.insert(name, meta->property(index).read(playerAdaptor));
        }
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/mpris/MediaPlayer2"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.mpris.MediaPlayer2.Player") << changed << QStringList();
        bus.send(signal);
    });
    if (!bus.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), &root)
        || !bus.registerService(QStringLiteral("org.mpris.MediaPlayer2.") + (name.isEmpty() ? QStringLiteral("KestovanSamplePlayer") : name))) {
        std::fputs("kestovan-sample-player: the player's bus name is taken\n", stderr);
        return 1;
    }
    return app.exec();
}
