#include "DesignSystem/Text/TextStyle.h"

#include "NotificationModels/TextRules.h"

QString TextStyle::singleLine(const QString& text)
{
    return TextRules::singleLine(text);
}
