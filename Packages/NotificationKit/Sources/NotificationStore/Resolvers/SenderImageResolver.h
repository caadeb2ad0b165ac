#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The sender's picture of a Messages or WhatsApp notification, found from its archive texts.
// Hits and misses are cached for the resolver's life.
class SenderImageResolver {
public:
    // The file behind the first "intents-remote-image-proxy:" link, or that path without ".png".
    std::optional<QUrl> messagesAvatar(const QStringList& archive);
    // The profile picture WhatsApp keeps for the chat's "@lid" id (".jpg" preferred).
    std::optional<QUrl> whatsAppAvatar(const QStringList& archive);

    // The file path a proxied picture link carries, percent-decoded strictly.
    static std::optional<QString> proxiedFilePath(const QString& text);

    static const QStringList& whatsAppContainers();

private:
    QHash<QString, std::optional<QUrl>> m_cache;
};

// Percent-decoding that fails on a malformed escape or on bytes that are not UTF-8.
std::optional<QString> strictPercentDecoded(const QString& text);
