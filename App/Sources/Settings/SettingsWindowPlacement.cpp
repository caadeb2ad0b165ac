#include "Settings/SettingsWindowPlacement.h"

#include <algorithm>

QRectF SettingsWindowPlacement::centred(const QRectF& frame, const std::optional<QRectF>& visible)
{
    if (!visible)
        return frame;
    QRectF placed = frame;
    placed.moveCenter(visible->center());
    return placed;
}

QRectF SettingsWindowPlacement::placeBesideNotificationCenter(const QRectF& frame, const std::optional<QRectF>& visible)
{
    QRectF placed = centred(frame, visible);
    if (!visible)
        return placed;
    const double room = (visible->right() - notificationPanelBand - gap) - visible->left();
    if (placed.width() <= room)
        placed.moveLeft(visible->left() + (room - placed.width()) * 0.5);
    return placed;
}

std::optional<double> SettingsWindowPlacement::moveClear(SettingsCompanionPanel companion, const QRectF& frame,
                                                         const std::optional<QRectF>& visible)
{
    if (!visible)
        return std::nullopt;
    if (companion == SettingsCompanionPanel::widgets) {
        const double limit = visible->left() + widgetsPanelBand + gap;
        if (frame.left() >= limit)
            return std::nullopt;
        const double target = std::min(visible->right() - frame.width(), limit);
        return target > frame.left() ? std::optional(target) : std::nullopt;
    }
    const double limit = visible->right() - notificationPanelBand - gap;
    if (frame.right() <= limit)
        return std::nullopt;
    const double target = std::max(limit - frame.width(), visible->left());
    return target < frame.left() ? std::optional(target) : std::nullopt;
}
