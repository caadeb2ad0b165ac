/*
 * Holds what calendar stores share whatever their backend: the choice of the store to make, and
 * conversions of authorization names, due dates, write errors and colour texts into the store
 * types. make() asks the process-wide factory that setFactory() replaces, and falls back to the
 * folder store. The conversions keep no changing state, and the two that read text give nothing
 * for text they do not know.
 */
#include "CalendarStore/CalendarStore.h"

#include "CalendarStore/IcsCalendarStore.h"
#include "Clock/CalendarMath.h"
#include "Defaults/PreferencesSaveProblem.h"

#include <QHash>

#include <array>

namespace {

// In the order of CalendarAuthorization, since both conversions go by position: fullAccess is 3
// and names[3] is "fullAccess". A new enum value needs its name at the same place.
constexpr std::array names = {"notDetermined", "restricted", "denied", "fullAccess", "writeOnly"};

CalendarStore::Factory& factory()
{
    // Built at the first call, so a static initialiser elsewhere can already use it.
    static CalendarStore::Factory current;
    return current;
}

}

QString calendarAuthorizationName(CalendarAuthorization status)
{
    return QLatin1String(names[size_t(status)]);
}

std::optional<CalendarAuthorization> calendarAuthorizationFromName(const QString& name)
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i]))
            return CalendarAuthorization(i);
    }
    return std::nullopt;
}

std::optional<Date> DueDateComponents::date() const
{
    // An absent or unknown zone name leaves the user's zone in force, so a bad name does not lose
    // the due date.
    QTimeZone zone = CalendarMath::userZone();
    if (timeZone) {
        const QTimeZone named(timeZone->toUtf8());
        if (named.isValid())
            zone = named;
    }
    // A minute counts only beside an hour: minute 30 without an hour gives 00:00, not 00:30.
    return CalendarMath::dateAt(QDate(year, month, day), hour.value_or(0), hour ? minute.value_or(0) : 0, 0, zone);
}

std::unique_ptr<CalendarStore> CalendarStore::make()
{
    if (factory())
        return factory()();
    return std::make_unique<IcsCalendarStore>(IcsCalendarStore::defaultFolder());
}

void CalendarStore::setFactory(Factory replacement)
{
    factory() = std::move(replacement);
}

CalendarStoreResult::Cause CalendarStoreResult::causeOfWrite(int error, bool existingFileReadOnly, bool notOwnFile)
{
    // Tested first, so it outranks whatever the error number says.
    if (notOwnFile)
        return Cause::notOwnFile;
    // The error numbers read as the preferences' own failed writes read them.
    using Saved = PreferencesSaveProblem::Cause;
    switch (PreferencesSaveProblem::fromError(error, existingFileReadOnly).cause) {
    case Saved::diskFull:
        return Cause::diskFull;
    case Saved::readOnlyDisk:
        return Cause::readOnlyDisk;
    case Saved::readOnlyFile:
        return Cause::readOnlyFile;
    case Saved::permissionDenied:
        return Cause::permissionDenied;
    case Saved::none:
    case Saved::unreadableFileKept:
    case Saved::other:
        break;
    }
    // Reached when the error number names no cause of its own; a read-only file still explains the
    // failure better than "other".
    return existingFileReadOnly ? Cause::readOnlyFile : Cause::other;
}

std::optional<CalendarSource::Color> CalendarSource::Color::fromText(const QString& text)
{
    static const QHash<QString, QString> named = {
        {QStringLiteral("black"), QStringLiteral("#000000")}, {QStringLiteral("white"), QStringLiteral("#ffffff")},
        {QStringLiteral("gray"), QStringLiteral("#808080")}, {QStringLiteral("grey"), QStringLiteral("#808080")},
        {QStringLiteral("silver"), QStringLiteral("#c0c0c0")}, {QStringLiteral("red"), QStringLiteral("#ff0000")},
        {QStringLiteral("maroon"), QStringLiteral("#800000")}, {QStringLiteral("orange"), QStringLiteral("#ffa500")},
        {QStringLiteral("yellow"), QStringLiteral("#ffff00")}, {QStringLiteral("olive"), QStringLiteral("#808000")},
        {QStringLiteral("lime"), QStringLiteral("#00ff00")}, {QStringLiteral("green"), QStringLiteral("#008000")},
        {QStringLiteral("teal"), QStringLiteral("#008080")}, {QStringLiteral("turquoise"), QStringLiteral("#40e0d0")},
        {QStringLiteral("aqua"), QStringLiteral("#00ffff")}, {QStringLiteral("blue"), QStringLiteral("#0000ff")},
        {QStringLiteral("navy"), QStringLiteral("#000080")}, {QStringLiteral("purple"), QStringLiteral("#800080")},
        {QStringLiteral("fuchsia"), QStringLiteral("#ff00ff")}, {QStringLiteral("pink"), QStringLiteral("#ffc0cb")},
        {QStringLiteral("brown"), QStringLiteral("#a52a2a")},
    };
    QString hex = text.trimmed().toLower();
    // Text that is no colour name comes back unchanged, so "#ffa500" passes on and an unknown word
    // stops at the "#" test.
    hex = named.value(hex, hex);
    if (!hex.startsWith(u'#'))
        return std::nullopt;
    hex.remove(0, 1);
    // Doubles each digit: "f80" becomes "ff8800".
    if (hex.size() == 3)
        hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
    if (hex.size() == 8)
        hex.truncate(6);
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    // The length is checked after the short and alpha forms are brought to six digits; "12" would
    // parse as a number, but is refused here.
    if (hex.size() != 6 || !ok)
        return std::nullopt;
    // "ffa500" gives red 255/255 = 1, green 165/255 = about 0.647 and blue 0.
    return Color{((value >> 16) & 0xff) / 255.0, ((value >> 8) & 0xff) / 255.0, (value & 0xff) / 255.0};
}
