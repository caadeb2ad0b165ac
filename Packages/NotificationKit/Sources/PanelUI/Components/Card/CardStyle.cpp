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
        return isHovered ? withOpacity(primary, 0.04) : QColor(Qt::transparent);
    }
    if (isSelected)
        return withOpacity(focusLight, 0.12);
    return withOpacity(primary, isHovered ? 0.075 : 0.045);
}

}
