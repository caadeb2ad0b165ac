// kestovan-sample-player [--covers FOLDER] [--paused] [--name NAME]: an MPRIS player on the
// session bus ("org.mpris.MediaPlayer2.KestovanSamplePlayer", or ".NAME" with NAME as its
// desktop entry, so several can run side by side) with three tracks; covers are drawn into
// FOLDER (kept when already there). --help prints the usage and ends with status 0; an option
// it does not know, or one without its value (an option is never taken for FOLDER or NAME),
// prints the usage and ends with status 2.
#include "MprisAdaptors.h"
#include "SamplePlayer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QMetaProperty>

#include <cstdio>

namespace {

constexpr auto usage = "usage: kestovan-sample-player [--covers FOLDER] [--paused] [--name NAME]\n";

}

int main(int argc, char* argv[])
{
    // No window is shown; the offscreen platform keeps it from needing a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QString covers, name;
    bool paused = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (argument == QLatin1String("--paused")) {
            paused = true;
            continue;
        }
        const bool takesValue = argument == QLatin1String("--covers") || argument == QLatin1String("--name");
        if (!takesValue || i + 1 >= arguments.size() || arguments[i + 1].isEmpty() || arguments[i + 1].startsWith(u'-')) {
            std::fprintf(stderr, takesValue ? "kestovan-sample-player: %s wants a value\n%s" : "kestovan-sample-player: unknown argument %s\n%s",
                         qPrintable(argument), usage);
            return 2;
        }
        (argument == QLatin1String("--covers") ? covers : name) = arguments[++i];
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fputs("kestovan-sample-player: no session bus\n", stderr);
        return 1;
    }
    SamplePlayer player(covers, !paused);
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
