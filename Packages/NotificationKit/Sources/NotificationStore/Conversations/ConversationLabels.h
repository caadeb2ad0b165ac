#pragma once

#include <QCoreApplication>
#include <QString>

// Texts shown in a conversation in place of an attachment; the English text is the
// translation key.
namespace ConversationLabels {

inline QString photo() { return QCoreApplication::translate("NotificationStore", "📷 Photo"); }
inline QString video() { return QCoreApplication::translate("NotificationStore", "🎥 Video"); }
inline QString voiceMessage() { return QCoreApplication::translate("NotificationStore", "🎤 Voice message"); }
inline QString sticker() { return QCoreApplication::translate("NotificationStore", "Sticker"); }
inline QString attachment() { return QCoreApplication::translate("NotificationStore", "📎 Attachment"); }
inline QString contact() { return QCoreApplication::translate("NotificationStore", "👤 Contact"); }
inline QString location() { return QCoreApplication::translate("NotificationStore", "📍 Location"); }
inline QString document() { return QCoreApplication::translate("NotificationStore", "📄 Document"); }
inline QString gif() { return QCoreApplication::translate("NotificationStore", "GIF"); }

}
