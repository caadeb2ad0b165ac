#pragma once

#include <QColor>
#include <QPointF>

// The look of a notification card that depends on its state: fill, selection marks and where
// the hover dismiss button sits.
namespace CardStyle {

inline constexpr double cornerRadius = 16;
inline constexpr double avatarSize = 40;
inline constexpr double selectionBarWidth = 3.5;

// The card's fill over `primary` (the scheme's primary text colour) and the focus colour.
QColor fill(bool usesFloatingCardChrome, bool isSelected, bool isHovered, const QColor& primary, const QColor& focusLight);
// The dot that says the notification can be answered shows on unselected cards only.
inline bool showsReplyAffinityDot(bool canReply, bool isSelected) { return canReply && !isSelected; }
inline double selectionBarOpacity(bool canReply, bool isSelected) { return canReply && isSelected ? 0.35 : 0; }
inline double selectionRingOpacity(bool isSelected) { return isSelected ? 0.35 : 0; }
// Inside the corner with floating chrome, overhanging it otherwise.
inline QPointF dismissButtonOffset(bool usesFloatingCardChrome) { return usesFloatingCardChrome ? QPointF(6, 6) : QPointF(-6, -6); }

}
