#include "NotificationStore/Conversations/MessagesConversationLookup.h"

#include "Logging/Log.h"
#include "NotificationModels/TextRules.h"
#include "NotificationStore/Conversations/AttributedBodyText.h"
#include "NotificationStore/Conversations/ConversationLabels.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "Paths/Paths.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

const QLoggingCategory& messagesConversationLookupLog()
{
    return Log::category(QStringLiteral("MessagesThread"));
}

constexpr int messagesBusyTimeoutMilliseconds = 200;

// The recent-messages query over the columns this database has: older Messages databases
// lack the archived body, the reaction type, the sticker flag or the hidden-attachment flag.
QByteArray recentMessagesQuery(const SQLiteConnection& connection)
{
    const QSet<QString> message = connection.columns("message");
    const QSet<QString> attachment = connection.columns("attachment");
    const bool hasBody = message.contains(QStringLiteral("attributedBody"));
    const bool hasReactions = message.contains(QStringLiteral("associated_message_type"));
    const bool hasAttachments = !attachment.isEmpty() && !connection.columns("message_attachment_join").isEmpty();
    const bool hasSticker = attachment.contains(QStringLiteral("is_sticker"));
    const bool hasHidden = attachment.contains(QStringLiteral("hide_attachment"));

    QByteArrayList lines;
    lines << QByteArray("    SELECT m.ROWID, m.text, ") + (hasBody ? "m.attributedBody" : "NULL") + ", m.is_from_me, m.date,";
    lines << QByteArray("           ") + (hasAttachments ? "a.ROWID, a.filename, a.uti, a.mime_type" : "NULL, NULL, NULL, NULL") + ", "
            + (hasAttachments && hasSticker ? "a.is_sticker" : "0");
    lines << "    FROM message m"
          << "    JOIN handle h ON m.handle_id = h.ROWID";
    if (hasAttachments) {
        lines << "    LEFT JOIN message_attachment_join j ON j.message_id = m.ROWID";
        lines << QByteArray("    LEFT JOIN attachment a ON a.ROWID = j.attachment_id") + (hasHidden ? " AND a.hide_attachment = 0" : "");
    }
    lines << "    WHERE h.id = ?";
    if (hasReactions)
        lines << "      AND m.associated_message_type = 0";
    lines << "      AND (" << "        (m.text IS NOT NULL AND m.text != '')";
    if (hasBody)
        lines << "        OR m.attributedBody IS NOT NULL";
    if (hasAttachments)
        lines << "        OR a.ROWID IS NOT NULL";
    lines << "      )" << QByteArray("    ORDER BY m.date DESC") + (hasAttachments ? ", a.ROWID DESC" : "") << "    LIMIT ?";
    return lines.join('\n');
}

// Newer databases count nanoseconds since 2001, older ones seconds. Seconds reach 10^11
// only in the year 5170, nanoseconds pass it 100 s after the start: the size tells which.
Date messageDate(qint64 stored)
{
    constexpr qint64 secondsLimit = 100'000'000'000;
    const bool inSeconds = stored > -secondsLimit && stored < secondsLimit;
    return Date { inSeconds ? double(stored) : double(stored) / 1e9 };
}

// A limit times a factor, kept within SQLite's 32-bit parameter.
qint64 rowLimit(int limit, int factor)
{
    return std::min<qint64>(qint64(limit) * factor, std::numeric_limits<qint32>::max());
}

QList<MessagesConversationLookup::Row> fetchRows(const SQLiteConnection& connection, const QString& handle, int limit)
{
    QList<MessagesConversationLookup::Row> rows;
    auto statement = connection.prepare(recentMessagesQuery(connection).constData());
    if (!statement) {
        qCCritical(messagesConversationLookupLog()).noquote() << "message query failed:" << connection.lastErrorMessage();
        return rows;
    }
    statement->bind(1, handle);
    statement->bind(2, rowLimit(limit, 3));
    while (statement->step() == SQLiteStatement::Step::row) {
        MessagesConversationLookup::Row row;
        row.messageID = statement->int64Value(0);
        row.text = MessagesConversationLookup::effectiveText(statement->text(1), statement->blob(2));
        row.isFromMe = statement->intValue(3) != 0;
        row.date = messageDate(statement->int64Value(4));
        if (!statement->isNull(5))
            row.attachmentID = statement->int64Value(5);
        row.filename = statement->text(6);
        row.uti = statement->text(7);
        row.mimeType = statement->text(8);
        row.isSticker = statement->intValue(9) != 0;
        rows.append(std::move(row));
    }
    std::reverse(rows.begin(), rows.end());
    return rows;
}

}

QString MessagesConversationLookup::defaultDatabasePath()
{
    return Paths::inHome(QStringLiteral("Library/Messages/chat.db"));
}

MessagesConversationLookup::MessagesConversationLookup(QString databasePath, FileExists fileExists)
    : m_databasePath(std::move(databasePath))
    , m_fileExists(fileExists ? std::move(fileExists) : FileExists([](const QString& path) { return QFileInfo::exists(path); }))
{
}

QList<ConversationMessage> MessagesConversationLookup::fetchRecentMessages(const std::optional<QString>& senderHandle, int limit) const
{
    if (!senderHandle || senderHandle->isEmpty() || limit <= 0)
        return {};
    const auto connection = SQLiteConnection::openReadOnly(m_databasePath, messagesBusyTimeoutMilliseconds);
    if (!connection)
        return {};
    QList<ConversationMessage> result = messages(fetchRows(*connection, *senderHandle, limit));
    if (result.size() > limit)
        result.remove(0, result.size() - limit);
    return result;
}

std::optional<QString> MessagesConversationLookup::effectiveText(const std::optional<QString>& column,
                                                                 const std::optional<QByteArray>& attributedBody)
{
    const std::optional<QString> plain = column && !TextRules::trimmed(*column).isEmpty() ? column : std::nullopt;
    if (!attributedBody)
        return plain;
    const auto decoded = AttributedBodyText::plainText(*attributedBody);
    if (!plain)
        return decoded;
    if (!decoded)
        return plain;
    return TextRules::characterCount(*decoded) > TextRules::characterCount(*plain) ? decoded : plain;
}

QList<ConversationMessage> MessagesConversationLookup::messages(const QList<Row>& rows) const
{
    QList<ConversationMessage> result;
    qsizetype start = 0;
    while (start < rows.size()) {
        qsizetype end = start + 1;
        while (end < rows.size() && rows[end].messageID == rows[start].messageID)
            ++end;
        result += bubbles(rows.mid(start, end - start));
        start = end;
    }
    return result;
}

QList<ConversationMessage> MessagesConversationLookup::bubbles(const QList<Row>& rows) const
{
    const Row& first = rows.first();
    QString text = first.text.value_or(QString());
    text.remove(QChar(0xFFFC));
    text = TextRules::trimmed(text);

    QList<ConversationMessage> result;
    QStringList labels;
    const QString messageID = QStringLiteral("im-") + QString::number(first.messageID);
    for (const Row& row : rows) {
        if (!row.attachmentID)
            continue;
        const auto kind = attachmentKind(row.uti, row.mimeType, row.filename);
        if (!kind)
            continue;
        const auto url = fileURL(row.filename);
        if (!url || *kind == AttachmentKind::otherFile) {
            labels.append(label(*kind, row.isSticker));
            continue;
        }
        const auto as = [&](AttachmentKind wanted) { return *kind == wanted ? url : std::nullopt; };
        result.append(ConversationMessage(messageID + QStringLiteral("-a") + QString::number(*row.attachmentID), QString(),
            row.isFromMe, row.date, false, std::nullopt, as(AttachmentKind::image), as(AttachmentKind::audio),
            as(AttachmentKind::video)));
    }
    if (text.isEmpty())
        text = labels.join(u'\n');
    if (!text.isEmpty())
        result.append(ConversationMessage(messageID, text, first.isFromMe, first.date, false, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt));
    return result;
}

std::optional<QUrl> MessagesConversationLookup::fileURL(const std::optional<QString>& filename) const
{
    if (!filename || filename->isEmpty())
        return std::nullopt;
    QString path = *filename;
    if (path == u'~')
        path = Paths::home();
    else if (path.startsWith(QLatin1String("~/")))
        path = Paths::join(Paths::home(), path.mid(2));
    if (m_fileExists(path))
        return QUrl::fromLocalFile(path);
    qCDebug(messagesConversationLookupLog()).noquote() << "attachment missing:" << Log::redacted(messagesConversationLookupLog(), QFileInfo(path).fileName());
    return std::nullopt;
}

QString MessagesConversationLookup::label(AttachmentKind kind, bool isSticker)
{
    switch (kind) {
    case AttachmentKind::image:
        return isSticker ? ConversationLabels::sticker() : ConversationLabels::photo();
    case AttachmentKind::audio:
        return ConversationLabels::voiceMessage();
    case AttachmentKind::video:
        return ConversationLabels::video();
    case AttachmentKind::otherFile:
        break;
    }
    return ConversationLabels::attachment();
}
