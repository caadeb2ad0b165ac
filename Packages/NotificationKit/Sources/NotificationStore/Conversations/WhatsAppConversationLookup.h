#pragma once

#include "NotificationModels/ConversationMessage.h"
#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class SQLiteConnection;

// A WhatsApp chat read from WhatsApp's own "ChatStorage.sqlite": the recent messages as
// bubbles, and the phone number behind a notification. The chat is matched by the
// notification's chat identifiers, then by its title. WhatsApp's schema is not ours, so
// every query is built from the columns the database has. Read-only, no state.
class WhatsAppConversationLookup {
public:
    static inline const QString personSuffix = QStringLiteral("@s.whatsapp.net");
    static inline const QString groupSuffix = QStringLiteral("@g.us");

    // WhatsApp's database, then WhatsApp Business's; the first that exists is used.
    static QStringList defaultDatabasePaths();

    explicit WhatsAppConversationLookup(QStringList databasePaths = defaultDatabasePaths());

    // At most `limit` bubbles of the matched chat, oldest first.
    QList<ConversationMessage> fetchRecentMessages(const NotificationItem& item, int limit) const;
    // The chat partner's phone number as 7 to 15 digits; nothing for groups or no match.
    std::optional<QString> phoneNumber(const NotificationItem& item) const;

    // The digits of a person's address, when there are 7 to 15 of them.
    static std::optional<QString> phoneDigits(const QString& jid);
    // A message's text, or the label of its type when it has none; nothing for messages
    // that are never shown.
    static std::optional<QString> displayText(const std::optional<QString>& text, qint64 type);

    struct Chat {
        qint64 pk = 0;
        std::optional<QString> contactJID;
        bool isGroup = false;
    };

private:
    using Body = std::function<void(const SQLiteConnection& connection, const QString& mediaFolder)>;
    // Runs `body` on the first existing database; false when there is none or it does not open.
    bool withDatabase(const Body& body) const;
    std::optional<Chat> findChat(const SQLiteConnection& connection, const QStringList& identifiers, const QString& name) const;
    QList<ConversationMessage> messages(const SQLiteConnection& connection, const Chat& chat, const QString& mediaFolder,
                                        int limit) const;

    QStringList m_databasePaths;
};
