#pragma once

#include "NotificationModels/ConversationMessage.h"
#include "NotificationStore/Conversations/AttachmentKind.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The recent conversation with one sender, read from the Messages database ("chat.db")
// as bubbles: text recovered from archived rich text where the text column is empty,
// attachments as image, voice and video bubbles when their files exist and as short labels
// otherwise. Read-only, no state; each call opens and closes its own connection.
class MessagesConversationLookup {
public:
    using FileExists = std::function<bool(const QString& path)>;

    // <home>/Library/Messages/chat.db.
    static QString defaultDatabasePath();

    explicit MessagesConversationLookup(QString databasePath = defaultDatabasePath(), FileExists fileExists = {});

    // At most `limit` bubbles, oldest first, ending with the newest; empty without a handle,
    // a database or anything to show.
    QList<ConversationMessage> fetchRecentMessages(const std::optional<QString>& senderHandle, int limit) const;

    // One result row: a message, repeated once per attachment.
    struct Row {
        qint64 messageID = 0;
        std::optional<QString> text;
        bool isFromMe = false;
        Date date;
        std::optional<qint64> attachmentID;
        std::optional<QString> filename;
        std::optional<QString> uti;
        std::optional<QString> mimeType;
        bool isSticker = false;
    };
    // Rows (oldest first) into bubbles, message by message.
    QList<ConversationMessage> messages(const QList<Row>& rows) const;

    // The plain column unless blank; the archived body's text when that is longer.
    static std::optional<QString> effectiveText(const std::optional<QString>& column,
                                                const std::optional<QByteArray>& attributedBody);

private:
    QList<ConversationMessage> bubbles(const QList<Row>& rows) const;
    std::optional<QUrl> fileURL(const std::optional<QString>& filename) const;
    static QString label(AttachmentKind kind, bool isSticker);

    QString m_databasePath;
    FileExists m_fileExists;
};
