#pragma once

#include "NotificationFeed/AppSummary.h"

#include <QList>
#include <QString>

#include <optional>

// How the app filter shares its apps between chips and the "More" list. The bar and the
// menu both compute it from the same three inputs, so they always agree.
namespace AppFilterSplit {

inline constexpr int minimumLimit = 3;
inline constexpr int maximumLimit = 8;

// The limit clamped to 3...8.
int effectiveLimit(int limit);
// The first n apps in order; a selected app beyond them takes the last place.
QList<AppSummary> visibleApps(const QList<AppSummary>& apps, int limit, const std::optional<QString>& selectedBundleID);
// Every app without a chip, in input order.
QList<AppSummary> overflowApps(const QList<AppSummary>& apps, int limit, const std::optional<QString>& selectedBundleID);

// A chip's tooltip: "Name · 1234" and, for a replyable app, " · Can reply" (plain digits).
QString chipHelp(const AppSummary& app);
// A popover row's tooltip: the same text through one translatable format.
QString rowHelp(const AppSummary& app);

}
