#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QDateTime>
#include <QList>

// Made-up notifications for the gallery and the render checks, timed against `now`.
namespace SampleItems {
NotificationItem replyable(const QDateTime& now);
NotificationItem linkOnly(const QDateTime& now);
NotificationItem actionOnly(const QDateTime& now);
NotificationItem plain(const QDateTime& now);
NotificationItem calendar(const QDateTime& now);
// Five notifications of three apps, newest first: A, B, A, C, A.
QList<NotificationItem> feed(const QDateTime& now);
}
