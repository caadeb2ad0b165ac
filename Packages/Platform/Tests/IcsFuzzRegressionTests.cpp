#include "IcsRoundTrip.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

// Every input the calendar fuzzer once found breaking the reader or its writers
// (IcsFuzzRegressions/, one file each: an edit byte, then the file) is edited again in
// every way the fuzzer edits, and each promise of the writers must hold.
TEST(IcsFuzzRegressions, InputsThatOnceBrokeTheCalendarWritersNowKeepTheirPromises)
{
    QDirIterator files(QStringLiteral(KESTOVAN_ICS_FUZZ_REGRESSIONS), QDir::Files);
    int count = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll().mid(1);
        for (int choice = 0; choice < 256; ++choice) {
            const IcsRoundTrip::Outcome outcome = IcsRoundTrip::run(uint8_t(choice), text, Date { 800'000'000.0 });
            EXPECT_TRUE(outcome.broken.isEmpty()) << file.fileName().toStdString() << " edit " << choice << ": "
                                                  << outcome.broken.toStdString() << "\n" << outcome.written.toStdString();
        }
        ++count;
    }
    EXPECT_GT(count, 0) << "the regression inputs are next to this file";
}
