#include "Settings/SettingsWindowPlacement.h"

#include "Panel/PanelGeometry.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "WidgetsPanel/Panel/WidgetsPanelGeometry.h"

#include <algorithm>

namespace SettingsWindowPlacement {

double companionWidth(SettingsCompanionPanel companion)
{
    if (companion == SettingsCompanionPanel::widgets) {
        const QRectF anyScreen(0, 0, 1440, 900);
        return WidgetsPanelGeometry::openFrame(anyScreen).right() - anyScreen.left();
    }
    return PanelNavigation::panelWidth + PanelGeometry::margin;
}

QRectF placeBeside(SettingsCompanionPanel companion, const QRectF& frame, const QSizeF& minimum, const QRectF& visible)
{
    const double band = companionWidth(companion);
    const bool companionOnLeft = companion == SettingsCompanionPanel::widgets;
    const double roomLeft = companionOnLeft ? visible.left() + band + gap : visible.left();
    const double roomRight = companionOnLeft ? visible.right() : visible.right() - band - gap;
    const double room = roomRight - roomLeft;

    QRectF placed = frame;
    placed.setWidth(std::max(minimum.width(), std::min(frame.width(), room)));
    if (placed.width() <= room)
        placed.moveLeft(roomLeft + (room - placed.width()) / 2);
    else if (companionOnLeft)
        placed.moveRight(visible.right());
    else
        placed.moveLeft(visible.left());

    placed.setHeight(std::max(minimum.height(), std::min(frame.height(), visible.height())));
    const double lowest = visible.top();
    const double highest = std::max(lowest, visible.bottom() - placed.height());
    placed.moveTop(std::clamp(frame.top(), lowest, highest));
    return placed;
}

namespace {

// Kept on the screen vertically and shortened to fit it, not below the minimum height.
QRectF keptOnScreen(QRectF placed, const QRectF& frame, const QSizeF& minimum, const QRectF& visible)
{
    placed.setHeight(std::max(minimum.height(), std::min(frame.height(), visible.height())));
    const double lowest = visible.top();
    const double highest = std::max(lowest, visible.bottom() - placed.height());
    placed.moveTop(std::clamp(frame.top(), lowest, highest));
    return placed;
}

}

QRectF placeFirst(SettingsCompanionPanel companion, const QRectF& frame, const QSizeF& minimum, const QRectF& visible)
{
    const double roomLeft = visible.left() + companionWidth(SettingsCompanionPanel::widgets) + gap;
    const double roomRight = visible.right() - companionWidth(SettingsCompanionPanel::notifications) - gap;
    if (frame.width() > roomRight - roomLeft)
        return placeBeside(companion, frame, minimum, visible);
    QRectF placed = frame;
    placed.moveLeft(roomLeft + (roomRight - roomLeft - frame.width()) / 2);
    return keptOnScreen(placed, frame, minimum, visible);
}

QRectF keepClear(SettingsCompanionPanel companion, const QRectF& frame, const QSizeF& minimum, const QRectF& visible)
{
    const double band = companionWidth(companion);
    const bool companionOnLeft = companion == SettingsCompanionPanel::widgets;
    const double roomLeft = companionOnLeft ? visible.left() + band + gap : visible.left();
    const double roomRight = companionOnLeft ? visible.right() : visible.right() - band - gap;
    if (frame.width() > roomRight - roomLeft)
        return placeBeside(companion, frame, minimum, visible);
    QRectF placed = frame;
    if (placed.left() < roomLeft)
        placed.moveLeft(roomLeft);
    else if (placed.right() > roomRight)
        placed.moveRight(roomRight);
    return keptOnScreen(placed, frame, minimum, visible);
}

double overlap(SettingsCompanionPanel companion, const QRectF& placed, const QRectF& visible)
{
    const double band = companionWidth(companion);
    if (companion == SettingsCompanionPanel::widgets)
        return std::max(0.0, visible.left() + band - placed.left());
    return std::max(0.0, placed.right() - (visible.right() - band));
}

}
