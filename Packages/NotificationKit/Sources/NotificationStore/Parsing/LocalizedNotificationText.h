#pragma once

#include <QString>
#include <QStringList>

#include <plist/plist.h>

#include <functional>
#include <optional>

// Texts the system stores as localisation arrays ([key, unused, arguments]) instead of
// plain text, resolved through the string tables of its own notification bundles.
namespace LocalizedNotificationText {

// Finds the localised text of a key for a posting app; nothing when no table knows it.
using Lookup = std::function<std::optional<QString>(const QString& key, const QString& bundleID)>;

// The system notification bundle's "Localizable" table, then its "InfoPlist" table; an
// answer equal to the key counts as unknown.
std::optional<QString> lookup(const QString& key, const QString& bundleID);

// A three-element array with a non-blank text key whose localised text is known; the
// arguments, when any, are filled into it as a format.
std::optional<QString> resolveLocalizationArray(plist_t array, const QString& bundleID, const Lookup& lookup);

// The elements of an array as texts: texts unchanged, numbers in plain decimal, anything
// else its description. A value that is not an array gives an empty list.
QStringList formatArguments(plist_t value);

// Fills "%@" and "%n$@" (and treats numeric conversions such as "%d" or "%2$ld" alike) with
// the texts of `arguments`; "%%" is a percent sign. A missing argument is the empty text and
// anything that is not a conversion stays as written. Never a printf-style formatter: the
// format and the arguments both come from outside.
QString fillFormat(const QString& format, const QStringList& arguments);

}
