#include "WidgetsPanel/Pomodoro/Data/PomodoroTimerList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>

const QStringList& PomodoroCustomCategory::icons()
{
    static const QStringList names = { "timer",     "briefcase.fill", "cup.and.saucer.fill", "leaf.fill",
                                       "tag.fill",  "star.fill",      "heart.fill",          "bolt.fill",
                                       "book.fill", "bicycle",        "figure.walk",         "brain.head.profile" };
    return names;
}

QString PomodoroCustomCategory::idText() const
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

namespace {

const QLatin1String builtinPrefix("builtin:");
const QLatin1String customPrefix("custom:");

// A UUID in its hyphenated text form, any letter case.
std::optional<QUuid> uuidFrom(const QString& text)
{
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

std::optional<PomodoroCustomCategory> categoryFrom(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QLatin1String("id")), name = object.value(QLatin1String("name")),
                     minutes = object.value(QLatin1String("durationMinutes")),
                     colorHex = object.value(QLatin1String("colorHex")), icon = object.value(QLatin1String("icon"));
    if (!value.isObject() || !id.isString() || !name.isString() || !minutes.isDouble() || !colorHex.isString()
        || !icon.isString())
        return std::nullopt;
    const double whole = minutes.toDouble();
    if (whole != std::floor(whole))
        return std::nullopt; // an integer is required
    const auto uuid = uuidFrom(id.toString());
    if (!uuid)
        return std::nullopt;
    // A length the editor could never set (1 to 120 minutes) is kept to its bounds.
    return PomodoroCustomCategory{ *uuid, name.toString(), int(std::clamp(whole, 1.0, 120.0)), colorHex.toString(),
                                   icon.toString() };
}

std::optional<PomodoroListItem> itemFrom(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QString kind = object.value(QLatin1String("kind")).toString();
    if (kind == QLatin1String("builtin")) {
        const auto session = PomodoroSessions::fromRawValue(object.value(QLatin1String("session")).toString());
        if (!session)
            return std::nullopt; // "Unknown session <value>"
        return PomodoroListItem::builtin(*session);
    }
    if (kind == QLatin1String("custom")) {
        const auto id = uuidFrom(object.value(QLatin1String("id")).toString());
        if (!id)
            return std::nullopt;
        return PomodoroListItem::custom(*id);
    }
    return std::nullopt;
}

}

std::optional<PomodoroListItem> PomodoroListItem::fromId(const QString& id)
{
    if (id.startsWith(builtinPrefix)) {
        if (const auto session = PomodoroSessions::fromRawValue(id.mid(builtinPrefix.size())))
            return builtin(*session);
        return std::nullopt;
    }
    if (id.startsWith(customPrefix))
        if (const auto uuid = uuidFrom(id.mid(customPrefix.size())))
            return custom(*uuid);
    return std::nullopt;
}

QString PomodoroListItem::id() const
{
    if (m_session)
        return builtinPrefix + PomodoroSessions::rawValue(*m_session);
    return customPrefix + m_customId.toString(QUuid::WithoutBraces).toUpper();
}

namespace PomodoroTimerList {

QByteArray encodeCategories(const QList<PomodoroCustomCategory>& categories)
{
    QJsonArray array;
    for (const PomodoroCustomCategory& category : categories)
        array.append(QJsonObject{ { "id", category.idText() },
                                  { "name", category.name },
                                  { "durationMinutes", category.durationMinutes },
                                  { "colorHex", category.colorHex },
                                  { "icon", category.icon } });
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

DecodedCategories decodeCategories(const QByteArray& json)
{
    DecodedCategories result;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray()) {
        result.unreadable = true;
        return result;
    }
    for (const QJsonValue& element : document.array()) {
        if (const auto category = categoryFrom(element))
            result.categories.append(*category);
        else
            ++result.skipped;
    }
    return result;
}

QByteArray encodeOrder(const QList<PomodoroListItem>& order)
{
    QJsonArray array;
    for (const PomodoroListItem& item : order) {
        if (item.isBuiltin())
            array.append(QJsonObject{ { "kind", "builtin" }, { "session", PomodoroSessions::rawValue(item.session()) } });
        else
            array.append(QJsonObject{ { "kind", "custom" }, { "id", item.customId().toString(QUuid::WithoutBraces).toUpper() } });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<PomodoroListItem> decodeOrder(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    QList<PomodoroListItem> order;
    for (const QJsonValue& element : document.array()) {
        const auto item = itemFrom(element);
        if (!item)
            return {};
        order.append(*item);
    }
    return order;
}

QList<PomodoroListItem> defaultOrder(const QList<PomodoroCustomCategory>& customs)
{
    QList<PomodoroListItem> order;
    for (PomodoroSession session : PomodoroSessions::all())
        order.append(PomodoroListItem::builtin(session));
    for (const PomodoroCustomCategory& custom : customs)
        order.append(PomodoroListItem::custom(custom.id));
    return order;
}

QList<PomodoroListItem> normalizedOrder(const QList<PomodoroListItem>& order, const QList<PomodoroCustomCategory>& customs)
{
    QSet<QUuid> validCustoms;
    for (const PomodoroCustomCategory& custom : customs)
        validCustoms.insert(custom.id);
    QSet<QString> seen;
    QList<PomodoroListItem> result;
    for (const PomodoroListItem& item : order) {
        if (!item.isBuiltin() && !validCustoms.contains(item.customId()))
            continue;
        if (seen.contains(item.id()))
            continue;
        result.append(item);
        seen.insert(item.id());
    }
    for (const PomodoroListItem& item : defaultOrder(customs))
        if (!seen.contains(item.id())) {
            result.append(item);
            seen.insert(item.id());
        }
    return result;
}

QList<PomodoroListItem> moved(const QList<PomodoroListItem>& order, const QList<int>& offsets, int destination)
{
    QList<int> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QList<PomodoroListItem> moving, rest;
    int before = 0; // moved entries before the destination
    for (int index = 0; index < order.size(); ++index) {
        if (sorted.contains(index)) {
            moving.append(order[index]);
            if (index < destination)
                ++before;
        } else {
            rest.append(order[index]);
        }
    }
    const int at = std::clamp(destination - before, 0, int(rest.size()));
    for (int i = 0; i < moving.size(); ++i)
        rest.insert(at + i, moving[i]);
    return rest;
}

}
