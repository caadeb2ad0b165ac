// Writes a sample home into a folder, for the sample run and for trying the tools by hand:
//   write-sample-home [--with-media] [--records N] [--] <folder>
// --with-media adds a Messages conversation with a real picture, voice message and video
// (made with ffmpeg and espeak-ng), as the sample run shows it; --records N adds N more
// notifications (a home of 100,000 that were never cleared). An argument that begins with
// "-" is an option, never the folder (a folder of such a name follows "--"): --help prints
// the usage and ends with status 0, an option it does not know prints the usage and ends with
// status 2, writing nothing.
#include "FixtureBuilder/SampleCalendars.h"
#include "FixtureBuilder/SampleConversation.h"
#include "FixtureBuilder/ManyRecords.h"
#include "FixtureBuilder/SampleHome.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

namespace {

constexpr auto usage = "usage: write-sample-home [--with-media] [--records N] [--] <folder>\n";

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    bool withMedia = false;
    int records = 0;
    QStringList folders;
    bool optionsEnded = false;
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            folders.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            QTextStream(stdout) << usage;
            return 0;
        } else if (argument == QLatin1String("--with-media")) {
            withMedia = true;
        } else if (argument == QLatin1String("--records")) {
            bool ok = false;
            records = arguments.value(++i).toInt(&ok);
            if (!ok || records < 0) {
                err << "write-sample-home: --records takes a count of 0 or more\n" << usage;
                return 2;
            }
        } else {
            err << "write-sample-home: unknown option " << argument << '\n' << usage;
            return 2;
        }
    }
    if (folders.size() != 1) {
        err << usage;
        return 2;
    }
    try {
        const SampleHome home = SampleHome::write(folders.first(), Date::fromQDateTime(QDateTime::currentDateTimeUtc()));
        SampleCalendars::write(home.root + QStringLiteral("/Users/me"), home.now);
        ManyRecords::add(home, records);
        if (withMedia && !SampleConversation::write(home))
            err << "write-sample-home: no media conversation (ffmpeg or espeak-ng failed)\n";
        QTextStream(stdout) << home.notificationDatabasePath << '\n';
    } catch (const std::exception& error) {
        err << "write-sample-home: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
