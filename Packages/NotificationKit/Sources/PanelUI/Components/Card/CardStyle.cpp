/*
 * Turns a card's state into colours and a border choice. Selection is tested before hover, so a
 * selected card looks the same under the pointer.
 */
#include "PanelUI/Components/Card/CardStyle.h"

namespace CardStyle {

namespace {
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}
}

QColor fill(bool usesFloatingCardChrome, bool isSelected, bool isHovered, const QColor& primary, const QColor& focusLight)
{
    if (usesFloatingCardChrome) {
        if (isSelected)
            return withOpacity(focusLight, 0.1);
        // Floating chrome leaves a resting card unfilled, whereas other cards keep a faint fill at
        // 0.045 that rises to 0.075 on hover.
        return isHovered ? withOpacity(primary, 0.04) : QColor(Qt::transparent);
    }
    if (isSelected)
        return withOpacity(focusLight, 0.12);
    return withOpacity(primary, isHovered ? 0.075 : 0.045);
}

Border border(bool isDark, bool usesPlainFloatingCards, double darkCardBorderOpacity)
{
    // The scheme is tested first, so a light card ignores both other arguments.
    if (!isDark)
        return Border::light;
    if (usesPlainFloatingCards)
        return Border::plainFloatingEdge;
    return darkCardBorderOpacity > 0 ? Border::darkLine : Border::none;
}

const char* borderName(Border border)
{
    switch (border) {
    case Border::light: return "light";
    case Border::plainFloatingEdge: return "plainFloatingEdge";
    case Border::darkLine: return "darkLine";
    case Border::none: break;
    }
    return "none";
}

}
