/*
 * Answers the layout questions as pure functions of their arguments, then offers some of them to
 * QML through PanelLayoutRules, where an enum becomes a name and a struct a map. Whether
 * notifications can be shown is checked before anything else about the content: without that, the
 * column has its prompt and the filter has no apps.
 */
#include "PanelUI/Panel/PanelLayout.h"

#include <QCoreApplication>

#include <algorithm>

namespace PanelLayout {

ColumnContent columnContent(bool canShowNotifications, bool hasVisibleItems)
{
    // Access outranks content: with items present but no access, the result is still the prompt.
    if (!canShowNotifications)
        return ColumnContent::fullDiskAccessPrompt;
    return hasVisibleItems ? ColumnContent::list : ColumnContent::emptyState;
}

QList<AppSummary> filterApps(bool canShowNotifications, const QList<AppSummary>& apps)
{
    return canShowNotifications ? apps : QList<AppSummary>();
}

bool showsDockedFilterBar(bool canShowNotifications, const QList<AppSummary>& apps)
{
    return canShowNotifications && !apps.isEmpty();
}

QString clearButtonTitle(bool isFiltered)
{
    return isFiltered ? QCoreApplication::translate("PanelHeader", "Clear")
                      : QCoreApplication::translate("PanelHeader", "Clear All");
}

std::vector<PinchedRoundedRect::Seam> dockedSeams(bool usesCardShape, const QList<BackdropIsland>& islands,
                                                  const std::optional<QRectF>& listFrame, const QRectF& columnFrame)
{
    if (!usesCardShape)
        return {};
    return BackdropPinches::seams(islands, listFrame, columnFrame.top(), Docked::maxSeamGap);
}

QString columnContentName(ColumnContent content)
{
    // Leaving out a default lets the compiler warn when a new enumerator has no name here.
    switch (content) {
    case ColumnContent::fullDiskAccessPrompt:
        return QStringLiteral("prompt");
    case ColumnContent::emptyState:
        return QStringLiteral("empty");
    case ColumnContent::list:
        break;
    }
    return QStringLiteral("list");
}

FloatingListFit fitFloatingList(double windowHeight, double listTop, double contentHeight)
{
    // With a window 800 high and the list starting at 100, 688 remain after the bottom padding of
    // 12. Content of 500 gets 500 and no scrolling; content of 900 gets 688 and scrolls. A list
    // that starts below the window's end gets 0, not a negative height.
    const double available = std::max(0.0, windowHeight - Floating::bottomPadding - listTop);
    const double content = std::max(0.0, contentHeight);
    // The comparison is strict, so content that fits exactly does not scroll.
    return { std::min(content, available), content > available };
}

}

QVariantMap PanelLayoutRules::fitFloatingList(double windowHeight, double listTop, double contentHeight) const
{
    const auto fit = PanelLayout::fitFloatingList(windowHeight, listTop, contentHeight);
    // The plain struct has no Qt meta-object through which QML could read its fields, so they
    // travel under names.
    return { { QStringLiteral("height"), fit.height }, { QStringLiteral("scrolls"), fit.scrolls } };
}

QString PanelLayoutRules::columnContent(bool canShowNotifications, bool hasVisibleItems) const
{
    return PanelLayout::columnContentName(PanelLayout::columnContent(canShowNotifications, hasVisibleItems));
}
