#include "NotificationStore/Database/NotificationDatabaseLocator.h"

#include "NotificationStore/Database/SQLiteConnection.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace {

const QString databaseName = QStringLiteral("db");
const QString corruptName = QStringLiteral("db.corrupt");

// The candidate's number of records, or nothing when it cannot be read.
std::optional<qint64> recordCount(const QString& path, int busyTimeoutMilliseconds)
{
    const auto connection = SQLiteConnection::openReadOnly(path, busyTimeoutMilliseconds);
    if (!connection)
        return std::nullopt;
    auto statement = connection->prepare("SELECT COUNT(*) FROM record");
    if (!statement || statement->step() != SQLiteStatement::Step::row)
        return std::nullopt;
    return statement->int64Value(0);
}

// Whether the candidate's "record" table can be read, without counting it: one page.
bool isReadable(const QString& path, int busyTimeoutMilliseconds)
{
    const auto connection = SQLiteConnection::openReadOnly(path, busyTimeoutMilliseconds);
    if (!connection)
        return false;
    auto statement = connection->prepare("SELECT rowid FROM record LIMIT 1");
    return statement && statement->step() != SQLiteStatement::Step::error;
}

// The pick among the existing files of one rank, in candidate order, and whether one of the
// system's own files among them could not be read (other files of the folder may simply not
// be databases).
struct RankResult {
    std::optional<QString> chosen;
    bool anyUnreadable = false;
};

RankResult pick(const QStringList& files, const QStringList& systemFiles, int busyTimeoutMilliseconds)
{
    RankResult result;
    // Only readable files are weighed, and a lone one wins whatever its size: counting every
    // row of a large database is what makes the first load slow.
    QStringList readable;
    for (const QString& path : files) {
        if (isReadable(path, busyTimeoutMilliseconds))
            readable << path;
        else
            result.anyUnreadable |= systemFiles.contains(path);
    }
    if (readable.size() == 1) {
        result.chosen = readable.first();
        return result;
    }
    qint64 chosenCount = 0;
    bool chosenIsNamedDb = false;
    for (const QString& path : std::as_const(readable)) {
        const auto count = recordCount(path, busyTimeoutMilliseconds);
        if (!count) {
            result.anyUnreadable |= systemFiles.contains(path);
            continue;
        }
        const bool isNamedDb = QFileInfo(path).fileName() == databaseName;
        if (!result.chosen || *count > chosenCount || (*count == chosenCount && isNamedDb && !chosenIsNamedDb)) {
            result.chosen = path;
            chosenCount = *count;
            chosenIsNamedDb = isNamedDb;
        }
    }
    return result;
}

}

QString NotificationDatabaseLocator::groupContainerFolder()
{
    return Paths::inHome(QStringLiteral("Library/Group Containers/group.com.apple.usernoted/db2"));
}

std::optional<QString> NotificationDatabaseLocator::darwinUserDirectory()
{
    // The tool runs at most once for each root (tests and the sample run move the root).
    static QMutex mutex;
    static QHash<QString, std::optional<QString>> byRoot;
    const QString root = Paths::root();
    QMutexLocker lock(&mutex);
    const auto found = byRoot.constFind(root);
    if (found != byRoot.constEnd())
        return *found;
    const auto value = Paths::darwinUserDirectory();
    byRoot.insert(root, value);
    return value;
}

QStringList NotificationDatabaseLocator::primaryCandidatePaths()
{
    const QString group = groupContainerFolder();
    QStringList paths { Paths::join(group, databaseName), Paths::join(group, corruptName) };
    if (const auto userDirectory = darwinUserDirectory()) {
        const QString perUser = Paths::join(*userDirectory, QStringLiteral("com.apple.notificationcenter"));
        paths << Paths::join(perUser, QStringLiteral("db2/db"))
              << Paths::join(perUser, QStringLiteral("db2/db.corrupt"))
              << Paths::join(perUser, QStringLiteral("db/db"));
    }
    return paths;
}

QStringList NotificationDatabaseLocator::extraFiles(const QString& folder)
{
    const QDir directory(folder);
    if (!directory.exists())
        return {};
    QStringList names = directory.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& name) {
        return name == databaseName || name == corruptName
            || name.endsWith(QStringLiteral("-wal")) || name.endsWith(QStringLiteral("-shm"));
    });
    // Plain text order, independent of the locale.
    std::sort(names.begin(), names.end());
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names) {
        const QString path = Paths::join(folder, name);
        if (QFileInfo(path).isFile())
            paths << path;
    }
    return paths;
}

QStringList NotificationDatabaseLocator::candidatePaths()
{
    return primaryCandidatePaths() + extraFiles(groupContainerFolder());
}

bool NotificationDatabaseLocator::isNamedCorrupt(const QString& path)
{
    return QFileInfo(path).fileName().contains(QLatin1String(".corrupt"));
}

bool NotificationDatabaseLocator::isLiveDatabaseName(const QString& path)
{
    return QFileInfo(path).fileName() == databaseName;
}

std::optional<NotificationDatabaseLocator::Choice> NotificationDatabaseLocator::locate(int busyTimeoutMilliseconds)
{
    const QStringList systemFiles = primaryCandidatePaths();
    QStringList preferred;
    QStringList lastResort;
    for (const QString& path : systemFiles + extraFiles(groupContainerFolder())) {
        if (QFileInfo(path).isFile())
            (isNamedCorrupt(path) ? lastResort : preferred) << path;
    }
    const RankResult first = pick(preferred, systemFiles, busyTimeoutMilliseconds);
    if (first.chosen)
        return Choice { *first.chosen, first.anyUnreadable };
    const RankResult second = pick(lastResort, systemFiles, busyTimeoutMilliseconds);
    if (second.chosen)
        return Choice { *second.chosen, true };
    return std::nullopt;
}

std::optional<QString> NotificationDatabaseLocator::resolvePath()
{
    const auto choice = locate();
    return choice ? std::optional<QString>(choice->path) : std::nullopt;
}
