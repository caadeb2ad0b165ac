#include "Machine/MachineFiles.h"

#include <QFile>

#include <algorithm>

namespace MachineFiles {

std::optional<QByteArray> readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QByteArray> firstLine(const QString& path)
{
    auto text = readText(path);
    if (!text)
        return std::nullopt;
    const int end = text->indexOf('\n');
    return end < 0 ? text->trimmed() : text->left(end).trimmed();
}

std::optional<qint64> readNumber(const QString& path)
{
    const auto line = firstLine(path);
    if (!line)
        return std::nullopt;
    bool ok = false;
    const qint64 value = line->toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<int> batteryLevel(const QString& folder)
{
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const char* kind : {"energy", "charge"}) {
        const auto now = readNumber(base + QLatin1String(kind) + QStringLiteral("_now"));
        const auto full = readNumber(base + QLatin1String(kind) + QStringLiteral("_full"));
        if (now && full && *full > 0 && *now >= 0)
            return int(std::min<qint64>(100, *now * 100 / *full));
    }
    if (const auto capacity = readNumber(base + QStringLiteral("capacity")); capacity && *capacity >= 0)
        return int(std::min<qint64>(100, *capacity));
    return std::nullopt;
}

}
