// lyrics-stub-server: a local stand-in for the LRCLIB lyrics service, for the sample run. It
// knows the sample player's three tracks (synced lyrics for the first, plain for the second,
// the third instrumental), answers 404 for any other track and prints each request.
#include "StubHttpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

const char* harbourLights =
    "[00:00.50]Lanterns on the water, one by one\n"
    "[00:05.00]The harbour hums a song we both know\n"
    "[00:10.00]Ropes and gulls and the last of the sun\n"
    "[00:15.00]Hold on, the tide is turning slow\n"
    "[00:20.00]\n"
    "[00:23.00]Harbour lights, harbour lights\n"
    "[00:27.00]Guide me home through the quiet nights\n"
    "[00:32.00]Every wave a letter I could write\n"
    "[00:37.00]Harbour lights, harbour lights\n"
    "[00:42.00]The ferry bell rings twice and fades away\n"
    "[00:47.00]Salt on my sleeve, a promise in my hand\n"
    "[00:52.00]We said we'd meet here at the end of day\n"
    "[00:57.00]Where the cold sea kisses the land\n"
    "[01:02.00]Harbour lights, harbour lights\n"
    "[01:06.00]Guide me home through the quiet nights\n"
    "[01:11.00]Every wave a letter I could write\n"
    "[01:16.00]Harbour lights, harbour lights\n";

const char* paperBoats =
    "We folded boats from yesterday's news\n"
    "And sent them down the gutter stream\n"
    "You said the blue one couldn't lose\n"
    "It sailed right into a dream\n\n"
    "Paper boats, paper boats\n"
    "Everything we loved still floats\n"
    "Paper boats, paper boats\n"
    "Carry all our little notes";

QJsonObject record(const char* title, double duration, const QJsonValue& plain, const QJsonValue& synced,
                   bool instrumental)
{
    return {{"id", 1},
            {"trackName", title},
            {"artistName", "The Sample Band"},
            {"albumName", "Kestovan Sessions"},
            {"duration", duration},
            {"instrumental", instrumental},
            {"plainLyrics", plain},
            {"syncedLyrics", synced}};
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the LRCLIB lyrics service."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (default 8909)."),
                                  QStringLiteral("port"), QStringLiteral("8909"));
    parser.addOption(portOption);
    parser.process(app);

    QString plainOfSynced;
    for (const QString& line : QString::fromUtf8(harbourLights).split('\n')) {
        const QString words = line.mid(line.indexOf(']') + 1);
        if (!words.isEmpty())
            plainOfSynced += words + '\n';
    }
    const QList<QJsonObject> tracks = {
        record("Harbour Lights", 185, plainOfSynced.trimmed(), QString::fromUtf8(harbourLights), false),
        record("Paper Boats", 161, QString::fromUtf8(paperBoats), QJsonValue::Null, false),
        record("Tidal Drift", 210, QJsonValue::Null, QJsonValue::Null, true),
    };

    StubHttpServer server;
    const QByteArray notFound = R"({"code":404,"name":"TrackNotFound","message":"Failed to find specified track"})";
    for (const char* path : {"/api/get-cached", "/api/get"})
        server.setDefault(QString::fromLatin1(path), StubHttpServer::Answer::json(notFound, 404));
    server.setDefault(QStringLiteral("/api/search"), StubHttpServer::Answer::json("[]"));
    for (const QJsonObject& track : tracks) {
        const QString title = track.value("trackName").toString();
        const QByteArray body = QJsonDocument(track).toJson(QJsonDocument::Compact);
        server.setRecorded(QStringLiteral("/api/get"), title, StubHttpServer::Answer::json(body));
        server.setRecorded(QStringLiteral("/api/search"), title,
                           StubHttpServer::Answer::json(QJsonDocument(QJsonArray{track}).toJson(QJsonDocument::Compact)));
    }

    QTextStream out(stdout);
    QObject::connect(&server, &StubHttpServer::received, [&out](const StubHttpServer::Request& request) {
        out << request.method << ' ' << request.path << '?' << request.rawQuery << Qt::endl;
    });
    if (!server.start(parser.value(portOption).toUShort())) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << parser.value(portOption) << Qt::endl;
        return 1;
    }
    out << "listening on " << server.url(QStringLiteral("/api/")).toString() << Qt::endl;
    return app.exec();
}
