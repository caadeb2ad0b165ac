#include "NotificationStore/Conversations/WhatsAppConversationLookup.h"

#include "Files/RegularFile.h"
#include "Logging/Log.h"
#include "NotificationModels/TextRules.h"
#include "NotificationStore/Conversations/ConversationLabels.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "Paths/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <limits>

namespace {

const QLoggingCategory& whatsAppConversationLookupLog()
{
    return Log::category(QStringLiteral("WhatsAppThread"));
}

constexpr int whatsAppBusyTimeoutMilliseconds = 200;

bool hasAll(const QSet<QString>& columns, std::initializer_list<const char*> wanted)
{
    return std::all_of(wanted.begin(), wanted.end(), [&](const char* name) { return columns.contains(QLatin1String(name)); });
}

std::optional<WhatsAppConversationLookup::Chat> firstChat(const SQLiteConnection& connection, const QByteArray& sql,
                                                          const QString& binding)
{
    auto statement = connection.prepare(sql.constData());
    if (!statement)
        return std::nullopt;
    statement->bind(1, binding);
    if (statement->step() != SQLiteStatement::Step::row)
        return std::nullopt;
    WhatsAppConversationLookup::Chat chat;
    chat.pk = statement->int64Value(0);
    chat.contactJID = statement->text(1);
    chat.isGroup = chat.contactJID && chat.contactJID->endsWith(WhatsAppConversationLookup::groupSuffix);
    return chat;
}

// A media file under the media folder. Paths come from WhatsApp's database, so one that
// climbs out of the folder (through "..", or a link) is not followed, and only a regular
// file is shown: a pipe there would block whoever reads it.
std::optional<QUrl> mediaFileURL(const std::optional<QString>& relativePath, const QString& mediaFolder)
{
    if (!relativePath || relativePath->isEmpty())
        return std::nullopt;
    if (QDir::isAbsolutePath(*relativePath) || relativePath->split(u'/').contains(QStringLiteral("..")))
        return std::nullopt;
    if (const auto path = RegularFile::inside(mediaFolder, *relativePath))
        return QUrl::fromLocalFile(*path);
    qCDebug(whatsAppConversationLookupLog()).noquote() << "media missing at" << Log::redacted(whatsAppConversationLookupLog(), *relativePath);
    return std::nullopt;
}

}

QStringList WhatsAppConversationLookup::defaultDatabasePaths()
{
    const QString containers = Paths::inHome(QStringLiteral("Library/Group Containers"));
    return { Paths::join(containers, QStringLiteral("group.net.whatsapp.WhatsApp.shared/ChatStorage.sqlite")),
             Paths::join(containers, QStringLiteral("group.net.whatsapp.WhatsAppSMB.shared/ChatStorage.sqlite")) };
}

WhatsAppConversationLookup::WhatsAppConversationLookup(QStringList databasePaths)
    : m_databasePaths(std::move(databasePaths))
{
}

bool WhatsAppConversationLookup::withDatabase(const Body& body) const
{
    const auto path = std::find_if(m_databasePaths.begin(), m_databasePaths.end(),
        [](const QString& candidate) { return QFileInfo::exists(candidate); });
    if (path == m_databasePaths.end())
        return false;
    const auto connection = SQLiteConnection::openReadOnly(*path, whatsAppBusyTimeoutMilliseconds);
    if (!connection) {
        qCDebug(whatsAppConversationLookupLog()) << "could not open ChatStorage.sqlite";
        return false;
    }
    body(*connection, Paths::join(QFileInfo(*path).absolutePath(), QStringLiteral("Message/")));
    return true;
}

std::optional<WhatsAppConversationLookup::Chat> WhatsAppConversationLookup::findChat(
    const SQLiteConnection& connection, const QStringList& identifiers, const QString& name) const
{
    const QSet<QString> sessionColumns = connection.columns("ZWACHATSESSION");
    if (!hasAll(sessionColumns, { "Z_PK", "ZCONTACTJID", "ZPARTNERNAME" })) {
        qCCritical(whatsAppConversationLookupLog()) << "unexpected ZWACHATSESSION schema";
        return std::nullopt;
    }
    const QByteArray order = sessionColumns.contains(QStringLiteral("ZLASTMESSAGEDATE"))
        ? QByteArrayLiteral("ORDER BY ZLASTMESSAGEDATE DESC") : QByteArray();
    const QByteArray byJID = "SELECT Z_PK, ZCONTACTJID FROM ZWACHATSESSION WHERE ZCONTACTJID != 'status@broadcast' AND ZCONTACTJID = ? "
        + order + " LIMIT 1";
    for (const QString& identifier : identifiers) {
        if (auto chat = firstChat(connection, byJID, identifier))
            return chat;
    }
    if (hasAll(connection.columns("ZWAMESSAGE"), { "ZFROMJID", "ZCHATSESSION", "ZMESSAGEDATE" })) {
        const QByteArray bySender =
            "    SELECT s.Z_PK, s.ZCONTACTJID FROM ZWAMESSAGE m\n"
            "    JOIN ZWACHATSESSION s ON m.ZCHATSESSION = s.Z_PK\n"
            "    WHERE m.ZFROMJID = ? AND s.ZCONTACTJID != 'status@broadcast'\n"
            "    ORDER BY m.ZMESSAGEDATE DESC LIMIT 1";
        for (const QString& identifier : identifiers) {
            if (auto chat = firstChat(connection, bySender, identifier))
                return chat;
        }
    }
    const QString trimmedName = TextRules::trimmed(name);
    if (trimmedName.isEmpty())
        return std::nullopt;
    const QByteArray byName = "SELECT Z_PK, ZCONTACTJID FROM ZWACHATSESSION WHERE ZCONTACTJID != 'status@broadcast' "
                              "AND ZPARTNERNAME = ? COLLATE NOCASE " + order + " LIMIT 1";
    return firstChat(connection, byName, trimmedName);
}

QList<ConversationMessage> WhatsAppConversationLookup::fetchRecentMessages(const NotificationItem& item, int limit) const
{
    QList<ConversationMessage> result;
    if (limit <= 0)
        return result;
    withDatabase([&](const SQLiteConnection& connection, const QString& mediaFolder) {
        const auto chat = findChat(connection, item.chatIdentifiers(), item.title());
        if (!chat) {
            qCInfo(whatsAppConversationLookupLog()).noquote() << "no chat for title" << Log::redacted(whatsAppConversationLookupLog(), item.title()) << "ids"
                                    << Log::redacted(whatsAppConversationLookupLog(), u'[' + item.chatIdentifiers().join(QStringLiteral(", ")) + u']');
            return;
        }
        result = messages(connection, *chat, mediaFolder, limit);
    });
    return result;
}

QList<ConversationMessage> WhatsAppConversationLookup::messages(const SQLiteConnection& connection, const Chat& chat,
                                                                const QString& mediaFolder, int limit) const
{
    QList<ConversationMessage> result;
    const QSet<QString> messageColumns = connection.columns("ZWAMESSAGE");
    if (!hasAll(messageColumns, { "ZCHATSESSION", "ZISFROMME", "ZMESSAGEDATE", "ZTEXT" })) {
        qCCritical(whatsAppConversationLookupLog()) << "unexpected ZWAMESSAGE schema";
        return result;
    }
    const QByteArray typeExpression = messageColumns.contains(QStringLiteral("ZMESSAGETYPE")) ? "m.ZMESSAGETYPE" : "0";
    QByteArray senderExpression = "NULL";
    QByteArray joins;
    if (chat.isGroup && messageColumns.contains(QStringLiteral("ZGROUPMEMBER"))) {
        const QSet<QString> memberColumns = connection.columns("ZWAGROUPMEMBER");
        QByteArrayList names;
        for (const char* column : { "ZCONTACTNAME", "ZFIRSTNAME" }) {
            if (memberColumns.contains(QLatin1String(column)))
                names.append(QByteArray("gm.") + column);
        }
        if (!names.isEmpty()) {
            senderExpression = "COALESCE(" + names.join(", ") + ")";
            joins = "LEFT JOIN ZWAGROUPMEMBER gm ON m.ZGROUPMEMBER = gm.Z_PK";
        }
    }
    QByteArray mediaExpression = "NULL";
    if (messageColumns.contains(QStringLiteral("ZMEDIAITEM")) && connection.columns("ZWAMEDIAITEM").contains(QStringLiteral("ZMEDIALOCALPATH"))) {
        mediaExpression = "mi.ZMEDIALOCALPATH";
        joins += " LEFT JOIN ZWAMEDIAITEM mi ON m.ZMEDIAITEM = mi.Z_PK";
    }
    const QByteArray sql = "    SELECT m.Z_PK, m.ZTEXT, m.ZISFROMME, m.ZMESSAGEDATE, " + typeExpression + ", " + senderExpression + ", "
        + mediaExpression + "\n    FROM ZWAMESSAGE m " + joins + "\n    WHERE m.ZCHATSESSION = ?\n    ORDER BY m.ZMESSAGEDATE DESC\n    LIMIT ?";
    auto statement = connection.prepare(sql.constData());
    if (!statement) {
        qCCritical(whatsAppConversationLookupLog()).noquote() << "message query failed:" << connection.lastErrorMessage();
        return result;
    }
    statement->bind(1, chat.pk);
    statement->bind(2, std::min<qint64>(qint64(limit) * 2, std::numeric_limits<qint32>::max()));
    while (result.size() < limit && statement->step() == SQLiteStatement::Step::row) {
        const QString id = QStringLiteral("wa-") + QString::number(statement->int64Value(0));
        const std::optional<QString> text = statement->text(1);
        const qint64 type = statement->int64Value(4);
        const bool fromMe = statement->intValue(2) != 0;
        const Date date { statement->doubleValue(3) };
        const std::optional<QString> senderName = fromMe ? std::nullopt : statement->text(5);
        const std::optional<QString> path = statement->text(6);
        std::optional<QUrl> image, audio, video;
        if (type == 1 || type == 15)
            image = mediaFileURL(path, mediaFolder);
        else if (type == 3)
            audio = mediaFileURL(path, mediaFolder);
        else if (type == 2)
            video = mediaFileURL(path, mediaFolder);
        if (!image && !audio && !video) {
            const auto shown = displayText(text, type);
            if (!shown)
                continue;
            result.append(ConversationMessage(id, *shown, fromMe, date, false, senderName, std::nullopt, std::nullopt, std::nullopt));
            continue;
        }
        result.append(ConversationMessage(id, text ? TextRules::trimmed(*text) : QString(), fromMe, date, false, senderName,
                                          image, audio, video));
    }
    std::reverse(result.begin(), result.end());
    return result;
}

std::optional<QString> WhatsAppConversationLookup::displayText(const std::optional<QString>& text, qint64 type)
{
    if (text && !TextRules::trimmed(*text).isEmpty())
        return type == 6 ? std::nullopt : text;
    switch (type) {
    case 1: return ConversationLabels::photo();
    case 2: return ConversationLabels::video();
    case 3: return ConversationLabels::voiceMessage();
    case 4: return ConversationLabels::contact();
    case 5: return ConversationLabels::location();
    case 8: return ConversationLabels::document();
    case 11: return ConversationLabels::gif();
    case 15: return ConversationLabels::sticker();
    default: return std::nullopt;
    }
}

std::optional<QString> WhatsAppConversationLookup::phoneDigits(const QString& jid)
{
    if (!jid.endsWith(personSuffix))
        return std::nullopt;
    const QString local = jid.left(jid.indexOf(u'@'));
    QString digits;
    for (const QChar c : local) {
        if (c.isNumber())
            digits.append(c);
    }
    if (digits.size() < 7 || digits.size() > 15)
        return std::nullopt;
    return digits;
}

std::optional<QString> WhatsAppConversationLookup::phoneNumber(const NotificationItem& item) const
{
    for (const QString& identifier : item.chatIdentifiers()) {
        if (auto digits = phoneDigits(identifier))
            return digits;
    }
    std::optional<QString> result;
    withDatabase([&](const SQLiteConnection& connection, const QString&) {
        const auto chat = findChat(connection, item.chatIdentifiers(), item.title());
        if (chat && !chat->isGroup && chat->contactJID)
            result = phoneDigits(*chat->contactJID);
    });
    return result;
}
