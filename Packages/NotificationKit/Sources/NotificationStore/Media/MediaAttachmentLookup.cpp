/*
 * Finds the audio or image file behind a Messages or WhatsApp notification by asking the app's own
 * database for the incoming attachment nearest to it in time. Each lookup passes its Kind to
 * findMessages or findWhatsApp, which builds the SQL, has firstRow open, bind and step, and then
 * turns the stored path into a file URL. While a BatchScope lives, lookups on its thread share
 * connections and statements through currentBatch; otherwise each lookup opens its own. A lookup
 * that fails at any stage gives nothing.
 */
#include "NotificationStore/Media/MediaAttachmentLookup.h"

#include "Files/RegularFile.h"
#include "Logging/Log.h"
#include "NotificationStore/Database/SQLiteConnection.h"
#include "NotificationStore/Resolvers/SenderHandleExtractor.h"
#include "Paths/Paths.h"

#include <QFileInfo>

#include <QHash>

#include <functional>
#include <map>

namespace {

const QLoggingCategory& mediaAttachmentLookupLog()
{
    return Log::category(QStringLiteral("MediaLookup"));
}

// File names and stored paths pass through here before they reach the log.
QString privateText(const QString& text)
{
    return Log::redacted(mediaAttachmentLookupLog(), text);
}

// Both windows reach 120 seconds either side of the notification, ends included. Messages dates
// are compared in nanoseconds and WhatsApp dates in seconds, so the two constants cannot be
// swapped.
constexpr qint64 messagesWindow = 120'000'000'000LL;
constexpr double whatsAppWindow = 120.0;

enum class Kind { audio, image };

// The sender's incoming attachment nearest the notification within the window; only which
// attachments count differs between audio and images.
QByteArray messagesQuery(Kind kind)
{
    // The parentheses keep the OR terms together; without them the sender and date conditions
    // would bind to the first term alone. LIKE ignores ASCII case, so the image filter drops a
    // path with "audio" in any case, and a NULL filename fails NOT LIKE as well.
    const char* const attachmentFilter = kind == Kind::audio
        ? "    AND (a.uti LIKE '%audio%' OR a.uti = 'com.apple.coreaudio-format')\n"
        : "    AND (a.uti = 'public.heic' OR a.uti = 'public.jpeg' OR a.uti = 'public.png' \n"
          "         OR a.uti LIKE '%image%' OR a.filename LIKE '%StickerCache%')\n"
          "    AND a.filename NOT LIKE '%Audio%'\n";
    // ?1 and ?2 bound the date, ?3 is the sender's handle and ?4 the notification's own time. With
    // a notification at second 1000 and attachments at 970 and 1010, the distances are 30 and 10,
    // so the later one is taken.
    return QByteArray("    SELECT a.filename, a.uti FROM attachment a\n"
                      "    JOIN message_attachment_join maj ON a.ROWID = maj.attachment_id\n"
                      "    JOIN message m ON maj.message_id = m.ROWID\n"
                      "    JOIN handle h ON m.handle_id = h.ROWID\n"
                      "    WHERE m.is_from_me = 0\n"
                      "    AND m.date BETWEEN ?1 AND ?2\n"
                      "    AND h.id = ?3\n")
        + attachmentFilter
        + "    ORDER BY ABS(m.date - ?4) ASC\n"
          "    LIMIT 1";
}

// The chat filter takes the ids as parameters ?4, ?5, ...; only their count shapes the text.
QByteArray whatsAppChatFilter(qsizetype idCount)
{
    // Three ids give "?4, ?5, ?6". Numbering starts at 4 because the queries around this filter
    // use ?1 to ?3 for the window and the notification's time.
    QByteArray placeholders;
    for (qsizetype i = 0; i < idCount; ++i)
        placeholders += (i ? ", ?" : "?") + QByteArray::number(4 + i);
    return "    AND m.ZCHATSESSION IN (SELECT Z_PK FROM ZWACHATSESSION WHERE ZCONTACTJID IN (" + placeholders + "))\n";
}

// The second column, the duration, is what firstRow puts into Row::duration. Only paths ending in
// .opus count, in either case.
QByteArray whatsAppAudioQuery(qsizetype idCount)
{
    return "    SELECT mi.ZMEDIALOCALPATH, mi.ZMOVIEDURATION\n"
           "    FROM ZWAMESSAGE m\n"
           "    JOIN ZWAMEDIAITEM mi ON m.ZMEDIAITEM = mi.Z_PK\n"
           "    WHERE m.ZMESSAGETYPE = 3\n"
           "    AND m.ZISFROMME = 0\n"
           "    AND mi.ZMEDIALOCALPATH IS NOT NULL\n"
           "    AND mi.ZMEDIALOCALPATH LIKE '%.opus'\n"
           "    AND m.ZMESSAGEDATE BETWEEN ?1 AND ?2\n"
        + whatsAppChatFilter(idCount)
        + "    ORDER BY ABS(m.ZMESSAGEDATE - ?3) ASC\n"
          "    LIMIT 1";
}

// The file endings sit in one pair of parentheses so that the date and chat conditions that follow
// apply to each of them. LIKE lets .JPG through as well as .jpg.
QByteArray whatsAppImageQuery(qsizetype idCount)
{
    return "    SELECT mi.ZMEDIALOCALPATH\n"
           "    FROM ZWAMESSAGE m\n"
           "    JOIN ZWAMEDIAITEM mi ON m.ZMEDIAITEM = mi.Z_PK\n"
           "    WHERE m.ZMESSAGETYPE IN (1, 15)\n"
           "    AND m.ZISFROMME = 0\n"
           "    AND mi.ZMEDIALOCALPATH IS NOT NULL\n"
           "    AND (mi.ZMEDIALOCALPATH LIKE '%.webp' OR mi.ZMEDIALOCALPATH LIKE '%.jpg' \n"
           "         OR mi.ZMEDIALOCALPATH LIKE '%.jpeg' OR mi.ZMEDIALOCALPATH LIKE '%.png')\n"
           "    AND m.ZMESSAGEDATE BETWEEN ?1 AND ?2\n"
        + whatsAppChatFilter(idCount)
        + "    ORDER BY ABS(m.ZMESSAGEDATE - ?3) ASC\n"
          "    LIMIT 1";
}

// The connections and statements of the current thread's batch, when one is open.
struct Batch {
    QHash<QString, std::shared_ptr<SQLiteConnection>> connections; // by path; null for a failed open
    // Keyed by database path and SQL text; null for a failed prepare. Declared after the
    // connections, so the statements are destroyed first and finalised before their connections
    // close.
    std::map<std::pair<QString, QByteArray>, std::shared_ptr<SQLiteStatement>> statements;
};
// One pointer per thread, so the batch needs no lock and its connections, opened without SQLite's
// mutex, stay on the thread that opened them.
thread_local Batch* currentBatch = nullptr;

std::shared_ptr<SQLiteConnection> openDatabase(const QString& path)
{
    // No busy timeout is passed: a lookup that meets a locked database gives up at once instead of
    // waiting for the default 2500 ms.
    if (!currentBatch)
        return SQLiteConnection::openReadOnly(path, std::nullopt);
    auto found = currentBatch->connections.constFind(path);
    // A failed open is stored too, so a batch tries each path only once.
    if (found == currentBatch->connections.constEnd())
        found = currentBatch->connections.insert(path, SQLiteConnection::openReadOnly(path, std::nullopt));
    return *found;
}

// Outside a batch the caller gets a new statement and is its only owner. Within one, the same SQL
// on the same path gives the kept statement, reset so that no binding of the previous lookup
// remains. A failed prepare is kept as null and not tried again.
std::shared_ptr<SQLiteStatement> prepareStatement(const SQLiteConnection& connection, const char* sql)
{
    const auto make = [&]() -> std::shared_ptr<SQLiteStatement> {
        auto statement = connection.prepare(sql);
        return statement ? std::make_shared<SQLiteStatement>(std::move(*statement)) : nullptr;
    };
    if (!currentBatch)
        return make();
    // The key holds its own copy of the SQL, because the caller's text is a temporary that ends
    // with its lookup. WhatsApp queries with different numbers of ids have different text and so
    // separate entries.
    const auto key = std::make_pair(connection.path(), QByteArray(sql));
    auto found = currentBatch->statements.find(key);
    if (found == currentBatch->statements.end())
        found = currentBatch->statements.emplace(key, make()).first;
    else if (found->second)
        found->second->reset();
    return found->second;
}

struct Row {
    QString path;
    // Whole seconds, meaningful for WhatsApp audio alone, where it is only logged.
    int duration = 0;
};

// Opens, prepares, binds and steps once; nothing on any failure. `label` names the lookup
// in the log lines, which only the audio lookups write for a missing or unreadable database.
std::optional<Row> firstRow(const QString& databasePath, const char* sql, Kind kind, const char* label,
                            const std::function<void(SQLiteStatement&)>& bind)
{
    const bool logsFailures = kind == Kind::audio;
    // Checked before the open so that the log can tell a missing database from one that does not
    // open.
    if (!QFileInfo::exists(databasePath)) {
        if (logsFailures)
            qCDebug(mediaAttachmentLookupLog()).noquote() << "🎤" << label << "DB not found";
        return std::nullopt;
    }
    const auto connection = openDatabase(databasePath);
    if (!connection) {
        if (logsFailures)
            qCDebug(mediaAttachmentLookupLog()).noquote() << "🎤" << label << "Failed to open DB";
        return std::nullopt;
    }
    const auto statement = prepareStatement(*connection, sql);
    if (!statement) {
        if (logsFailures)
            qCDebug(mediaAttachmentLookupLog()).noquote() << "🎤" << label << "Failed to prepare query";
        return std::nullopt;
    }
    // The callback must number its parameters as the SQL does.
    bind(*statement);
    std::optional<Row> row;
    // The path is copied into the row here, before the reset below makes SQLite's column memory
    // invalid. A NULL path counts as no row.
    if (statement->step() == SQLiteStatement::Step::row && !statement->isNull(0))
        row = Row { statement->text(0).value_or(QString()), statement->intValue(1) };
    // Ends the read at once: a statement kept for the batch must not hold the read lock.
    statement->reset();
    return row;
}

// logName is separate from path because the path may be empty: findWhatsApp passes an empty one
// for a file it refuses, and the log then still names what the database held.
std::optional<QUrl> existingFile(const QString& path, Kind kind, const char* label, const QString& logName)
{
    const char* symbol = kind == Kind::audio ? "🎤" : "🖼️";
    // Only a regular file is shown or played: a pipe or a device at the path would block
    // whoever reads it.
    if (RegularFile::isRegular(path)) {
        qCInfo(mediaAttachmentLookupLog()).noquote() << symbol << label << (kind == Kind::audio ? "Found audio:" : "Found image:") << privateText(QFileInfo(path).fileName());
        return QUrl::fromLocalFile(path);
    }
    qCDebug(mediaAttachmentLookupLog()).noquote() << symbol << label << (kind == Kind::audio ? "Audio file not found:" : "Image file not found:") << privateText(logName);
    return std::nullopt;
}

std::optional<QUrl> findMessages(const std::optional<QString>& senderHandle, Date date, Kind kind)
{
    if (!senderHandle || senderHandle->isEmpty())
        return std::nullopt;
    // At 700,000,000 s this is 7e17 ns, where neighbouring doubles lie 128 ns apart, far finer
    // than the window needs. The integer type also selects the qint64 overload of bind.
    const qint64 t = qint64(date.secondsSinceReferenceDate * 1e9);
    const QByteArray sql = messagesQuery(kind);
    const auto row = firstRow(MediaAttachmentLookup::messagesDBPath(), sql.constData(), kind, "[Messages]",
        [&](SQLiteStatement& statement) {
            statement.bind(1, t - messagesWindow);
            statement.bind(2, t + messagesWindow);
            statement.bind(3, *senderHandle);
            statement.bind(4, t);
        });
    if (!row)
        return std::nullopt;
    QString path = row->path;
    // Only the tilde is dropped, so "~/a/b" becomes the home folder followed by "/a/b". A form
    // such as "~name/a" is left as it is.
    if (path == QStringLiteral("~") || path.startsWith(QStringLiteral("~/")))
        path = Paths::home() + path.mid(1);
    return existingFile(path, kind, "[Messages]", QFileInfo(path).fileName());
}

// The chat a WhatsApp notification belongs to: its group when it names one, else its ids.
QStringList chatFilterIDs(const QStringList& chatIdentifiers)
{
    // When a group id is present the personal ids are dropped. Otherwise the query would also
    // search the sender's private chat, and a nearer message there could win over the group's.
    QStringList groups;
    for (const QString& id : chatIdentifiers) {
        if (id.endsWith(SenderHandleExtractor::whatsAppGroupSuffix))
            groups << id;
    }
    return groups.isEmpty() ? chatIdentifiers : groups;
}

std::optional<QUrl> findWhatsApp(const QString& bundleID, const QStringList& chatIdentifiers, Date date, Kind kind)
{
    const QStringList ids = chatFilterIDs(chatIdentifiers);
    // With no id there is no chat to search, and the filter would have an empty list.
    if (ids.isEmpty())
        return std::nullopt;
    const double t = date.secondsSinceReferenceDate;
    // The SQL is built for exactly this many ids, so the list must not change before the binding
    // below.
    const QByteArray sql = kind == Kind::audio ? whatsAppAudioQuery(ids.size()) : whatsAppImageQuery(ids.size());
    const auto row = firstRow(MediaAttachmentLookup::whatsAppDBPath(bundleID), sql.constData(), kind, "[WhatsApp]",
        [&](SQLiteStatement& statement) {
            statement.bind(1, t - whatsAppWindow);
            statement.bind(2, t + whatsAppWindow);
            statement.bind(3, t);
            // The first id goes to parameter 4, matching the placeholders from whatsAppChatFilter.
            for (qsizetype i = 0; i < ids.size(); ++i)
                statement.bind(int(4 + i), ids[i]);
        });
    if (!row)
        return std::nullopt;
    // The path comes from WhatsApp's database: one that leaves the media folder (through
    // "..", or a link) is taken as missing.
    const std::optional<QString> inside = RegularFile::inside(MediaAttachmentLookup::whatsAppMediaBasePath(bundleID), row->path);
    if (!inside)
        return existingFile(QString(), kind, "[WhatsApp]", row->path); // says it is missing
    const QString path = *inside;
    // Audio writes its own log line, with the duration, and so does not go through existingFile.
    if (kind == Kind::audio) {
        qCInfo(mediaAttachmentLookupLog()).noquote() << "🎤 [WhatsApp] Found voice message:" << privateText(QFileInfo(path).fileName())
                                   << QStringLiteral("(%1s)").arg(row->duration);
        return QUrl::fromLocalFile(path);
    }
    return existingFile(path, kind, "[WhatsApp]", row->path);
}

}

// Scopes may nest: only the outermost on a thread creates the batch, and the inner ones use it
// without ending it.
MediaAttachmentLookup::BatchScope::BatchScope()
    : m_ownsBatch(currentBatch == nullptr)
{
    if (m_ownsBatch)
        currentBatch = new Batch;
}

MediaAttachmentLookup::BatchScope::~BatchScope()
{
    // The pointer is cleared before the batch is deleted, so it never refers to a dead one. It is
    // the pointer of the current thread, so a scope has to end on the thread where it began.
    if (m_ownsBatch)
        delete std::exchange(currentBatch, nullptr);
}

QString MediaAttachmentLookup::messagesDBPath()
{
    return Paths::inHome(QStringLiteral("Library/Messages/chat.db"));
}

QString MediaAttachmentLookup::whatsAppContainer(const QString& bundleID)
{
    // An id containing "WhatsAppSMB" in any case selects the business container; any other id
    // falls to the standard one.
    const bool business = bundleID.toLower().contains(QStringLiteral("whatsappsmb"));
    return Paths::inHome(QStringLiteral("Library/Group Containers/")
        + (business ? QStringLiteral("group.net.whatsapp.WhatsAppSMB.shared") : QStringLiteral("group.net.whatsapp.WhatsApp.shared")));
}

QString MediaAttachmentLookup::whatsAppDBPath(const QString& bundleID)
{
    // Shares whatsAppContainer with the media folder, so a path read from this database is looked
    // up under the same container.
    return Paths::join(whatsAppContainer(bundleID), QStringLiteral("ChatStorage.sqlite"));
}

QString MediaAttachmentLookup::whatsAppMediaBasePath(const QString& bundleID)
{
    // The paths stored in ZMEDIALOCALPATH are resolved against this folder.
    return Paths::join(whatsAppContainer(bundleID), QStringLiteral("Message/"));
}

// Gives nothing for a missing or empty sender. As an audio lookup it also logs a database that is
// missing or does not open.
std::optional<QUrl> MediaAttachmentLookup::findMessagesAudioAttachment(const std::optional<QString>& senderHandle, Date date)
{
    return findMessages(senderHandle, date, Kind::audio);
}

std::optional<QUrl> MediaAttachmentLookup::findMessagesImageAttachment(const std::optional<QString>& senderHandle, Date date)
{
    return findMessages(senderHandle, date, Kind::image);
}

// The bundle id only picks the container; the chat identifiers decide which messages count.
std::optional<QUrl> MediaAttachmentLookup::findWhatsAppAudioAttachment(const QString& bundleID, const QStringList& chatIdentifiers, Date date)
{
    return findWhatsApp(bundleID, chatIdentifiers, date, Kind::audio);
}

std::optional<QUrl> MediaAttachmentLookup::findWhatsAppImageAttachment(const QString& bundleID, const QStringList& chatIdentifiers, Date date)
{
    return findWhatsApp(bundleID, chatIdentifiers, date, Kind::image);
}
