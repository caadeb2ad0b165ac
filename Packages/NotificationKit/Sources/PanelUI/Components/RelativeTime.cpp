#include "PanelUI/Components/RelativeTime.h"

#include <QCoreApplication>
#include <QLocale>

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <cmath>
#include <memory>

namespace RelativeTime {

namespace {

struct Unit {
    double seconds;
    URelativeDateTimeUnit unit;
};

// Largest first; months and years by their average length.
constexpr Unit units[] = {
    {365.2425 * 86400, UDAT_REL_UNIT_YEAR}, {30.436875 * 86400, UDAT_REL_UNIT_MONTH},
    {7 * 86400, UDAT_REL_UNIT_WEEK},        {86400, UDAT_REL_UNIT_DAY},
    {3600, UDAT_REL_UNIT_HOUR},             {60, UDAT_REL_UNIT_MINUTE},
};

// One formatter per style for the process, made on first use for the current locale.
icu::RelativeDateTimeFormatter* formatter(UDateRelativeDateTimeFormatterStyle style)
{
    auto make = [style]() -> icu::RelativeDateTimeFormatter* {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale(QLocale().name().toUtf8().constData());
        auto result = std::make_unique<icu::RelativeDateTimeFormatter>(locale, nullptr, style, UDISPCTX_CAPITALIZATION_NONE, status);
        return U_SUCCESS(status) ? result.release() : nullptr;
    };
    if (style == UDAT_STYLE_SHORT) {
        static icu::RelativeDateTimeFormatter* shortFormatter = make();
        return shortFormatter;
    }
    static icu::RelativeDateTimeFormatter* narrowFormatter = make();
    return narrowFormatter;
}

QString format(UDateRelativeDateTimeFormatterStyle style, Date date, Date now)
{
    icu::RelativeDateTimeFormatter* relative = formatter(style);
    if (!relative)
        return {};
    const double offset = date.secondsSince(now); // negative for the past
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    double amount = std::trunc(offset);
    for (const Unit& candidate : units) {
        const double whole = std::trunc(offset / candidate.seconds);
        if (std::abs(whole) >= 1) {
            unit = candidate.unit;
            amount = whole;
            break;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString out;
    relative->formatNumeric(amount, unit, out, status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

bool startsWithSign(const QString& text)
{
    if (text.isEmpty())
        return false;
    const char32_t first = text.toUcs4().first();
    return first == U'-' || first == U'+' || first == U'\u2212';
}

}

// ICU's short style is the closest to the abbreviated units ("5 min. ago"), its narrow style
// to the short ones ("5m ago").
QString abbreviated(Date date, Date now)
{
    return format(UDAT_STYLE_SHORT, date, now);
}

QString shortStyle(Date date, Date now)
{
    return format(UDAT_STYLE_NARROW, date, now);
}

QString text(Date date, Date now, const Formatter& primary, const Formatter& fallback)
{
    const QString first = primary(date, now);
    return startsWithSign(first) ? fallback(date, now) : first;
}

QString label(Date date, Date now, const Formatter& primary, const Formatter& fallback)
{
    if (now.secondsSince(date) < 60)
        return QCoreApplication::translate("RelativeTimeLabel", "now");
    return text(date, now, primary, fallback);
}

}
