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
// The line around a card or group header, first matching case: light scheme, the light
// border; dark with plain floating cards, the gradient edge; dark with a border opacity
// above 0, a white line at that opacity; otherwise none.
enum class Border { none, light, plainFloatingEdge, darkLine };
Border border(bool isDark, bool usesPlainFloatingCards, double darkCardBorderOpacity);
const char* borderName(Border border);
// The plain floating cards' shading sits under the fill in the dark scheme only.
inline bool showsPlainFloatingShading(bool isDark, bool usesPlainFloatingCards) { return isDark && usesPlainFloatingCards; }

// Inside the corner with floating chrome, overhanging it otherwise.
inline QPointF dismissButtonOffset(bool usesFloatingCardChrome) { return usesFloatingCardChrome ? QPointF(6, 6) : QPointF(-6, -6); }

}
