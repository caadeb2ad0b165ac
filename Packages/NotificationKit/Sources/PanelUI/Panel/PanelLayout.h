#pragma once

#include "PanelUI/Components/Backdrop/BackdropPinches.h"
#include "NotificationFeed/AppSummary.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

// The measures and the small decisions of the panel's two layouts (docked column and
// floating column) and of their title rows, kept apart from the views so they are tested.
namespace PanelLayout {

inline constexpr double columnWidth = 420;

namespace Docked {
inline constexpr double columnSpacing = 10;
inline constexpr double verticalPadding = 16;
inline constexpr double surfaceCornerRadius = 24;
inline constexpr double cardCornerRadius = 16;
inline constexpr double surfaceOutset = 12;
inline constexpr double surfaceFillet = 4;
inline constexpr double maxSeamGap = 40;
inline constexpr double darkCardBorderOpacity = 0.04;
}

namespace Floating {
inline constexpr double topPadding = 8;     // above the column's faint background
inline constexpr double sidePadding = 10;
inline constexpr double bottomPadding = 12;
inline constexpr double placeholderTopPadding = 8;
inline constexpr double emptyStateHeight = 160;
inline constexpr double accessPromptMinimumHeight = 220;
inline constexpr double islandCornerRadius = 16;
inline constexpr double darkCardBorderOpacity = 0.07;
}

namespace FilterBar {
inline constexpr double padding = 12;        // around the scroll view
inline constexpr double contentMargin = 12;  // inside it, the chips scroll through it
inline constexpr double stripPadding = 10;   // of the row of chips
// Where the "All" chip starts, from the bar's leading edge, unscrolled.
inline constexpr double firstChipX = padding + contentMargin + stripPadding;
}

namespace Header {
inline constexpr double rowSpacing = 8;
inline constexpr double dockedHorizontalPadding = 18;
inline constexpr double toolbarHorizontalPadding = 14;
inline constexpr double toolbarTopPadding = 12;
inline constexpr double toolbarBottomPadding = 4;
inline constexpr double toolbarSpacing = 8;
inline constexpr double toolbarCornerRadius = 16;
}

// What the column shows under its title.
enum class ColumnContent { fullDiskAccessPrompt, emptyState, list };
ColumnContent columnContent(bool canShowNotifications, bool hasVisibleItems);
// The name the views switch on: "prompt", "empty" or "list".
QString columnContentName(ColumnContent content);

// The apps the title views and the filter get: none while notifications cannot be shown.
QList<AppSummary> filterApps(bool canShowNotifications, const QList<AppSummary>& apps);
// The docked layout's filter bar, under the header, needs apps to filter by.
bool showsDockedFilterBar(bool canShowNotifications, const QList<AppSummary>& apps);

// The clear button's title: "Clear" for the selected app's notifications, else "Clear All".
QString clearButtonTitle(bool isFiltered);
// The count and the clear button appear only with something to count.
inline bool showsCountAndClear(int count) { return count > 0; }

// The docked surface pinches at card gaps only in the card-shaped design mode.
std::vector<PinchedRoundedRect::Seam> dockedSeams(bool usesCardShape, const QList<BackdropIsland>& islands,
                                                  const std::optional<QRectF>& listFrame, const QRectF& columnFrame);

// The floating column's list below the toolbar. It is as tall as its cards while they fit in
// the window; a taller list is clipped at the window's bottom padding and scrolls, so no
// card falls off-screen out of reach.
struct FloatingListFit {
    double height = 0;  // of the list's viewport
    bool scrolls = false;
    friend bool operator==(const FloatingListFit&, const FloatingListFit&) = default;
};
FloatingListFit fitFloatingList(double windowHeight, double listTop, double contentHeight);

}

// The same decisions for the QML views.
class PanelLayoutRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double columnWidth READ columnWidth CONSTANT)
    Q_PROPERTY(double filterBarPadding MEMBER filterBarPadding CONSTANT)
    Q_PROPERTY(double filterBarContentMargin MEMBER filterBarContentMargin CONSTANT)
    Q_PROPERTY(double filterBarStripPadding MEMBER filterBarStripPadding CONSTANT)

public:
    using QObject::QObject;
    double columnWidth() const { return PanelLayout::columnWidth; }
    static constexpr double filterBarPadding = PanelLayout::FilterBar::padding;
    static constexpr double filterBarContentMargin = PanelLayout::FilterBar::contentMargin;
    static constexpr double filterBarStripPadding = PanelLayout::FilterBar::stripPadding;

    Q_INVOKABLE QString clearButtonTitle(bool isFiltered) const { return PanelLayout::clearButtonTitle(isFiltered); }
    // {height, scrolls}
    Q_INVOKABLE QVariantMap fitFloatingList(double windowHeight, double listTop, double contentHeight) const;
    // "prompt", "empty" or "list".
    Q_INVOKABLE QString columnContent(bool canShowNotifications, bool hasVisibleItems) const;
};
