// kestovan-nowplaying: follows the session bus's MPRIS players.
//   kestovan-nowplaying stream [--debounce=MS]   what plays, as JSON lines, until killed or
//                                                its standard input ends
//   kestovan-nowplaying send 2|4|5               play/pause, next, previous
//   kestovan-nowplaying seek MICROSECONDS        moves the position
//   kestovan-nowplaying --help                   this usage, status 0; anything it does not
//                                                know: the usage, status 2
// The player followed is at first a playing one, else a paused one, else any, ties by bus
// name, then the same one until another starts playing; commands go to the one followed.
#include "MprisFollower.h"
#include "PayloadStream.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <limits>

#include <unistd.h>

namespace {

constexpr auto usageText = "usage: kestovan-nowplaying stream [--debounce=MS] | send 2|4|5 | seek MICROSECONDS\n";

// An argument it does not know (a stream option among them): the usage, and status 2.
int usage()
{
    std::fputs(usageText, stderr);
    return 2;
}

// A decimal count of microseconds, held within the signed 64-bit range.
qint64 clampedMicroseconds(const QString& text, bool* valid)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
    *valid = number.match(text).hasMatch();
    if (!*valid)
        return 0;
    bool fits = false;
    const qint64 value = text.toLongLong(&fits);
    if (fits)
        return value;
    return text.startsWith(QLatin1Char('-')) ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

int command(MprisFollower& follower, const QStringList& arguments)
{
    const MprisFollower::Player* player = follower.chosen();
    if (!player)
        return 1;
    QDBusMessage call;
    const auto method = [player](const char* name) {
        return QDBusMessage::createMethodCall(player->busName, QStringLiteral("/org/mpris/MediaPlayer2"),
                                              QStringLiteral("org.mpris.MediaPlayer2.Player"), QLatin1String(name));
    };
    if (arguments.value(0) == QLatin1String("send")) {
        const QString code = arguments.value(1);
        if (code == QLatin1String("2"))
            call = method("PlayPause");
        else if (code == QLatin1String("4"))
            call = method("Next");
        else if (code == QLatin1String("5"))
            call = method("Previous");
        else
            return usage();
    } else {
        bool valid = false;
        qint64 position = std::max<qint64>(0, clampedMicroseconds(arguments.value(1), &valid));
        if (!valid)
            return usage();
        bool hasLength = false;
        const qint64 length = player->metadata.value(QStringLiteral("mpris:length")).toLongLong(&hasLength);
        if (hasLength && length > 0)
            position = std::min(position, length);
        const QVariant trackID = player->metadata.value(QStringLiteral("mpris:trackid"));
        const QDBusObjectPath path = trackID.canConvert<QDBusObjectPath>() ? trackID.value<QDBusObjectPath>()
                                                                           : QDBusObjectPath(trackID.toString());
        call = method("SetPosition");
        call << QVariant::fromValue(path) << position;
    }
    const QDBusMessage reply = follower.bus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage ? 0 : 1;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString mode = arguments.value(0);
    if (mode == QLatin1String("--help") || mode == QLatin1String("-h")) {
        std::fputs(usageText, stdout);
        return 0;
    }
    MprisFollower follower(QDBusConnection::sessionBus());
    if (mode == QLatin1String("stream")) {
        int debounce = 200;
        for (const QString& argument : arguments.mid(1)) {
            bool valid = false;
            if (argument.startsWith(QLatin1String("--debounce=")))
                debounce = std::clamp(argument.mid(11).toInt(&valid), 0, 10000);
            if (!valid)
                return usage();
        }
        if (!follower.start(true)) {
            std::fputs("kestovan-nowplaying: no session bus\n", stderr);
            return 1;
        }
        PayloadStream stream(follower, debounce, stdout);
        stream.begin();
        // The program keeps our input open and never writes to it: its end means the program is
        // gone, killed or crashed, and a stream that printed nothing would otherwise never notice.
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&app, &input] {
            char discarded[256];
            const ssize_t read = ::read(STDIN_FILENO, discarded, sizeof discarded);
            if (read == 0 || (read < 0 && errno != EINTR && errno != EAGAIN)) {
                input.setEnabled(false);
                app.quit();
            }
        });
        return app.exec();
    }
    bool valid = false;
    if (mode == QLatin1String("send") && arguments.size() == 2)
        valid = QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}.contains(arguments[1]);
    else if (mode == QLatin1String("seek") && arguments.size() == 2)
        clampedMicroseconds(arguments[1], &valid);
    if (valid) {
        if (!follower.start(false))
            return 1;
        return command(follower, arguments);
    }
    return usage();
}
