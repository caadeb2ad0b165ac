/*
 * Forwards QML's text styling questions to the shared text rules, the typography constants and the
 * emoji helpers, keeping no state here.
 */
#include "DesignSystem/Text/TextStyle.h"

#include "DesignSystem/Text/EmojiClusters.h"
#include "DesignSystem/Text/Typography.h"
#include "NotificationModels/TextRules.h"

QString TextStyle::singleLine(const QString& text)
{
    return TextRules::singleLine(text);
}

QString TextStyle::emojiFamily()
{
    return Typography::emojiFamily;
}

QString TextStyle::forEmojiFace(const QString& text)
{
    return EmojiClusters::forEmojiFace(text);
}
