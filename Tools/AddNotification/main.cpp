// Adds one notification, delivered now, to the Notification Center database of a home (the
// one the program reads under that root), the way the system records it:
//   add-sample-notification --home ROOT --app com.apple.MobileSMS --title TITLE --body BODY [--subtitle TEXT]
//                           [--attachment PATH]
// The running program shows it with its next poll.

#include "FixtureBuilder/DeliveredNotification.h"
#include "FixtureBuilder/SQLiteWriter.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "Paths/Paths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// How long a database that other programs keep locked (the system, the running program,
// other copies of this tool) is waited for.
constexpr auto busyLimit = 10s;

int fail(const QString& message)
{
    QTextStream(stderr) << "add-sample-notification: " << message << '\n';
    return 1;
}

// Why none of the home's database files could be read: SQLite's answer for the first.
QString unreadableReason(const QStringList& files)
{
    try {
        SQLiteWriter probe(files.first(), SQLiteWriter::Mode::openExisting, 0);
        probe.execute(QStringLiteral("SELECT rowid FROM record LIMIT 1"));
        return QStringLiteral("%1 could not be read").arg(files.first());
    } catch (const SQLiteWriter::Error& error) {
        return QStringLiteral("%1 could not be read (%2)").arg(files.first(), QString::fromUtf8(error.what()));
    }
}

}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Adds a notification, delivered now, to a home's Notification Center database."));
    parser.addHelpOption();
    parser.addOption({ QStringLiteral("home"), QStringLiteral("The home's root folder (as KESTOVAN_ROOT)."), QStringLiteral("root") });
    parser.addOption({ QStringLiteral("app"), QStringLiteral("The app's bundle identifier."), QStringLiteral("bundle-id"), QStringLiteral("com.apple.MobileSMS") });
    parser.addOption({ QStringLiteral("title"), QStringLiteral("The title."), QStringLiteral("text") });
    parser.addOption({ QStringLiteral("subtitle"), QStringLiteral("The subtitle."), QStringLiteral("text") });
    parser.addOption({ QStringLiteral("body"), QStringLiteral("The body."), QStringLiteral("text") });
    parser.addOption({ QStringLiteral("body-file"), QStringLiteral("The body, read from a UTF-8 file (for one longer than a command line takes)."),
                       QStringLiteral("path") });
    parser.addOption({ QStringLiteral("sound"), QStringLiteral("The notification plays a sound of its own.") });
    parser.addOption({ QStringLiteral("attachment"), QStringLiteral("A file the notification carries as its attachment."), QStringLiteral("path") });
    parser.process(application);

    QString body = parser.value(QStringLiteral("body"));
    if (parser.isSet(QStringLiteral("body-file"))) {
        QFile file(parser.value(QStringLiteral("body-file")));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1 could not be read").arg(file.fileName()));
        body = QString::fromUtf8(file.readAll());
    }

    const QString home = parser.value(QStringLiteral("home"));
    const QString title = parser.value(QStringLiteral("title"));
    if (home.isEmpty() || title.isEmpty())
        return fail(QStringLiteral("give --home ROOT and --title TEXT (see --help)"));

    Paths::setRoot(home);
    const QDeadlineTimer deadline(busyLimit);
    // Finding the database reads it: while writers hold it locked, that waits too.
    std::optional<NotificationDatabaseLocator::Choice> database;
    QStringList files;
    for (;;) {
        database = NotificationDatabaseLocator::locate(int(std::max<qint64>(deadline.remainingTime(), 0)));
        if (database)
            break;
        files = NotificationDatabaseLocator::candidatePaths();
        files.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
        if (files.isEmpty())
            return fail(QStringLiteral("no Notification Center database under %1 (write one with write-sample-home)").arg(home));
        if (deadline.hasExpired())
            return fail(unreadableReason(files));
        QThread::msleep(50);
    }

    const DeliveredNotification notification { parser.value(QStringLiteral("app")), title,
                                               parser.value(QStringLiteral("subtitle")), body,
                                               parser.isSet(QStringLiteral("sound")), parser.value(QStringLiteral("attachment")) };
    const auto remaining = std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0));
    const DeliveredNotification::Result added = notification.addTo(database->path, std::max(remaining, std::chrono::milliseconds(1000)));
    if (!added.rowID)
        return fail(added.error);
    QTextStream(stdout) << "added row " << *added.rowID << " to " << database->path << '\n';
    return 0;
}
