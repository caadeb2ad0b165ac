#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Who sent a chat notification, read from the texts of its communication archive.
namespace SenderHandleExtractor {

// Messages only: the first archive text that is an international number, a plain 10- or
// 11-digit number (given a "+1" or "+"), or an e-mail address, after its service prefix
// ("iMessage;-;" ...) is removed.
std::optional<QString> handle(const QStringList& archive, const QString& bundleID);

// WhatsApp only: the archive's chat ids (user, group and "@lid" ids), group chats first,
// repeats dropped.
QStringList whatsAppChatIdentifiers(const QStringList& archive, const QString& bundleID);

bool internationalPhone(const QString& candidate);
std::optional<QString> plainPhone(const QString& candidate);
bool isEmail(const QString& candidate);

inline const QString whatsAppGroupSuffix = QStringLiteral("@g.us");
inline const QString whatsAppUserSuffix = QStringLiteral("@s.whatsapp.net");
inline const QString whatsAppLidSuffix = QStringLiteral("@lid");

}
