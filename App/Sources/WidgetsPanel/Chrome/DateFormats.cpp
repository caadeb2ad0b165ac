#include "WidgetsPanel/Chrome/DateFormats.h"

#include "WidgetsPanel/Time/SystemCalendar.h"

#include "Clock/DateText.h"

#include <unicode/numberformatter.h>

#include <cmath>

namespace DateFormats {

namespace {

QString qt(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale icuLocale(const QLocale& locale)
{
    return icu::Locale(locale.name().toUtf8().constData());
}

}

QString skeleton(Date date, const QString& skeleton, const SystemCalendar& calendar)
{
    return DateText::skeleton(date, skeleton, calendar.locale(), calendar.timeZone());
}

QString shortTime(Date date, const SystemCalendar& calendar)
{
    return shortTime(calendar.local(date).time(), calendar.locale());
}

QString shortTimeFormat(const QLocale& locale)
{
    return DateText::shortTimeFormat(locale);
}

QString shortTime(QTime time, const QLocale& locale)
{
    return DateText::shortTime(time, locale);
}

QString percent(double fraction, const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::LocalizedNumberFormatter formatter = icu::number::NumberFormatter::withLocale(icuLocale(locale))
        .unit(icu::MeasureUnit::getPercent())
        .precision(icu::number::Precision::integer());
    const icu::UnicodeString out = formatter.formatDouble(std::round(fraction * 100.0), status).toString(status);
    if (U_FAILURE(status))
        return QString::number(std::lround(fraction * 100.0)) + u'%';
    return qt(out);
}

QString signedNumber(double value, int maxFractionDigits, const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::LocalizedNumberFormatter formatter = icu::number::NumberFormatter::withLocale(icuLocale(locale))
        .sign(UNUM_SIGN_EXCEPT_ZERO)
        .precision(icu::number::Precision::minMaxFraction(0, maxFractionDigits));
    const icu::UnicodeString out = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return QString::number(value);
    return qt(out);
}

}
