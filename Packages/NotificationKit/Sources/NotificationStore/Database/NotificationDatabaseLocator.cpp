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

std::optional<qint64> recordCount(const QString& path)
{
    const auto connection = SQLiteConnection::openReadOnly(path);
    if (!connection)
        return std::nullopt;
    auto statement = connection->prepare("SELECT COUNT(*) FROM record");
    if (!statement || statement->step() != SQLiteStatement::Step::row)
        return std::nullopt;
    return statement->int64Value(0);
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

std::optional<QString> NotificationDatabaseLocator::resolvePath()
{
    std::optional<QString> chosen;
    qint64 chosenCount = 0;
    bool chosenIsNamedDb = false;
    for (const QString& path : candidatePaths()) {
        const auto count = recordCount(path);
        if (!count)
            continue;
        const bool isNamedDb = QFileInfo(path).fileName() == databaseName;
        if (!chosen || *count > chosenCount || (*count == chosenCount && isNamedDb && !chosenIsNamedDb)) {
            chosen = path;
            chosenCount = *count;
            chosenIsNamedDb = isNamedDb;
        }
    }
    return chosen;
}
