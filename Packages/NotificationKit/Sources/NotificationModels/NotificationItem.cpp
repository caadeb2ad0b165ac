/*
 * Recognises calendar and reminder items by bundle id, and writes and reads a whole notification
 * item as one JSON object. Reading fills a plain field struct through a single reader that
 * collects failures, including those of the nested decoders for reply capability, actions and app
 * reference. Only when the reader reports no failure is the struct moved into an immutable item,
 * so a partly read item never gets out. Keys and value forms in the two directions have to change
 * together.
 */
#include "NotificationModels/NotificationItem.h"

#include "NotificationModels/KnownApps.h"

bool NotificationItem::isCalendar() const
{
    // The id is kept as recorded, so "com.apple.iCal" has to become "com.apple.ical" before it can
    // equal the lower-case constant.
    return m.appBundleID.toLower() == KnownApps::calendar;
}

bool NotificationItem::isReminder() const
{
    return m.appBundleID.toLower() == KnownApps::reminders;
}

OrderedJson NotificationItem::toJson() const
{
    OrderedJson actions = OrderedJson::array();
    for (const NotificationAction& action : m.actions)
        actions.append(action.toJson());
    OrderedJson chatIdentifiers = OrderedJson::array();
    for (const QString& identifier : m.chatIdentifiers)
        chatIdentifiers.append(identifier);
    // Turns an optional URL field into its JSON text; insertIfPresent applies it to the value when
    // there is one.
    const auto url = [](const QUrl& url) { return OrderedJson(JsonDecoding::urlText(url)); };

    // The order of these calls is the order of the keys. The timestamp goes out as a plain number
    // of seconds since the reference date, which is what fromJson puts back into Date.
    return OrderedJson::object()
        .insert(QStringLiteral("id"), m.id)
        .insert(QStringLiteral("appBundleID"), m.appBundleID)
        .insert(QStringLiteral("appName"), m.appName)
        .insert(QStringLiteral("title"), m.title)
        .insertIfPresent(QStringLiteral("subtitle"), m.subtitle)
        .insertIfPresent(QStringLiteral("body"), m.body)
        .insert(QStringLiteral("timestamp"), m.timestamp.secondsSinceReferenceDate)
        .insert(QStringLiteral("source"), notificationSourceText(m.source))
        .insert(QStringLiteral("replyCapability"), m.replyCapability.toJson())
        .insertIfPresent(QStringLiteral("senderImageURL"), m.senderImageURL, url)
        .insertIfPresent(QStringLiteral("senderHandle"), m.senderHandle)
        .insert(QStringLiteral("actions"), std::move(actions))
        .insertIfPresent(QStringLiteral("audioFilePath"), m.audioFilePath, url)
        .insertIfPresent(QStringLiteral("imageAttachmentURL"), m.imageAttachmentURL, url)
        .insert(QStringLiteral("chatIdentifiers"), std::move(chatIdentifiers))
        .insertIfPresent(QStringLiteral("subjectAppBundleID"), m.subjectAppBundleID)
        .insertIfPresent(QStringLiteral("reminderLink"), m.reminderLink)
        .insertIfPresent(QStringLiteral("requestsSound"), m.requestsSound)
        .insertIfPresent(QStringLiteral("appReference"), m.appReference,
                         [](const AppMessageReference& reference) { return reference.toJson(); });
}

Decoded<NotificationItem> NotificationItem::fromJson(const QJsonValue& value)
{
    JsonObjectReader reader(value, QStringLiteral("a notification item"));
    NotificationItemFields fields;
    fields.id = reader.string(QStringLiteral("id"));
    fields.appBundleID = reader.string(QStringLiteral("appBundleID"));
    fields.appName = reader.string(QStringLiteral("appName"));
    fields.title = reader.string(QStringLiteral("title"));
    fields.subtitle = reader.optionalString(QStringLiteral("subtitle"));
    fields.body = reader.optionalString(QStringLiteral("body"));
    fields.timestamp = Date{reader.number(QStringLiteral("timestamp"))};

    const QString sourceText = reader.string(QStringLiteral("source"));
    // Interpreted only while nothing has failed: a missing "source" leaves no usable text, and
    // judging that text would describe the problem as an invalid raw value instead of a missing
    // key.
    if (!reader.failed()) {
        if (const auto source = notificationSourceFromText(sourceText))
            fields.source = *source;
        else
            reader.fail(DecodingError::dataCorrupted(
                QStringLiteral("Cannot initialize NotificationSource from invalid raw value \"%1\".").arg(sourceText)));
    }

    // On failure the field keeps its default, "none", but the recorded error stops the item from
    // being built with it.
    if (const auto capability = reader.take(ReplyCapability::fromJson(reader.required(QStringLiteral("replyCapability")))))
        fields.replyCapability = *capability;
    fields.senderImageURL = reader.optionalUrl(QStringLiteral("senderImageURL"));
    fields.senderHandle = reader.optionalString(QStringLiteral("senderHandle"));
    // An action that doesn't read isn't just left out of the list: take() records its error, and
    // that fails the whole item.
    for (const QJsonValue action : reader.array(QStringLiteral("actions"))) {
        if (const auto decoded = reader.take(NotificationAction::fromJson(action)))
            fields.actions.append(*decoded);
    }
    fields.audioFilePath = reader.optionalUrl(QStringLiteral("audioFilePath"));
    fields.imageAttachmentURL = reader.optionalUrl(QStringLiteral("imageAttachmentURL"));
    fields.chatIdentifiers = reader.stringArray(QStringLiteral("chatIdentifiers"));
    fields.subjectAppBundleID = reader.optionalString(QStringLiteral("subjectAppBundleID"));
    fields.reminderLink = reader.optionalString(QStringLiteral("reminderLink"));
    // Three states survive: true, false, and absent for unknown. Reading a missing key as false
    // would lose the last one.
    fields.requestsSound = reader.optionalBoolean(QStringLiteral("requestsSound"));
    // An empty result can mean two things here: no reference was stored, or one was stored and
    // didn't read. The second also marks the reader as failed, so it can't pass for the first.
    if (const auto reference = reader.optional(QStringLiteral("appReference")))
        fields.appReference = reader.take(AppMessageReference::fromJson(*reference));

    if (reader.failed())
        return reader.error();
    return NotificationItem(std::move(fields));
}
