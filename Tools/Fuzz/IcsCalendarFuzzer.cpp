// Feeds arbitrary bytes to the calendar folder's iCalendar reader as one .ics file and makes
// one edit the program makes (IcsRoundTrip, beside the Platform tests); aborts when a
// promise of the writers breaks, showing the calendar as written. The first input byte
// picks the edit; the rest is the file. A crashing or aborting input belongs in
// Packages/Platform/Tests/IcsFuzzRegressions/, which the Platform tests replay.
//
// With KESTOVAN_FUZZ_SEEDS set to a folder, it writes the sample home's .ics files there as
// seed inputs (under a few edit bytes each) and exits.
#include "FixtureBuilder/SampleCalendars.h"
#include "IcsRoundTrip.h"
#include "Paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const Date fuzzNow { 800'000'000.0 };

void writeSeeds(const QString& folder)
{
    QTemporaryDir home;
    SampleCalendars::write(home.path(), fuzzNow);
    QDir().mkpath(folder);
    const QDir calendars(Paths::join(home.path(), QStringLiteral("Library/Calendars")));
    for (const QString& name : calendars.entryList({ QStringLiteral("*.ics") }, QDir::Files)) {
        QFile in(calendars.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = in.readAll();
        // An answer to the series, an answer to one occurrence, a completion, a snooze.
        for (const uint8_t choice : { 0x08, 0x48, 0x09, 0x18 }) {
            QFile out(QStringLiteral("%1/%2-%3").arg(folder, name).arg(choice, 2, 16, QLatin1Char('0')));
            if (out.open(QIODevice::WriteOnly))
                out.write(char(choice) + text);
        }
    }
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    if (qEnvironmentVariableIsSet("KESTOVAN_FUZZ_SEEDS")) {
        writeSeeds(qEnvironmentVariable("KESTOVAN_FUZZ_SEEDS"));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const IcsRoundTrip::Outcome outcome
        = IcsRoundTrip::run(data[0], QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), fuzzNow);
    if (!outcome.broken.isEmpty()) {
        std::fprintf(stderr, "ics-calendar-fuzzer: %s\nwritten calendar:\n%s\n", qPrintable(outcome.broken), outcome.written.constData());
        std::abort();
    }
    return 0;
}
