// slack-stub-server: a local stand-in for the Slack Web API and token endpoint, for trying
// the connector by hand. Answers every method with {"ok":true} (the token endpoint with a
// workspace sign-in) and prints each request it receives.
#include "StubHttpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in for the Slack Web API."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1 (default 8907)."),
                                  QStringLiteral("port"), QStringLiteral("8907"));
    parser.addOption(portOption);
    parser.process(app);

    StubHttpServer server;
    server.setDefault(QStringLiteral("/api/oauth.v2.access"),
                      StubHttpServer::Answer::json(R"({"ok":true,"team":{"id":"T0001","name":"Acme"},)"
                                                   R"("authed_user":{"id":"U1","scope":"chat:write,reactions:write",)"
                                                   R"("access_token":"xoxp-local-stub","refresh_token":"xoxe-local-stub",)"
                                                   R"("expires_in":43200}})"));
    server.setDefault(QStringLiteral("/api/chat.postMessage"),
                      StubHttpServer::Answer::json(R"({"ok":true,"ts":"1700000000.000200"})"));
    QTextStream out(stdout);
    QObject::connect(&server, &StubHttpServer::received, [&out](const StubHttpServer::Request& request) {
        out << request.method << ' ' << request.path << ' ' << request.body << Qt::endl;
    });
    if (!server.start(parser.value(portOption).toUShort())) {
        QTextStream(stderr) << "cannot listen on 127.0.0.1:" << parser.value(portOption) << Qt::endl;
        return 1;
    }
    out << "listening on " << server.url(QStringLiteral("/api/")).toString() << Qt::endl;
    return app.exec();
}
