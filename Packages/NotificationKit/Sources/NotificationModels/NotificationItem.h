#pragma once

#include "Clock/Date.h"
#include "Json/JsonDecoding.h"
#include "Json/OrderedJson.h"
#include "NotificationModels/AppMessageReference.h"
#include "NotificationModels/NotificationAction.h"
#include "NotificationModels/NotificationSource.h"
#include "NotificationModels/ReplyCapability.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// Everything a notification item holds, in field order. Fill one field by field and hand
// it to NotificationItem (designated initialisers that leave fields out trip g++ 12's
// -Wmissing-field-initializers):
//   NotificationItemFields fields;
//   fields.id = ...; fields.appBundleID = ...; ...
//   const NotificationItem item(std::move(fields));
struct NotificationItemFields {
    QString id;                    // identity: items with the same id are the same notification
    QString appBundleID;           // as recorded, letter case kept
    QString appName;
    QString title;                 // may be empty
    std::optional<QString> subtitle;
    std::optional<QString> body;
    Date timestamp;                // delivery time
    NotificationSource source = NotificationSource::database;
    ReplyCapability replyCapability;
    std::optional<QUrl> senderImageURL;   // file URL of the sender's picture
    std::optional<QString> senderHandle;  // how Messages addresses the sender
    QList<NotificationAction> actions;    // display order
    std::optional<QUrl> audioFilePath;    // file URL of an attached voice message
    std::optional<QUrl> imageAttachmentURL;
    QStringList chatIdentifiers;
    std::optional<QString> subjectAppBundleID; // the app a system notice is about
    std::optional<QString> reminderLink;       // "x-apple-reminderkit://…"
    std::optional<bool> requestsSound;         // absent when unknown
    std::optional<AppMessageReference> appReference;
};

// One notification as every part of the program sees it. Immutable: to change a field,
// copy `fields()`, change the copy and build a new item. Equal and hashed by `id` alone.
class NotificationItem {
public:
    NotificationItem() = default; // empty id; for containers and QVariant
    explicit NotificationItem(NotificationItemFields fields) : m(std::move(fields)) {}

    const NotificationItemFields& fields() const { return m; }

    const QString& id() const { return m.id; }
    const QString& appBundleID() const { return m.appBundleID; }
    const QString& appName() const { return m.appName; }
    const QString& title() const { return m.title; }
    const std::optional<QString>& subtitle() const { return m.subtitle; }
    const std::optional<QString>& body() const { return m.body; }
    Date timestamp() const { return m.timestamp; }
    NotificationSource source() const { return m.source; }
    const ReplyCapability& replyCapability() const { return m.replyCapability; }
    const std::optional<QUrl>& senderImageURL() const { return m.senderImageURL; }
    const std::optional<QString>& senderHandle() const { return m.senderHandle; }
    const QList<NotificationAction>& actions() const { return m.actions; }
    const std::optional<QUrl>& audioFilePath() const { return m.audioFilePath; }
    const std::optional<QUrl>& imageAttachmentURL() const { return m.imageAttachmentURL; }
    const QStringList& chatIdentifiers() const { return m.chatIdentifiers; }
    const std::optional<QString>& subjectAppBundleID() const { return m.subjectAppBundleID; }
    const std::optional<QString>& reminderLink() const { return m.reminderLink; }
    const std::optional<bool>& requestsSound() const { return m.requestsSound; }
    const std::optional<AppMessageReference>& appReference() const { return m.appReference; }

    bool isCalendar() const;
    bool isReminder() const;
    bool hasVoiceMessage() const { return m.audioFilePath.has_value(); }
    bool hasImageAttachment() const { return m.imageAttachmentURL.has_value(); }

    // One object with the field names as keys, in field order; absent fields are left out.
    OrderedJson toJson() const;
    // Fails as a whole on a missing or null required key, a wrongly typed value, an unknown
    // source, a malformed URL or a nested value that does not read. Unknown keys are ignored.
    static Decoded<NotificationItem> fromJson(const QJsonValue& value);

    friend bool operator==(const NotificationItem& a, const NotificationItem& b) { return a.m.id == b.m.id; }

private:
    NotificationItemFields m;
};

inline size_t qHash(const NotificationItem& item, size_t seed = 0)
{
    return qHash(item.id(), seed);
}

template <>
struct std::hash<NotificationItem> {
    size_t operator()(const NotificationItem& item) const noexcept { return qHash(item.id()); }
};
