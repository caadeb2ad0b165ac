#pragma once

#include "NotificationModels/NotificationItem.h"
#include "NotificationStore/Parsing/LocalizedNotificationText.h"
#include "NotificationStore/Parsing/NotificationRecord.h"
#include "NotificationStore/Resolvers/AppNameResolver.h"
#include "NotificationStore/Resolvers/SenderImageResolver.h"
#include "NotificationStore/Resolvers/SubjectAppResolver.h"

#include <optional>

// Turns one database row into a notification item: the single place where every field of a
// database item is decided. Owns the caching resolvers; used by one executor only.
class NotificationRecordParser {
public:
    explicit NotificationRecordParser(LocalizedNotificationText::Lookup lookup = LocalizedNotificationText::lookup)
        : m_lookup(std::move(lookup)) {}

    // Nothing for a row without an app, without data, or whose data is not a dictionary.
    // Taken by value: a record moved in has its bytes let go of as soon as they are decoded,
    // so a record of megabytes is not held three times over (bytes, tree, texts).
    std::optional<NotificationItem> item(NotificationRecord record);

    // "<bundle id>-<row id>-<shortest delivery date>"; the reader's live ids use the same text.
    static QString itemID(const QString& bundleID, qint64 rowid, double deliveredDate);
    // The row id an item id names; nothing for a text that is no item id.
    static std::optional<qint64> rowidOfItemID(const QString& itemID);

private:
    LocalizedNotificationText::Lookup m_lookup;
    SenderImageResolver m_senderImages;
    AppNameResolver m_appNames;
    SubjectAppResolver m_subjectApps;
};
