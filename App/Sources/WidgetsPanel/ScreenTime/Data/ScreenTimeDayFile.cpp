#include "WidgetsPanel/ScreenTime/Data/ScreenTimeDayFile.h"

#include "Defaults/FileReplacement.h"
#include "Files/RegularFile.h"
#include "Json/OrderedJson.h"
#include "Paths/Paths.h"
#include "PrivateFiles/FollowedLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::optional<int64_t> integer(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != double(int64_t(number)))
        return std::nullopt;
    return int64_t(number);
}

}

namespace ScreenTimeDayFile {

QString dayKey(const QDate& date)
{
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

QByteArray encode(const DailyUsage& day)
{
    auto apps = OrderedJson::array();
    for (const AppUsage& app : day.apps) {
        auto entry = OrderedJson::object();
        entry.insert(QStringLiteral("bundleID"), app.bundleID);
        entry.insert(QStringLiteral("appName"), app.appName);
        entry.insert(QStringLiteral("seconds"), app.seconds);
        apps.append(entry);
    }
    auto object = OrderedJson::object();
    object.insert(QStringLiteral("day"), day.day);
    object.insert(QStringLiteral("apps"), apps);
    object.insert(QStringLiteral("switchCount"), day.switchCount);
    return object.toJson();
}

std::optional<DailyUsage> decode(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto switches = integer(object.value(QLatin1String("switchCount")));
    if (!object.value(QLatin1String("day")).isString() || !object.value(QLatin1String("apps")).isArray() || !switches)
        return std::nullopt;
    DailyUsage day;
    day.day = object.value(QLatin1String("day")).toString();
    day.switchCount = *switches;
    for (const QJsonValue& value : object.value(QLatin1String("apps")).toArray()) {
        const QJsonObject entry = value.toObject();
        const auto seconds = integer(entry.value(QLatin1String("seconds")));
        if (!value.isObject() || !entry.value(QLatin1String("bundleID")).isString()
            || !entry.value(QLatin1String("appName")).isString() || !seconds)
            return std::nullopt;
        day.apps.append({entry.value(QLatin1String("bundleID")).toString(),
                         entry.value(QLatin1String("appName")).toString(), *seconds});
    }
    return day;
}

std::optional<DailyUsage> read(const QString& directory, const QString& day)
{
    // Only a regular file: a pipe in a day's place would hold the reading thread for good.
    // Never through a link, at the day or among the folders above (the write sets it aside).
    const auto contents = RegularFile::readAllAsWritten(Paths::join(directory, day + QStringLiteral(".json")), maximumSize,
                                                        PrivateFiles::LinkInPlace::setAside);
    if (!contents)
        return std::nullopt;
    return decode(*contents);
}

bool write(const QString& directory, const DailyUsage& day, QString* error)
{
    // What the user did with their day is theirs alone: 0600, in a folder made 0700. Replaced
    // whole, and during the program's end without waiting for a slow disk's sync.
    const FileReplacement::Failure failure = FileReplacement::replacePrivate(Paths::join(directory, day.day + QStringLiteral(".json")), encode(day));
    if (failure && error)
        *error = FileReplacement::describe(failure);
    return !failure;
}

void prune(const QString& directory, const QString& cutoffKey)
{
    const QDir folder(directory);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.suffix() != QLatin1String("json"))
            continue;
        // Only a day file of the user's own, in the folder the days are written in: never a
        // link's target, another user's file or one reached through a linked folder.
        if (entry.completeBaseName() < cutoffKey)
            PrivateFiles::removeOwnFile(entry.filePath());
    }
}

}
