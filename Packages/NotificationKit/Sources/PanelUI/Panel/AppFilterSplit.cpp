/*
 * Divides an app list between chips and overflow and builds the tooltips, without keeping any
 * state. The chips are decided first, and the overflow is whatever they leave, matched by bundle
 * id, so an app cannot show up in both.
 */
#include "PanelUI/Panel/AppFilterSplit.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace AppFilterSplit {

int effectiveLimit(int limit)
{
    return std::clamp(limit, minimumLimit, maximumLimit);
}

QList<AppSummary> visibleApps(const QList<AppSummary>& apps, int limit, const std::optional<QString>& selectedBundleID)
{
    const int n = effectiveLimit(limit);
    if (apps.size() <= n)
        return apps;
    QList<AppSummary> visible = apps.first(n);
    if (!selectedBundleID)
        return visible;
    const auto selected = std::find_if(apps.begin(), apps.end(),
                                       [&](const AppSummary& app) { return app.bundleID == *selectedBundleID; });
    // With limit 5, apps A to H and G selected, G sits at index 6, so the chips are A B C D G and
    // E moves to the overflow with F and H. A selected id that is not in the list changes nothing.
    if (selected != apps.end() && selected - apps.begin() >= n)
        visible.last() = *selected;
    return visible;
}

QList<AppSummary> overflowApps(const QList<AppSummary>& apps, int limit, const std::optional<QString>& selectedBundleID)
{
    QSet<QString> visibleIDs;
    for (const AppSummary& app : visibleApps(apps, limit, selectedBundleID))
        visibleIDs.insert(app.bundleID);
    QList<AppSummary> overflow;
    for (const AppSummary& app : apps)
        if (!visibleIDs.contains(app.bundleID))
            overflow.append(app);
    return overflow;
}

QString chipHelp(const AppSummary& app)
{
    const QString separator = QStringLiteral(" \u00B7 ");
    QString text = app.name + separator + QString::number(app.count);
    if (app.isReplyable)
        text += separator + QCoreApplication::translate("AppFilterBar", "Can reply");
    return text;
}

QString rowHelp(const AppSummary& app)
{
    const QString count = QString::number(app.count);
    // The multi-argument arg() fills the places in one pass, so an app name that itself contains
    // "%2" is not replaced by the count.
    if (app.isReplyable)
        return QCoreApplication::translate("AppFilterBar", "%1 \u00B7 %2 \u00B7 %3")
            .arg(app.name, count, QCoreApplication::translate("AppFilterBar", "Can reply"));
    return QCoreApplication::translate("AppFilterBar", "%1 \u00B7 %2").arg(app.name, count);
}

}
