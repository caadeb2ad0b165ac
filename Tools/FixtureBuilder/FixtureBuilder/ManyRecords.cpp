/*
 * Fills an existing notification database with many generated records in a single transaction.
 * add() makes sure the four app rows exist, then spreads the records evenly over a stretch of
 * time, choosing each one's app from its index and counting as it goes. The counts therefore
 * describe exactly what was inserted, and the same home and count give the same rows.
 */
#include "FixtureBuilder/ManyRecords.h"

#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SQLiteWriter.h"

#include <QVariant>

namespace {

constexpr double day = 86400;

// The property list's own date stays 0; the delivery time is stored in the row's columns instead.
QByteArray record(const QString& title, const QString& body)
{
    using Map = QVariantMap;
    const Map content { { QStringLiteral("titl"), title }, { QStringLiteral("body"), body } };
    const Map request { { QStringLiteral("cont"), content }, { QStringLiteral("iden"), QStringLiteral("many-") + title } };
    return PlistEncoding::binary(Map { { QStringLiteral("app"), QStringLiteral("sample") }, { QStringLiteral("req"), request },
                                       { QStringLiteral("date"), 0.0 } });
}

}

ManyRecords::Counts ManyRecords::add(const SampleHome& home, int count)
{
    Counts counts;
    if (count <= 0)
        return counts;
    SQLiteWriter writer(home.notificationDatabasePath, SQLiteWriter::Mode::openExisting);
    const QStringList apps { QStringLiteral("com.example.mail"), QStringLiteral("com.example.calendar"),
                             QStringLiteral("org.example.news"), QStringLiteral("io.example.tracker") };
    // If an insert throws, commit() is not reached and closing the connection rolls everything
    // back, so the database gains either all the records or none.
    writer.begin();
    for (const QString& app : apps)
        writer.execute(QStringLiteral("INSERT INTO app (identifier) SELECT '%1' WHERE NOT EXISTS "
                                      "(SELECT 1 FROM app WHERE identifier = '%1')").arg(app));
    // Most of the day before the samples, oldest first.
    const double first = home.now.secondsSinceReferenceDate - 6.9 * day;
    // The records run from 6.9 days before `now` to just short of 6.01 days before it. For a count
    // of 1000 they are about 77 seconds apart.
    const double step = 0.89 * day / count;
    for (int i = 0; i < count; ++i) {
        QString app;
        // The calendar test must stay first, since both can hold: 775 % 256 is 7 and 775 % 25 is
        // 0, and that record is the calendar's. Otherwise 6 of every 25 are Mail's, and the rest
        // alternate between the last two apps by even and odd index.
        if (i % 256 == 7) {
            app = apps[1];
            ++counts.calendar;
        } else if (i % 25 < 6) {
            app = apps[0];
            ++counts.mail;
        } else {
            app = apps[2 + i % 2];
            ++counts.others;
        }
        const double date = first + i * step;
        writer.insert(QStringLiteral("INSERT INTO record (app_id, data, request_date, delivered_date, presented, style)"
                                     " VALUES ((SELECT app_id FROM app WHERE identifier = ?), ?, ?, ?, 1, 1)"),
                      { app, record(QStringLiteral("Digest %1").arg(i), QStringLiteral("Entry %1 of a long week").arg(i)), date, date });
    }
    writer.commit();
    return counts;
}
