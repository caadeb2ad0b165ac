#pragma once

#include "AccessibilityKit/AXElement.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "NotificationModels/NotificationItem.h"

#include <QCoro/QCoroTask>

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Types an inline reply into the system's own notification in the open panel: finds the item's
// banner, reveals its reply field, puts the text in and sends it. Everything happens under that
// one banner: a field or button elsewhere (another conversation's) is never used, keystrokes
// are posted only into a field that holds the focus, and a reply counts as sent only when the
// Notification Center shows it went (the field emptied or the banner closed).
namespace ReplyFlow {

QCoro::Task<bool> send(QString text, NotificationItem item, NotificationCenterUI nc);

// The full name of the banner's reply action: one labelled "Reply" when there is one, else,
// among three or more named actions, the only one (the last one aside) whose label is none of
// the item's other action titles. The label comes first because the system lists its own
// "Close" ahead of "Reply": a conversation's banner [Close, Reply] has two named actions, and
// [Close, Reply, <the app's own>] two unknown ones, so the position rule alone finds nothing
// and leaves the banner's menu, which reveals no field. The position rule still finds the
// reply action under other labels (another language, an app's own wording).
std::optional<QString> replyActionName(const QStringList& actionNames, const QSet<QString>& otherActionTitles);
// A text field or area, or a scroll area whose value can be set.
bool isTextInput(const AXElement& element);
// The first text input under `banner`, polled every 0.05 s for up to `timeout` seconds.
QCoro::Task<std::optional<AXElement>> waitForTextField(AXElement banner, double timeout);
// The last button of the first container under `banner` that holds a text input and two or
// more buttons.
std::optional<AXElement> sendButton(const AXElement& banner);
// Whether the Notification Center shows the reply went: the banner is gone (its own error), or
// the field is still there and empty again. Any other answer, a time-out included, is no.
bool replyWent(const AXElement& banner, const AXElement& field);

constexpr double revealTimeout = 0.8;
constexpr double fieldTimeout = 2.0;
constexpr double pollInterval = 0.05;
constexpr double menuWait = 0.5;
constexpr double submitWait = 0.3;

}
