/*
 * Builds notification items and actions from a few strings, so a test spells out only what it is
 * about. Items are not edited in place: with() copies the fields of one, lets the caller change
 * the copy and makes a new item of it.
 */
#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QUrl>

// Small builders for the items the panel tests feed in.
namespace ItemCatalogue {

// Items made from an id alone share one bundle ID, so they count as the same app; pass another to
// get a second group. The id also ends up in the title, as in "Title of a1".
inline NotificationItem item(const QString& id, const QString& bundleID = QStringLiteral("com.example.app"),
                             const QString& appName = QStringLiteral("Example"))
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = bundleID;
    fields.appName = appName;
    fields.title = QStringLiteral("Title of ") + id;
    return NotificationItem(std::move(fields));
}

inline NotificationItem with(const NotificationItem& base, const std::function<void(NotificationItemFields&)>& change)
{
    NotificationItemFields fields = base.fields();
    change(fields);
    return NotificationItem(std::move(fields));
}

inline NotificationAction pressAction(const QString& id, const QString& title, const QString& identifier,
                                      bool destructive = false)
{
    return NotificationAction(id, title, identifier, destructive, NotificationAction::Route::pressBanner());
}

inline NotificationAction linkAction(const QString& id, const QString& title, const QString& identifier)
{
    return NotificationAction(id, title, identifier, false,
                              NotificationAction::Route::openURL(QUrl(QStringLiteral("x-apple.systempreferences:test"))));
}

inline QStringList ids(const QList<NotificationItem>& items)
{
    QStringList result;
    for (const auto& item : items)
        result.append(item.id());
    return result;
}

}
