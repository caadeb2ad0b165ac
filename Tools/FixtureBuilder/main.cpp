// Writes a sample home into a folder, for the sample run and for trying the tools by hand:
//   write-sample-home [--with-media] <folder>
// --with-media adds a Messages conversation with a real picture, voice message and video
// (made with ffmpeg and espeak-ng), as the sample run shows it.
#include "FixtureBuilder/SampleCalendars.h"
#include "FixtureBuilder/SampleConversation.h"
#include "FixtureBuilder/SampleHome.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList arguments = app.arguments();
    const bool withMedia = arguments.removeAll(QStringLiteral("--with-media")) > 0;
    if (arguments.size() != 2) {
        err << "usage: write-sample-home [--with-media] <folder>\n";
        return 2;
    }
    try {
        const SampleHome home = SampleHome::write(arguments[1], Date::fromQDateTime(QDateTime::currentDateTimeUtc()));
        SampleCalendars::write(home.root + QStringLiteral("/Users/me"), home.now);
        if (withMedia && !SampleConversation::write(home))
            err << "write-sample-home: no media conversation (ffmpeg or espeak-ng failed)\n";
        QTextStream(stdout) << home.notificationDatabasePath << '\n';
    } catch (const std::exception& error) {
        err << "write-sample-home: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
