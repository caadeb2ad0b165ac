/*
 * Resolves a localisation array into display text in two stages: the key goes through a lookup
 * function to a localised text, and the arguments, turned into texts, are then filled into it. The
 * lookup is passed in, and lookup() below is the one NotificationPlist::text uses by default. A
 * failure at any stage gives nothing rather than a partial text, so the caller can try its next
 * source. No state is kept between calls.
 */
#include "NotificationStore/Parsing/LocalizedNotificationText.h"

#include "NotificationModels/SystemNotificationBundle.h"
#include "PropertyList/PlistTree.h"

namespace {

bool isFlag(QChar c)
{
    return c == u'-' || c == u'+' || c == u' ' || c == u'0' || c == u'#' || c == u'\'';
}

bool isConversion(QChar c)
{
    static const QString conversions = QStringLiteral("@dDiuUxXoOfFeEgGaAcCsSp");
    return conversions.contains(c);
}

// Reads decimal digits at `i`; gives -1 when there are none (or too many to be a position).
int readNumber(const QString& text, qsizetype& i)
{
    int value = 0;
    const qsizetype start = i;
    // QChar::isDigit also accepts digits of other scripts, for which subtracting '0' would give a
    // wrong value, hence the ASCII bound. The sum stops after six digits so it cannot overflow,
    // while `i` still moves past the whole run.
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) {
        if (i - start < 6)
            value = value * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    return i == start || i - start >= 6 ? -1 : value;
}

}

QString LocalizedNotificationText::fillFormat(const QString& format, const QStringList& arguments)
{
    QString result;
    result.reserve(format.size());
    qsizetype nextSequential = 0;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c != u'%') {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            result += u'%';
            i += 2;
            continue;
        }
        // % [position$] [flags] [width] [.precision] [length] conversion
        qsizetype j = i + 1;
        // Read ahead with a separate index, because digits are a position only when "$" follows.
        // "%2$ld" gives position 2, while in "%5d" `j` stays on the 5, which is then skipped as a
        // width. Position 0 is refused, since positions count from 1.
        int position = -1;
        {
            qsizetype k = j;
            const int number = readNumber(format, k);
            if (number > 0 && k < format.size() && format[k] == u'$') {
                position = number;
                j = k + 1;
            }
        }
        while (j < format.size() && isFlag(format[j]))
            ++j;
        while (j < format.size() && format[j].isDigit())
            ++j;
        if (j < format.size() && format[j] == u'.') {
            ++j;
            while (j < format.size() && format[j].isDigit())
                ++j;
        }
        while (j < format.size() && QStringView(u"hlqLzjt").contains(format[j]))
            ++j;
        if (j >= format.size() || !isConversion(format[j])) {
            // Not a conversion we fill: keep the percent sign and go on after it.
            result += c;
            ++i;
            continue;
        }
        // A numbered conversion does not advance the sequential counter: "%2$@ %@" with the
        // arguments a, b gives "b a". Inserted text goes straight to the result and is not scanned
        // again, so a "%@" inside an argument stays as it is.
        const qsizetype index = position > 0 ? position - 1 : nextSequential++;
        if (index < arguments.size())
            result += arguments[index];
        i = j + 1;
    }
    return result;
}

QStringList LocalizedNotificationText::formatArguments(plist_t value)
{
    QStringList result;
    const uint32_t size = Plist::count(value);
    result.reserve(size);
    for (uint32_t i = 0; i < size; ++i)
        result << Plist::description(Plist::element(value, i));
    return result;
}

std::optional<QString> LocalizedNotificationText::resolveLocalizationArray(plist_t array, const QString& bundleID, const Lookup& lookup)
{
    if (Plist::count(array) != 3)
        return std::nullopt;
    const auto key = Plist::string(Plist::element(array, 0));
    if (!key || key->trimmed().isEmpty())
        return std::nullopt;
    const QStringList arguments = formatArguments(Plist::element(array, 2));
    // Calling an empty std::function throws, so an unset lookup is treated as an unknown key.
    const auto localized = lookup ? lookup(*key, bundleID) : std::nullopt;
    if (!localized)
        return std::nullopt;
    // Without arguments the text is not read as a format, so its percent signs stay untouched.
    if (arguments.isEmpty())
        return localized;
    return fillFormat(*localized, arguments);
}

std::optional<QString> LocalizedNotificationText::lookup(const QString& key, const QString& bundleID)
{
    const auto bundle = SystemNotificationBundle::bundle(bundleID);
    if (!bundle)
        return std::nullopt;
    for (const QString& table : { QStringLiteral("Localizable"), QStringLiteral("InfoPlist") }) {
        // An answer equal to the key moves on to the next table instead of ending the search.
        if (auto text = bundle->localizedString(key, table); text && *text != key)
            return text;
    }
    return std::nullopt;
}
