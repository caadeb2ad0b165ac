#pragma once

#include "Clock/Date.h"
#include "FixtureBuilder/ChatDatabases.h"
#include "Workspace/Workspace.h"

#include <QHash>
#include <QString>

// A whole sample home under a root folder (the layout Paths uses under a root): the
// Notification Center database with realistic records of many apps, the Messages and WhatsApp
// databases with their media, system notification bundles with string tables, and an
// applications folder. Tests, benchmarks, the dump tool and the sample run all use it.
struct SampleHome {
    QString root;
    QString notificationDatabasePath;
    QString messagesDatabasePath;
    QString whatsAppDatabasePath;
    Date now;                             // the instant the records were dated against
    QHash<QString, qint64> rowids;        // sample record name -> its row id
    QList<RunningApplication> runningApplications;
    ChatFixtures chats;                   // the Messages and WhatsApp side

    // Writes everything under `folder` (made absolute); throws std::runtime_error when a file
    // cannot be written.
    static SampleHome write(const QString& folder, Date now);

    // The row id of a named sample record ("messages", "whatsAppGroup", ...).
    qint64 rowid(const QString& name) const { return rowids.value(name, -1); }
};
