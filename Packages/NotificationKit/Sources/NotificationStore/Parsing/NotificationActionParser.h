#pragma once

#include "NotificationModels/NotificationAction.h"
#include "NotificationStore/Parsing/NotificationPlist.h"

#include <QList>
#include <QStringList>

// Turns a record's action lists into our action buttons, leaving out the ones we replace with
// our own controls (close, dismiss and every reply or text-input action).
namespace NotificationActionParser {

const QStringList& replyKeywords();

// The system's standard list ("ide", "tit", "beh", "typ", "des", "dst").
QList<NotificationAction> standardActions(const QList<plist_t>& dictionaries);
// An app's own category list ("id", "ti", "st", "op").
QList<NotificationAction> appSpecificActions(const QList<plist_t>& dictionaries);
// Whether either list offers a reply or text input.
bool hasReplyAction(const NotificationPlist& plist);

// Whether `value` is a text whose lower-cased form contains one of `words`.
bool matches(plist_t value, const QStringList& words);

}
