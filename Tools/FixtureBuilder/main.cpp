// Writes a sample home into a folder, for the sample run and for trying the tools by hand:
//   write-sample-home [--with-media] [--records N] <folder>
// --with-media adds a Messages conversation with a real picture, voice message and video
// (made with ffmpeg and espeak-ng), as the sample run shows it; --records N adds N more
// notifications (a home of 100,000 that were never cleared).
#include "FixtureBuilder/SampleCalendars.h"
#include "FixtureBuilder/SampleConversation.h"
#include "FixtureBuilder/ManyRecords.h"
#include "FixtureBuilder/SampleHome.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList arguments = app.arguments();
    const bool withMedia = arguments.removeAll(QStringLiteral("--with-media")) > 0;
    int records = 0;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--records")); at > 0) {
        bool ok = false;
        records = arguments.value(at + 1).toInt(&ok);
        if (!ok || records < 0)
            records = -1;
        arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    }
    if (arguments.size() != 2 || records < 0) {
        err << "usage: write-sample-home [--with-media] [--records N] <folder>\n";
        return 2;
    }
    try {
        const SampleHome home = SampleHome::write(arguments[1], Date::fromQDateTime(QDateTime::currentDateTimeUtc()));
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
