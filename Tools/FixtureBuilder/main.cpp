// Writes a sample home into a folder, with a Messages conversation of real media, for the
// sample run and for trying the tools by hand:
//   write-sample-home <folder>
#include "FixtureBuilder/SampleConversation.h"
#include "FixtureBuilder/SampleHome.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        err << "usage: write-sample-home <folder>\n";
        return 2;
    }
    try {
        const SampleHome home = SampleHome::write(arguments[1], Date::fromQDateTime(QDateTime::currentDateTimeUtc()));
        if (!SampleConversation::write(home))
            err << "write-sample-home: no media conversation (ffmpeg or espeak-ng failed)\n";
        QTextStream(stdout) << home.notificationDatabasePath << '\n';
    } catch (const std::exception& error) {
        err << "write-sample-home: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
