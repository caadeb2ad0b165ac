#include "WidgetsPanel/WorldClock/WorldClockModel.h"

#include "Defaults/UserDefaults.h"
#include "NotificationModels/ViewText.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Chrome/DateFormats.h"
#include "WidgetsPanel/WorldClock/WorldClockZones.h"

WorldClockModel::WorldClockModel(QObject* parent) : QObject(parent)
{
    connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key == WorldClockZones::key)
            recompute();
    });
}

void WorldClockModel::setTime(WidgetTime* time)
{
    if (m_time == time)
        return;
    m_time = time;
    emit timeChanged();
    recompute();
}

void WorldClockModel::setInstant(double instant)
{
    if (m_instant == instant)
        return;
    m_instant = instant;
    emit instantChanged();
    recompute();
}

QString WorldClockModel::stored() const
{
    return UserDefaults::standard().stringValue(WorldClockZones::key).value_or(QString());
}

void WorldClockModel::store(const std::optional<QString>& text)
{
    if (text)
        UserDefaults::standard().setValue(WorldClockZones::key, *text);
}

void WorldClockModel::recompute()
{
    if (!m_time)
        return;
    const SystemCalendar& calendar = m_time->calendar();
    const QTimeZone local = calendar.timeZone();
    const QLocale locale = calendar.locale();
    const Date date{ m_instant };
    m_clocks.clear();
    for (const QTimeZone& zone : WorldClockZones::parse(stored(), local)) {
        const QTime time = date.toQDateTime().toTimeZone(zone).time();
        const FixedSystemCalendar inZone(zone, locale);
        m_clocks.append(QVariantMap{
            { QStringLiteral("zone"), QString::fromUtf8(zone.id()) },
            { QStringLiteral("city"), ViewText::line(WorldClockZones::cityName(zone, locale)) },
            { QStringLiteral("offset"), WorldClockZones::offsetText(zone, date, local, locale) },
            { QStringLiteral("hourAngle"), (time.hour() % 12 + time.minute() / 60.0) * 30.0 },
            { QStringLiteral("minuteAngle"), time.minute() * 6.0 },
            { QStringLiteral("isDay"), time.hour() >= 6 && time.hour() < 18 },
            { QStringLiteral("time"), DateFormats::shortTime(date, inZone) },
        });
    }
    emit changed();
}

QVariantList WorldClockModel::cityChoices(int index) const
{
    if (!m_time || index < 0 || index >= m_clocks.size())
        return {};
    const QTimeZone local = m_time->calendar().timeZone();
    const QLocale locale = m_time->calendar().locale();
    const QList<QTimeZone> shown = WorldClockZones::parse(stored(), local);
    QVariantList choices;
    for (const QTimeZone& zone : WorldClockZones::choices(shown.value(index), local, locale)) {
        const qsizetype at = std::find_if(shown.cbegin(), shown.cend(), [&](const QTimeZone& z) { return z.id() == zone.id(); }) - shown.cbegin();
        const bool isShown = at < shown.size();
        choices.append(QVariantMap{
            { QStringLiteral("zone"), QString::fromUtf8(zone.id()) },
            { QStringLiteral("title"), ViewText::line(WorldClockZones::cityName(zone, locale)) },
            { QStringLiteral("checked"), isShown && at == index },
            { QStringLiteral("enabled"), !isShown || at == index },
        });
    }
    return choices;
}

void WorldClockModel::replace(int index, const QString& zone)
{
    const std::optional<QTimeZone> chosen = WorldClockZones::zone(zone);
    if (!m_time || !chosen)
        return;
    store(WorldClockZones::replaced(stored(), index, *chosen, m_time->calendar().timeZone()));
}

void WorldClockModel::add()
{
    if (m_time)
        store(WorldClockZones::added(stored(), m_time->calendar().timeZone(), m_time->calendar().locale()));
}

void WorldClockModel::remove(int index)
{
    if (m_time)
        store(WorldClockZones::removed(stored(), index, m_time->calendar().timeZone()));
}
