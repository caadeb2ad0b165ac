/*
 * Adds one notification to an existing database, retrying while other programs hold it locked. An
 * attempt opens the file, makes sure the app has a row, inserts the encoded record and commits,
 * all in one transaction. One deadline covers SQLite's own waiting and the retries; other errors
 * end the loop at once. The outcome is reported in Result, not thrown as a SQLite error.
 */
#include "FixtureBuilder/DeliveredNotification.h"

#include "Clock/Date.h"
#include "FixtureBuilder/PlistEncoding.h"
#include "FixtureBuilder/SQLiteWriter.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QUuid>
#include <QVariantMap>

namespace {

// Optional parts are left out entirely when unset, not stored empty. The identifier is new on each
// call, so a retried attempt carries another one.
QByteArray record(const DeliveredNotification& notification)
{
    QVariantMap content { { QStringLiteral("titl"), notification.title }, { QStringLiteral("body"), notification.body } };
    if (!notification.subtitle.isEmpty())
        content.insert(QStringLiteral("subt"), notification.subtitle);
    QVariantMap request { { QStringLiteral("cont"), content },
                          { QStringLiteral("iden"), QUuid::createUuid().toString(QUuid::WithoutBraces) } };
    if (!notification.attachmentPath.isEmpty())
        request.insert(QStringLiteral("atta"), QVariantList { QVariantMap { { QStringLiteral("pat"), notification.attachmentPath } } });
    if (notification.playsOwnSound)
        request.insert(QStringLiteral("soun"), QVariantMap { { QStringLiteral("nam"), QStringLiteral("default") } });
    return PlistEncoding::binary(QVariantMap { { QStringLiteral("app"), notification.app }, { QStringLiteral("req"), request } });
}

}

DeliveredNotification::Result DeliveredNotification::addTo(const QString& path, std::chrono::milliseconds busyLimit) const
{
    const QDeadlineTimer deadline(busyLimit);
    Result result;
    for (;;) {
        // The deadline is checked only after a failure, so even a limit of zero gets one attempt.
        ++result.attempts;
        try {
            // SQLite's own busy wait covers most of the time; a lock it will not wait for
            // (another writer's rollback, say) is tried again below.
            SQLiteWriter writer(path, SQLiteWriter::Mode::openExisting, int(std::max<qint64>(deadline.remainingTime(), 0)));
            writer.begin();
            // Adds the app only if it has no row yet; ?1 is bound once and used twice.
            writer.insert(QStringLiteral("INSERT INTO app (identifier) SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM app WHERE identifier = ?1)"),
                          { app });
            // Read inside the loop, so the time is that of this attempt and not of the first.
            const double now = Date::fromQDateTime(QDateTime::currentDateTimeUtc()).secondsSinceReferenceDate;
            result.rowID = writer.insert(QStringLiteral("INSERT INTO record (app_id, data, request_date, delivered_date, presented, style)"
                                                        " VALUES ((SELECT app_id FROM app WHERE identifier = ?), ?, ?, ?, 1, 1)"),
                                         { app, record(*this), now, now });
            writer.commit();
            return result;
        } catch (const SQLiteWriter::Error& error) {
            // The insert may have set the id before commit() failed; callers take a present id as
            // success.
            result.rowID.reset();
            if (!error.isBusy()) {
                result.error = QStringLiteral("cannot add to %1: %2").arg(path, QString::fromUtf8(error.what()));
                return result;
            }
            if (deadline.hasExpired()) {
                result.error = QStringLiteral("%1 stayed locked by other programs for %2 s (tried %3 times; SQLite: %4)")
                                   .arg(path)
                                   .arg(double(busyLimit.count()) / 1000)
                                   .arg(result.attempts)
                                   .arg(QString::fromUtf8(error.what()));
                return result;
            }
        }
        // A moment apart, so writers that failed together do not meet again at once.
        QThread::msleep(10 + QRandomGenerator::global()->bounded(40));
    }
}
