#pragma once

#include "CalendarKit/EventDetails.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// Finds an event's video-meeting link: the event's own URL when it is one, else the first
// of its conference addresses (kept by the calendar apart from its text) that is one, else
// the first link of a known meeting service in its location and notes, else the first web address
// there when it is a meeting link. A meeting link is http(s) on a meeting service's host
// or a sub-domain of it: invitation text comes from anyone, and Join must not open an
// unrelated address that merely mentions a meeting host in its path.
namespace MeetingLinkDetector {

std::optional<MeetingLink> detect(const std::optional<QUrl>& url, const std::optional<QString>& location,
                                  const std::optional<QString>& notes, const QList<QUrl>& conferences = {});

bool isMeetingURL(const QUrl& url);
// "Zoom", "Google Meet", ... "Video Call" when no service is recognised.
QString serviceName(const QUrl& url);
// The leading run up to a delimiter, trimmed of punctuation at both ends.
QString sanitize(const QString& text);

}
