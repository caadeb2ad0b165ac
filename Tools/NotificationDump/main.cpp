// notification-dump [--home ROOT] [--max-rows N] [--max-age SECONDS] DATABASE
//
// Reads DATABASE with the program's own reader and record parser, as the feed's first load
// does (the newest rows of the age window), and prints the items as a JSON array. ROOT is the
// folder the apps, system bundles and chat databases are looked up under (a sample home).
// A file that cannot be read gives a message on stderr and exit status 1.
#include "NotificationStore/Database/NotificationDatabaseSession.h"
#include "Paths/Paths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("notification-dump"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints the notification items of a Notification Center database as JSON."));
    parser.addHelpOption();
    const QCommandLineOption homeOption(QStringLiteral("home"), QStringLiteral("Root folder of the home to resolve apps and media in."), QStringLiteral("root"));
    const QCommandLineOption rowsOption(QStringLiteral("max-rows"), QStringLiteral("Most rows to read (200)."), QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption ageOption(QStringLiteral("max-age"), QStringLiteral("Oldest row to read, in seconds before now (604800)."), QStringLiteral("seconds"), QStringLiteral("604800"));
    parser.addOptions({ homeOption, rowsOption, ageOption });
    parser.addPositionalArgument(QStringLiteral("database"), QStringLiteral("The Notification Center database file."));
    parser.process(app);

    QTextStream err(stderr);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        err << "notification-dump: give exactly one database file (see --help)\n";
        return 2;
    }
    bool rowsOK = false, ageOK = false;
    NotificationReaderConfiguration configuration;
    configuration.maxRows = parser.value(rowsOption).toLongLong(&rowsOK);
    configuration.maxAge = parser.value(ageOption).toDouble(&ageOK);
    if (!rowsOK || configuration.maxRows < 0 || !ageOK || !std::isfinite(configuration.maxAge)) {
        err << "notification-dump: --max-rows and --max-age take numbers\n";
        return 2;
    }
    const QString database = QFileInfo(positional.first()).absoluteFilePath();
    if (!QFileInfo(database).isFile()) {
        err << "notification-dump: no such file: " << database << '\n';
        return 1;
    }
    configuration.databasePath = database;
    if (parser.isSet(homeOption))
        Paths::setRoot(QFileInfo(parser.value(homeOption)).absoluteFilePath());

    NotificationDatabaseSession session(configuration);
    const QList<NotificationItem> items = session.fetchLatest();
    if (session.lastError()) {
        err << "notification-dump: " << database << ": " << *session.lastError() << '\n';
        return 1;
    }
    OrderedJson array = OrderedJson::array();
    for (const NotificationItem& item : items)
        array.append(item.toJson());
    QTextStream(stdout) << QString::fromUtf8(array.toJson()) << '\n';
    return 0;
}
