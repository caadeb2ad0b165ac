#include "PanelUI/Conversation/ChatBubbleStyle.h"

#include "DesignSystem/Palette/HexColor.h"
#include "DesignSystem/Palette/KestovanColor.h"
#include "NotificationModels/ConversationThread.h"
#include "NotificationModels/KnownApps.h"

namespace ChatBubbleStyle {

Palette outgoing(const QString& bundleID, ColorScheme scheme)
{
    const QString id = bundleID.toLower();
    const QColor white(Qt::white);
    if (WhatsAppThread::isWhatsAppBundleID(id))
        return { HexColor::color(u"#25D366"), HexColor::color(u"#111B21"), false };
    if (IMessageThread::isIMessageBundleID(id))
        return { HexColor::color(u"#007AFF"), white, true };
    if (TelegramThread::isTelegramBundleID(id))
        return { HexColor::color(u"#2AABEE"), white, true };
    if (SignalThread::isSignalBundleID(id))
        return { HexColor::color(u"#3A76F0"), white, true };
    if (id == KnownApps::slack)
        return { HexColor::color(u"#4A154B"), white, true };
    if (scheme == ColorScheme::Light)
        return { KestovanColor::focusDark(), white, true };
    return { KestovanColor::focusLight(), KestovanColor::focusLightForeground(), false };
}

}
