#include "Clock/DateText.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace DateText {

namespace {

icu::UnicodeString icuText(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString qtText(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}

QString skeleton(Date date, const QString& skeleton, const QLocale& locale, const QTimeZone& zone)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    if (U_FAILURE(status))
        return {};
    const icu::UnicodeString pattern = generator->getBestPattern(icuText(skeleton), status);
    if (U_FAILURE(status))
        return {};
    icu::SimpleDateFormat format(pattern, icuLocale, status);
    if (U_FAILURE(status))
        return {};
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icuText(QString::fromUtf8(zone.id()))));
    icu::UnicodeString out;
    static_cast<const icu::DateFormat&>(format).format(date.unixSeconds() * 1000.0, out);
    return qtText(out);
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

}
