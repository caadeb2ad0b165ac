/*
 * Turns one fetched row into a NotificationItem. A row without a bundle id, without data or with
 * data that does not decode gives nothing; after that, a detail that cannot be found just leaves
 * its field unset or falls back. The order of the steps matters: the archive's texts give the
 * sender handle and chat ids, which the media lookups and the reply capability then read from the
 * fields already filled. The item's id carries the row id, which rowidOfItemID can read back.
 */
#include "NotificationStore/Parsing/NotificationRecordParser.h"

#include "Files/RegularFile.h"
#include "NotificationModels/ConversationThread.h"
#include "NotificationModels/KnownApps.h"
#include "NotificationModels/SystemNotificationSource.h"
#include "NotificationStore/Media/MediaAttachmentLookup.h"
#include "NotificationStore/Parsing/NotificationActionParser.h"
#include "NotificationStore/Parsing/NotificationDisplayText.h"
#include "NotificationStore/Parsing/NotificationPlist.h"
#include "NotificationStore/Resolvers/ReplyCapabilityResolver.h"
#include "NotificationStore/Resolvers/SenderHandleExtractor.h"


// Row 42 of "com.example.app" with a date text of "700.5" becomes "com.example.app-42-700.5".
// rowidOfItemID depends on this layout, so change both together.
QString NotificationRecordParser::itemID(const QString& bundleID, qint64 rowid, double deliveredDate)
{
    return bundleID + u'-' + QString::number(rowid) + u'-' + shortestDecimalText(deliveredDate);
}

std::optional<qint64> NotificationRecordParser::rowidOfItemID(const QString& itemID)
{
    // "<bundle id>-<row id>-<date>"; the date may itself start with "-".
    qsizetype dateStart = itemID.lastIndexOf(u'-');
    // Parsed from the right because a bundle id may contain "-" too. In "com.my-app-42--5.5" the
    // last "-" is the date's sign, so the separator is the one before it, and the text between
    // that and the next "-" to the left is "42".
    if (dateStart > 0 && itemID.at(dateStart - 1) == u'-')
        --dateStart;
    // A start of -1 would make lastIndexOf search from the end of the text, so a separator at 0 or
    // none at all is ruled out first.
    const qsizetype rowidStart = dateStart > 0 ? itemID.lastIndexOf(u'-', dateStart - 1) : -1;
    if (rowidStart < 0)
        return std::nullopt;
    bool isNumber = false;
    const qint64 rowid = QStringView(itemID).mid(rowidStart + 1, dateStart - rowidStart - 1).toLongLong(&isNumber);
    return isNumber ? std::optional(rowid) : std::nullopt;
}

std::optional<NotificationItem> NotificationRecordParser::item(NotificationRecord record)
{
    if (!record.bundleID || !record.plistData)
        return std::nullopt;
    const QString& bundleID = *record.bundleID;
    const auto plist = NotificationPlist::decode(*record.plistData);
    // The raw bytes are released as soon as the tree is built, so a large record is not held twice
    // during the lookups below. The record was taken by value, so this changes only our own copy.
    record.plistData.reset();
    if (!plist)
        return std::nullopt;

    NotificationItemFields f;
    f.id = itemID(bundleID, record.rowid, record.deliveredDate);
    f.appBundleID = bundleID;
    const QString lowered = bundleID.toLower();
    const QStringList archive = plist->communicationArchiveStrings();

    if (const auto identifier = plist->identifier(); identifier && lowered == KnownApps::slack) {
        if (auto ref = SlackMessageRef::fromNotificationIdentifier(*identifier))
            f.appReference = AppMessageReference::slack(std::move(*ref));
    }
    // The handle and the timestamp must be set before the Messages lookups, which search by both;
    // the handle also goes into the reply capability.
    f.senderHandle = SenderHandleExtractor::handle(archive, bundleID);
    f.timestamp = Date { record.deliveredDate };
    f.appName = m_appNames.name(bundleID);

    const auto body = plist->text("body", bundleID, m_lookup);
    const QString title = plist->text("titl", bundleID, m_lookup).value_or(QString()).trimmed();
    const QString trimmedBody = body.value_or(QString()).trimmed();
    // With an unusable title the body moves up and f.body stays unset, so the same text does not
    // appear twice: title "com.example.app" and body "Build done" give the title "Build done"
    // alone. With no body text either, the app's name is the title.
    if (NotificationDisplayText::isUsableTitle(title, bundleID)) {
        f.title = title;
        f.body = body;
    } else if (!trimmedBody.isEmpty()) {
        f.title = trimmedBody;
    } else {
        f.title = f.appName;
        f.body = body;
    }

    f.chatIdentifiers = SenderHandleExtractor::whatsAppChatIdentifiers(archive, bundleID);
    const bool isMessages = lowered == KnownApps::messages;
    const bool isWhatsApp = WhatsAppThread::isWhatsAppBundleID(bundleID);
    if (isMessages) {
        // A voice note wins: the picture is searched for only when no audio was found, so an item
        // gets at most one of the two here.
        f.audioFilePath = MediaAttachmentLookup::findMessagesAudioAttachment(f.senderHandle, f.timestamp);
        if (!f.audioFilePath)
            f.imageAttachmentURL = MediaAttachmentLookup::findMessagesImageAttachment(f.senderHandle, f.timestamp);
    } else if (isWhatsApp) {
        f.audioFilePath = MediaAttachmentLookup::findWhatsAppAudioAttachment(bundleID, f.chatIdentifiers, f.timestamp);
        if (!f.audioFilePath)
            f.imageAttachmentURL = MediaAttachmentLookup::findWhatsAppImageAttachment(bundleID, f.chatIdentifiers, f.timestamp);
    }

    f.subtitle = plist->text("subt", bundleID, m_lookup);
    f.replyCapability = ReplyCapabilityResolver::resolve(bundleID, NotificationActionParser::hasReplyAction(*plist),
        f.senderHandle, f.appReference);

    if (!archive.isEmpty())
        f.senderImageURL = isMessages ? m_senderImages.messagesAvatar(archive) : m_senderImages.whatsAppAvatar(archive);
    // The attachment stands in as the sender's picture only when the archive led to no avatar.
    if (!f.senderImageURL) {
        // The record names any path: only a regular file is shown as the sender's picture.
        if (const auto path = plist->attachmentPath(); path && RegularFile::isRegular(*path))
            f.senderImageURL = QUrl::fromLocalFile(*path);
    }

    f.actions = NotificationActionParser::standardActions(plist->standardActions());
    // Tests the buttons left after filtering, not the stored list. A standard list holding only
    // close and reply entries therefore still leads to the app's own list, and then to the actions
    // known for a system source.
    if (f.actions.isEmpty())
        f.actions = NotificationActionParser::appSpecificActions(plist->appSpecificActions());
    if (f.actions.isEmpty()) {
        if (const auto source = SystemNotificationSource::source(bundleID))
            f.actions = source->actions(plist->category());
    }

    // Takes the local body rather than f.body, which is unset when the body became the title.
    f.subjectAppBundleID = m_subjectApps.bundleID(bundleID, body);
    if (lowered == KnownApps::reminders) {
        // The link has no fixed key here, so every text of the record is searched, for this app
        // only, and the first match is kept.
        for (const QString& text : plist->allStrings()) {
            if (text.startsWith(QStringLiteral("x-apple-reminderkit://"))) {
                f.reminderLink = text;
                break;
            }
        }
    }
    f.requestsSound = plist->requestsSound();
    f.source = NotificationSource::database;
    return NotificationItem(std::move(f));
}
