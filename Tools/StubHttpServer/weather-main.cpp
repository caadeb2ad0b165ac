// weather-stub-server: a local stand-in for the forecast and geocoding service, for the
// sample run and for trying the weather widget by hand. Answers /v1/search for Lisbon and
// Porto and /v1/forecast with their recorded forecasts moved to today, and prints every
// request it receives.
#include "StubHttpServer.h"
#include "WeatherRecordings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the forecast and geocoding service."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (default 8908)."),
                                  QStringLiteral("port"), QStringLiteral("8908"));
    parser.addOption(portOption);
    parser.process(app);

    StubHttpServer server;
    WeatherRecordings::install(server);
    QTextStream out(stdout);
    QObject::connect(&server, &StubHttpServer::received, [&out](const StubHttpServer::Request& request) {
        out << request.method << ' ' << request.path << '?' << request.rawQuery << Qt::endl;
    });
    if (!server.start(parser.value(portOption).toUShort())) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << parser.value(portOption) << Qt::endl;
        return 1;
    }
    out << "listening on " << server.url(QStringLiteral("/")).toString() << Qt::endl;
    return app.exec();
}
