#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The ten categories an application falls into by keywords in its bundle identifier.
enum class ScreenTimeCategory {
    games,
    browsing,
    communication,
    social,
    development,
    creative,
    entertainment,
    productivity,
    utilities,
    other,
};

namespace ScreenTimeCategories {

// Declaration order.
QList<ScreenTimeCategory> allCases();
// The first category (in declaration order) one of whose keywords occurs in the lower-cased
// identifier; `other` when none does.
ScreenTimeCategory fromBundleID(const QString& bundleID);
// Localized each time it is read (the English text is the key).
QString name(ScreenTimeCategory category);
QColor color(ScreenTimeCategory category);
// The case name ("development"), for views and logs.
QString rawValue(ScreenTimeCategory category);

}
