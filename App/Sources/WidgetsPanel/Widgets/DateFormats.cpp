#include "WidgetsPanel/Widgets/DateFormats.h"

#include "WidgetsPanel/Time/SystemCalendar.h"

#include <unicode/dtptngen.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

namespace DateFormats {

namespace {

icu::UnicodeString unicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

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
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icuLocale(calendar.locale());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString pattern = generator->getBestPattern(unicode(skeleton), status);
    if (U_FAILURE(status))
        return {};
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status))
        return {};
    format.adoptTimeZone(icu::TimeZone::createTimeZone(unicode(QString::fromUtf8(calendar.timeZone().id()))));
    icu::UnicodeString out;
    static_cast<const icu::DateFormat&>(format).format(date.unixSeconds() * 1000.0, out);
    return qt(out);
}

QString shortTime(Date date, const SystemCalendar& calendar)
{
    return shortTime(calendar.local(date).time(), calendar.locale());
}

QString shortTimeFormat(const QLocale& locale)
{
    // Drops the seconds field with the separator before it, leaving quoted text alone.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    QString withoutSeconds;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u's') {
            if (!withoutSeconds.isEmpty() && (withoutSeconds.back() == u':' || withoutSeconds.back() == u'.'))
                withoutSeconds.chop(1);
            continue;
        }
        withoutSeconds.append(c);
    }
    return withoutSeconds;
}

QString shortTime(QTime time, const QLocale& locale)
{
    return locale.toString(time, shortTimeFormat(locale));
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
