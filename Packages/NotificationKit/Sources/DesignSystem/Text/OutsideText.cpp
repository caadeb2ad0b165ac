/*
 * Makes the ViewText shortening rules callable from QML by plain forwarding.
 */
#include "DesignSystem/Text/OutsideText.h"

#include "NotificationModels/ViewText.h"

QString OutsideText::line(const QString& text)
{
    return ViewText::line(text);
}

QString OutsideText::block(const QString& text)
{
    return ViewText::block(text);
}
