#pragma once

#include "Clock/Date.h"
#include "Json/JsonDecoding.h"
#include "Json/OrderedJson.h"

#include <QHashFunctions>
#include <QString>
#include <QUrl>

#include <optional>

// One bubble of a conversation thread: from the Messages or WhatsApp database, from our
// own conversation log, or a reply just sent that no source has confirmed yet.
class ConversationMessage {
public:
    // A missing or empty `id` is generated from the other fields; generated ids are stable
    // only within one run of the program (the hash is seeded per process).
    ConversationMessage() = default; // empty id; for containers and QVariant
    ConversationMessage(const std::optional<QString>& id, QString text, bool isFromMe, Date date,
                        bool isPending, std::optional<QString> senderName,
                        std::optional<QUrl> imageAttachmentURL, std::optional<QUrl> audioAttachmentURL,
                        std::optional<QUrl> videoAttachmentURL);

    const QString& id() const { return m_id; }
    const QString& text() const { return m_text; }   // may be empty for media
    bool isFromMe() const { return m_isFromMe; }
    Date date() const { return m_date; }
    bool isPending() const { return m_isPending; }
    const std::optional<QString>& senderName() const { return m_senderName; }
    const std::optional<QUrl>& imageAttachmentURL() const { return m_imageAttachmentURL; }
    const std::optional<QUrl>& audioAttachmentURL() const { return m_audioAttachmentURL; }
    const std::optional<QUrl>& videoAttachmentURL() const { return m_videoAttachmentURL; }

    // The bubble shows its attachment alone: it has one and no text worth a text bubble.
    bool showsMediaOnly() const;

    // {"id", "text", "isFromMe", "date", "isPending", then the optional fields when present}.
    OrderedJson toJson() const;
    // Keeps the stored id as it is, even an empty one.
    static Decoded<ConversationMessage> fromJson(const QJsonValue& value);

    friend bool operator==(const ConversationMessage&, const ConversationMessage&) = default;

private:
    QString m_id;
    QString m_text;
    bool m_isFromMe = false;
    Date m_date;
    bool m_isPending = false;
    std::optional<QString> m_senderName;
    std::optional<QUrl> m_imageAttachmentURL;
    std::optional<QUrl> m_audioAttachmentURL;
    std::optional<QUrl> m_videoAttachmentURL;
};

size_t qHash(const ConversationMessage& message, size_t seed = 0);
