#pragma once

#include <QList>
#include <QString>

#include <optional>

// The four layouts of the notification panel, stored by their raw strings.
enum class NotificationDesignMode { panel, panelClassic, floating, floatingPlain };

namespace NotificationDesignModes {
const QList<NotificationDesignMode>& allCases();
QString rawValue(NotificationDesignMode mode);
// Exact match only: "Floating" is not a mode.
std::optional<NotificationDesignMode> fromRawValue(const QString& raw);
// Cards are outlined with the card shape (panel, floating).
bool usesCardShape(NotificationDesignMode mode);
// The shell shows the floating presenter (floating, floatingPlain).
bool usesFloatingLayout(NotificationDesignMode mode);
}

// Where an edge handle sits on its screen edge, stored by its raw string.
enum class EdgeHandlePosition { top, middle, bottom };

namespace EdgeHandlePositions {
const QList<EdgeHandlePosition>& allCases();
QString rawValue(EdgeHandlePosition position);
std::optional<EdgeHandlePosition> fromRawValue(const QString& raw);
}
