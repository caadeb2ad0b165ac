#include "PanelUI/Conversation/ConversationStyle.h"

#include "PanelUI/Conversation/ChatBubbleStyle.h"

QVariantMap ConversationStyle::ownBubble(const QString& bundleID, int colorScheme) const
{
    const auto palette = ChatBubbleStyle::outgoing(bundleID, colorSchemeFromInt(colorScheme));
    return { { QStringLiteral("fill"), palette.fill }, { QStringLiteral("text"), palette.text },
             { QStringLiteral("hasDarkFill"), palette.hasDarkFill } };
}
