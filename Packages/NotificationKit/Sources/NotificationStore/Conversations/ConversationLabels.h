#pragma once

#include <QCoreApplication>
#include <QString>

// Texts shown in a conversation in place of an attachment; the English text is the
// translation key.
namespace ConversationLabels {

inline QString text(const char* english)
{
    return QCoreApplication::translate("NotificationStore", english);
}

inline QString photo() { return text("📷 Photo"); }
inline QString video() { return text("🎥 Video"); }
inline QString voiceMessage() { return text("🎤 Voice message"); }
inline QString sticker() { return text("Sticker"); }
inline QString attachment() { return text("📎 Attachment"); }
inline QString contact() { return text("👤 Contact"); }
inline QString location() { return text("📍 Location"); }
inline QString document() { return text("📄 Document"); }
inline QString gif() { return text("GIF"); }

}
