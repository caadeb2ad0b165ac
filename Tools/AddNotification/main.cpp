// Adds one notification, delivered now, to the Notification Center database of a home (the
// one the program reads under that root), the way the system records it:
//   add-sample-notification --home ROOT --app com.apple.MobileSMS --title TITLE --body BODY [--subtitle TEXT]
// The running program shows it with its next poll.

#include "Clock/Date.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SQLiteWriter.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "Paths/Paths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <QUuid>

#include <exception>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "add-sample-notification: " << message << '\n';
    return 1;
}

// The record's property list: texts under "req"/"cont", as the system writes them.
QByteArray record(const QString& app, const QString& title, const QString& subtitle, const QString& body)
{
    QVariantMap content { { QStringLiteral("titl"), title }, { QStringLiteral("body"), body } };
    if (!subtitle.isEmpty())
        content.insert(QStringLiteral("subt"), subtitle);
    const QVariantMap request { { QStringLiteral("cont"), content },
                                { QStringLiteral("iden"), QUuid::createUuid().toString(QUuid::WithoutBraces) } };
    return PlistEncoding::binary(QVariantMap { { QStringLiteral("app"), app }, { QStringLiteral("req"), request } });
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
    parser.process(application);

    const QString home = parser.value(QStringLiteral("home"));
    const QString title = parser.value(QStringLiteral("title"));
    if (home.isEmpty() || title.isEmpty())
        return fail(QStringLiteral("give --home ROOT and --title TEXT (see --help)"));

    Paths::setRoot(home);
    const std::optional<QString> database = NotificationDatabaseLocator::resolvePath();
    if (!database)
        return fail(QStringLiteral("no Notification Center database under %1 (write one with write-sample-home)").arg(home));

    try {
        const QString app = parser.value(QStringLiteral("app"));
        SQLiteWriter writer(*database, SQLiteWriter::Mode::openExisting);
        writer.begin();
        writer.insert(QStringLiteral("INSERT INTO app (identifier) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM app WHERE identifier = ?1)"),
                      { app });
        const double now = Date::fromQDateTime(QDateTime::currentDateTimeUtc()).secondsSinceReferenceDate;
        const qint64 rowid = writer.insert(QStringLiteral(
            "INSERT INTO record (app_id, data, request_date, delivered_date, presented, style)"
            " VALUES ((SELECT app_id FROM app WHERE identifier = ?), ?, ?, ?, 1, 1)"),
            { app, record(app, title, parser.value(QStringLiteral("subtitle")), parser.value(QStringLiteral("body"))), now, now });
        writer.commit();
        QTextStream(stdout) << "added row " << rowid << " to " << *database << '\n';
    } catch (const std::exception& error) {
        return fail(QString::fromUtf8(error.what()));
    }
    return 0;
}
