#include "WidgetsPanel/Store/WidgetKind.h"

#include <QCoreApplication>

namespace {

struct KindInfo {
    WidgetKind kind;
    const char* raw;
    const char* title;
    const char* symbol;
    QRgb tint;
    const char* summary;
};

// The system's named colours (light appearance values).
constexpr QRgb green = 0xff34c759, blue = 0xff007aff, red = 0xffff3b30, orange = 0xffff9500, indigo = 0xff5856d6,
               yellow = 0xffffcc00, cyan = 0xff32ade6, pink = 0xffff2d55, teal = 0xff30b0c7, brown = 0xffa2845e,
               purple = 0xffaf52de;

constexpr KindInfo kinds[] = {
    { WidgetKind::batteries, "batteries", QT_TRANSLATE_NOOP("WidgetKind", "Batteries"), "battery.75percent", green,
      QT_TRANSLATE_NOOP("WidgetKind", "Battery levels of your Mac and connected devices.") },
    { WidgetKind::bluetooth, "bluetooth", QT_TRANSLATE_NOOP("WidgetKind", "Bluetooth"), "wave.3.right", blue,
      QT_TRANSLATE_NOOP("WidgetKind", "Connect and disconnect your Bluetooth devices.") },
    { WidgetKind::calendar, "calendar", QT_TRANSLATE_NOOP("WidgetKind", "Calendar"), "calendar", red,
      QT_TRANSLATE_NOOP("WidgetKind", "Today’s date, your next events and the reminders due today.") },
    { WidgetKind::worldClock, "worldClock", QT_TRANSLATE_NOOP("WidgetKind", "World Clock"), "globe", orange,
      QT_TRANSLATE_NOOP("WidgetKind", "The time in up to four cities.") },
    { WidgetKind::system, "system", QT_TRANSLATE_NOOP("WidgetKind", "System"), "cpu", indigo,
      QT_TRANSLATE_NOOP("WidgetKind", "CPU load, memory and free disk space.") },
    { WidgetKind::note, "note", QT_TRANSLATE_NOOP("WidgetKind", "Notes"), "note.text", yellow,
      QT_TRANSLATE_NOOP("WidgetKind", "Quick notes that are always one swipe away.") },
    { WidgetKind::screenTime, "screenTime", QT_TRANSLATE_NOOP("WidgetKind", "Screen Time"), "hourglass", cyan,
      QT_TRANSLATE_NOOP("WidgetKind", "How long you’ve used each app today. Stays on your Mac.") },
    { WidgetKind::music, "music", QT_TRANSLATE_NOOP("WidgetKind", "Music"), "music.note", pink,
      QT_TRANSLATE_NOOP("WidgetKind", "What’s playing in any app, with playback controls.") },
    { WidgetKind::dayProgress, "dayProgress", QT_TRANSLATE_NOOP("WidgetKind", "Day Progress"), "sun.max", teal,
      QT_TRANSLATE_NOOP("WidgetKind", "How much of your working day is left, with a live countdown.") },
    { WidgetKind::weather, "weather", QT_TRANSLATE_NOOP("WidgetKind", "Weather"), "cloud.sun", blue,
      QT_TRANSLATE_NOOP("WidgetKind", "Current conditions with the hourly and 7-day forecast.") },
    { WidgetKind::pomodoro, "pomodoro", QT_TRANSLATE_NOOP("WidgetKind", "Pomodoro"), "timer", brown,
      QT_TRANSLATE_NOOP("WidgetKind", "A focus timer with short and long breaks, tied to today’s events.") },
    { WidgetKind::quickToggles, "quickToggles", QT_TRANSLATE_NOOP("WidgetKind", "Quick Toggles"), "switch.2", purple,
      QT_TRANSLATE_NOOP("WidgetKind", "Dark Mode, Keep Awake, Lock Screen and more, one click away.") },
};

const KindInfo& info(WidgetKind kind)
{
    return kinds[static_cast<int>(kind)];
}

}

namespace WidgetKinds {

QList<WidgetKind> allCases()
{
    QList<WidgetKind> all;
    for (const KindInfo& entry : kinds)
        all.append(entry.kind);
    return all;
}

QString rawValue(WidgetKind kind)
{
    return QString::fromLatin1(info(kind).raw);
}

std::optional<WidgetKind> fromRawValue(const QString& raw)
{
    for (const KindInfo& entry : kinds)
        if (raw == QLatin1String(entry.raw))
            return entry.kind;
    return std::nullopt;
}

QString title(WidgetKind kind)
{
    return QCoreApplication::translate("WidgetKind", info(kind).title);
}

QString summary(WidgetKind kind)
{
    return QCoreApplication::translate("WidgetKind", info(kind).summary);
}

QString symbol(WidgetKind kind)
{
    return QString::fromLatin1(info(kind).symbol);
}

QColor tint(WidgetKind kind)
{
    return QColor::fromRgba(info(kind).tint);
}

}
