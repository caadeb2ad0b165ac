/*
 * Carries out what the user asks of a notification and turns each request into an ActionOutcome.
 * Most public methods start a private coroutine, while dismiss and clearAll map the driver's
 * future directly. Requests that need the Notification Center pass notificationCenterRefusal
 * first, except open, which checks only the permission. Replies try the connected account, then
 * the item's own reply route; where a route cannot be used, openAppInstead is often the last
 * resort and reports openedApp rather than succeeded. The coroutines take their arguments by
 * value, because the caller's references may be gone once they suspend.
 */
#include "NotificationActions/SystemNotificationActionService.h"

#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "Connectors/Support/TaskFuture.h"
#include "NotificationActions/MessagesAppleScript.h"
#include "Workspace/Workspace.h"
#include "Concurrency/HandOff.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Asked anew for each request; no answer is kept here between calls.
bool permissionGranted()
{
    return AccessibilityPermission::state() == AccessibilityPermission::State::granted;
}

// Null when the item carries no app reference, so callers test the pointer before use. The pointer
// is not owned: the coroutines take it from their own copy of the item, not from the caller's.
const SlackMessageRef* slackRef(const NotificationItem& item)
{
    return item.appReference() ? item.appReference()->slackRef() : nullptr;
}

}

SystemNotificationActionService::SystemNotificationActionService(QObject* parent)
    : NotificationActionService(parent)
{
}

std::optional<QUrl> SystemNotificationActionService::templateURL(const QString& urlTemplate, const QString& text)
{
    // Everything but letters, digits and "-._~" is escaped, so "&", "=", "+", "?" and "#" in
    // the text cannot end or split the value it is put into.
    QString filled = urlTemplate;
    filled.replace(QStringLiteral("{text}"), QString::fromLatin1(QUrl::toPercentEncoding(text)));
    // StrictMode makes a malformed template fail here instead of having QUrl repair it into some
    // other address.
    const QUrl url(filled, QUrl::StrictMode);
    // QUrl accepts a relative address such as "send?body=Hi" as valid, but without a scheme it
    // names no app to open, hence the second test.
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

// Tries the item's own URL first, since it can lead closer to the notification's content, and
// falls back to the app found by bundle ID when there is no such URL or it could not be opened.
// The result is failed only when both ways are exhausted.
ActionOutcome SystemNotificationActionService::openAppInstead(const NotificationItem& item) const
{
    if (item.appReference())
        if (const auto url = item.appReference()->openURL(); url && Workspace::shared().openURL(*url))
            return ActionOutcome::openedApp;
    const auto app = Workspace::shared().appURL(item.appBundleID());
    if (!app || !Workspace::shared().openURL(*app))
        return ActionOutcome::failed;
    return ActionOutcome::openedApp;
}

// QCoro tasks start eagerly, so the work up to the first real suspension is done before this
// returns.
QFuture<NotificationActionService::ReplyResult> SystemNotificationActionService::sendReply(const NotificationItem& item, const QString& text,
                                                                                                 const std::optional<QUrl>& fallbackURL)
{
    return toFuture(sendReplyTask(item, text, fallbackURL), this);
}

// Same routes and side effects as sendReply; only the second field of the ReplyResult is dropped.
QFuture<ActionOutcome> SystemNotificationActionService::reply(const NotificationItem& item, const QString& text, const std::optional<QUrl>& fallbackURL)
{
    return handOff(sendReply(item, text, fallbackURL), this, [](const ReplyResult& result) { return result.outcome; });
}

// Tries the connector first and then the one route named by the item's reply capability. In the
// results, the second field is false only when the Notification Center driver delivered the reply
// itself.
QCoro::Task<NotificationActionService::ReplyResult> SystemNotificationActionService::sendReplyTask(NotificationItem item, QString text,
                                                                                                         std::optional<QUrl> fallbackURL)
{
    // References of another kind, such as saved ones, skip the connector and go straight to the
    // switch below.
    if (const SlackMessageRef* ref = slackRef(item); ref && ref->kind() == SlackMessageRef::Kind::message && m_connector) {
        const auto result = co_await m_connector->reply(text, *ref);
        // Anything but done falls through to the item's own reply route instead of ending the
        // reply here.
        if (result == MessageConnector::Result::done)
            co_return ReplyResult { ActionOutcome::succeeded, true };
    }
    const ReplyCapability& capability = item.replyCapability();
    switch (capability.kind()) {
    case ReplyCapability::Kind::axReply: {
        // A refusal ends the reply as it is: neither the fallback URL nor the app is opened, so
        // the caller learns what stands in the way.
        if (const auto refusal = notificationCenterRefusal())
            co_return ReplyResult { *refusal, true };
        // Named, not a temporary inside the co_await: GCC 12 mishandles such temporaries.
        QFuture<bool> replying = m_driver.reply(item, text);
        const bool replied = co_await replying;
        if (replied)
            co_return ReplyResult { ActionOutcome::succeeded, false };
        // The fallback URL is used on this route alone, after the driver could not reply. If it is
        // absent or does not open, the app is opened instead.
        if (fallbackURL && Workspace::shared().openURL(*fallbackURL))
            co_return ReplyResult { ActionOutcome::openedApp, true };
        co_return ReplyResult { openAppInstead(item), true };
    }
    case ReplyCapability::Kind::appleScript: {
        // Without a handle the script would have no addressee.
        if (!item.senderHandle())
            co_return ReplyResult { openAppInstead(item), true };
        // Named, not a temporary inside the co_await: GCC 12 mishandles such temporaries.
        MessagesAppleScript::OutgoingMessage message { *item.senderHandle(), text, std::nullopt, std::nullopt };
        const bool sent = co_await MessagesAppleScript::send(std::move(message));
        // openAppInstead runs only when sending failed, so a sent message does not bring an app
        // forward.
        co_return ReplyResult { sent ? ActionOutcome::succeeded : openAppInstead(item), true };
    }
    case ReplyCapability::Kind::urlScheme: {
        const auto url = templateURL(capability.urlTemplate(), text);
        // An unusable template opens the app, whereas a valid URL that could not be opened gives
        // failed below, with no further attempt. There, succeeded says only that openURL accepted
        // the address.
        if (!url)
            co_return ReplyResult { openAppInstead(item), true };
        co_return ReplyResult { Workspace::shared().openURL(*url) ? ActionOutcome::succeeded : ActionOutcome::failed, true };
    }
    default:
        co_return ReplyResult { openAppInstead(item), true };
    }
}

QFuture<ActionOutcome> SystemNotificationActionService::replyWithVoiceMessage(const NotificationItem& item, const QUrl& audioFile,
                                                                              const std::optional<QString>& caption)
{
    return toFuture(voiceTask(item, audioFile, caption), this);
}

// A voice message has a single route, AppleScript to Messages; any other reply kind, or a missing
// or empty handle, opens the app. The file is then left alone.
QCoro::Task<ActionOutcome> SystemNotificationActionService::voiceTask(NotificationItem item, QUrl audioFile, std::optional<QString> caption)
{
    const auto handle = item.senderHandle();
    if (item.replyCapability().kind() != ReplyCapability::Kind::appleScript || !handle || handle->isEmpty())
        co_return openAppInstead(item);
    // The text stays empty: the recording and its optional caption are the content.
    MessagesAppleScript::OutgoingMessage message { *handle, {}, audioFile, caption };
    // Returning here skips the timer below, and that is what keeps the recording after a failed
    // send.
    if (!co_await MessagesAppleScript::send(std::move(message)))
        co_return openAppInstead(item);
    // Messages reads the file after the script returned; it goes once Messages had time to.
    const QString path = audioFile.toLocalFile();
    // The timer has no context object and the path is captured by value, so the deletion does not
    // depend on this service still existing. The removal itself runs on a pool thread to keep disk
    // work off the event loop.
    QTimer::singleShot(m_voiceFileDeletionDelay, [path] { (void)QtConcurrent::run([path] { QFile::remove(path); }); });
    co_return ActionOutcome::succeeded;
}

QFuture<ActionOutcome> SystemNotificationActionService::react(const SlackReaction& reaction, const NotificationItem& item)
{
    // The name is copied into the lambda because the coroutine frame keeps the lambda, possibly
    // longer than the caller keeps the reaction.
    return toFuture(connectorTask(item, [slackName = reaction.slackName](MessageConnector& c, const SlackMessageRef& ref) { return c.addReaction(slackName, ref); }), this);
}

QFuture<ActionOutcome> SystemNotificationActionService::markRead(const NotificationItem& item)
{
    return toFuture(connectorTask(item, [](MessageConnector& c, const SlackMessageRef& ref) { return c.markRead(ref); }), this);
}

// Shared body of react and markRead, which differ only in the connector call passed in. There is
// no fallback: a missing reference, a missing connector and any result but done all become failed.
QCoro::Task<ActionOutcome> SystemNotificationActionService::connectorTask(
    NotificationItem item, std::function<QFuture<MessageConnector::Result>(MessageConnector&, const SlackMessageRef&)> call)
{
    const SlackMessageRef* ref = slackRef(item);
    if (!ref || !m_connector)
        co_return ActionOutcome::failed;
    const auto result = co_await call(*m_connector, *ref);
    co_return result == MessageConnector::Result::done ? ActionOutcome::succeeded : ActionOutcome::failed;
}

// The process is checked before the permission, so the user is not asked for Accessibility access
// where no Notification Center runs.
std::optional<ActionOutcome> SystemNotificationActionService::notificationCenterRefusal() const
{
    if (!reachesNotificationCenter())
        return ActionOutcome::notificationCenterUnreachable;
    if (!permissionGranted()) {
        // The request does not make this call wait: the refusal is returned even if the user then
        // grants access, and the action has to be started again.
        AccessibilityPermission::requestIfNeeded();
        return ActionOutcome::needsAccessibilityPermission;
    }
    return std::nullopt;
}

bool SystemNotificationActionService::reachesNotificationCenter() const
{
    const auto running = Workspace::shared().runningApplications();
    return std::any_of(running.begin(), running.end(), [](const RunningApplication& app) {
        return app.bundleIdentifier == NotificationCenterSurface::processBundleID;
    });
}

NotificationActionService::ConnectorStatus SystemNotificationActionService::connectorStatus(const NotificationItem& item) const
{
    const SlackMessageRef* ref = slackRef(item);
    // These cases offer nothing to connect, so they are told apart from a team that merely lacks a
    // connection.
    if (!ref || ref->kind() == SlackMessageRef::Kind::saved || !m_connector || !m_connector->isAvailable())
        return ConnectorStatus::unsupported();
    // The answer is per team: with one team connected and another not, items of the first give
    // connected and items of the second needsConnection with their team ID.
    return m_connector->isConnected(ref->teamID()) ? ConnectorStatus::connected() : ConnectorStatus::needsConnection(ref->teamID());
}

QFuture<ActionOutcome> SystemNotificationActionService::perform(const NotificationAction& action, const NotificationItem& item)
{
    return toFuture(performTask(action, item), this);
}

QCoro::Task<ActionOutcome> SystemNotificationActionService::performTask(NotificationAction action, NotificationItem item)
{
    // Handled before the refusal check, so actions that only open a URL work without Accessibility
    // access or a running Notification Center.
    if (action.route().kind() == NotificationAction::Route::Kind::openURL)
        co_return Workspace::shared().openURL(action.route().url()) ? ActionOutcome::openedApp : ActionOutcome::failed;
    if (const auto refusal = notificationCenterRefusal())
        co_return *refusal;
    // Named, not a temporary inside the co_await: GCC 12 mishandles such temporaries.
    QFuture<bool> performing = m_driver.perform(action, item);
    const bool performed = co_await performing;
    // Unlike openTask, a driver failure is reported as failed and the app is not opened in its
    // place.
    co_return performed ? ActionOutcome::succeeded : ActionOutcome::failed;
}

QFuture<ActionOutcome> SystemNotificationActionService::open(const NotificationItem& item)
{
    return toFuture(openTask(item), this);
}

// Opening has a natural substitute, so a missing permission neither prompts nor refuses but leads
// to openAppInstead. The outcome tells the two apart: succeeded for the driver, openedApp for the
// substitute.
QCoro::Task<ActionOutcome> SystemNotificationActionService::openTask(NotificationItem item)
{
    if (!permissionGranted())
        co_return openAppInstead(item);
    // Named, not a temporary inside the co_await: GCC 12 mishandles such temporaries.
    QFuture<bool> opening = m_driver.open(item);
    const bool opened = co_await opening;
    if (opened)
        co_return ActionOutcome::succeeded;
    co_return openAppInstead(item);
}

QFuture<NotificationActionService::RemovalResult> SystemNotificationActionService::dismiss(const QList<NotificationItem>& items)
{
    // Checked before the empty list, so even a call with no items reports a refusal.
    if (const auto refusal = notificationCenterRefusal())
        return QtFuture::makeReadyFuture(RemovalResult { 0, *refusal });
    if (items.isEmpty())
        return QtFuture::makeReadyFuture(RemovalResult {});
    // Counted now because the continuation may run after the caller's list is gone.
    const qsizetype asked = items.size();
    return handOff(m_driver.dismiss(items), this, [asked](int closed) {
        // A partial dismissal counts as failed but still gives its count: 2 closed of 3 asked
        // yields 2 and failed.
        return RemovalResult { closed, closed >= asked ? ActionOutcome::succeeded : ActionOutcome::failed };
    });
}

QFuture<NotificationActionService::ClearAllResult> SystemNotificationActionService::clearAll()
{
    // notificationCenterRefusal gives just two outcomes, so whatever is not the missing permission
    // is the unreachable Notification Center. A third one added there would need its own text
    // here.
    if (const auto refusal = notificationCenterRefusal())
        return QtFuture::makeReadyFuture(ClearAllResult { *refusal, *refusal == ActionOutcome::needsAccessibilityPermission
                                                                       ? QStringLiteral("Kestovan has no Accessibility access")
                                                                       : QStringLiteral("no Notification Center runs on this computer") });
    return handOff(m_driver.clearAll(), this, [](const ClearAllFlow::Result& result) {
        // The driver's own cause is passed on behind a prefix, so the caller can show why nothing
        // was cleared.
        return result ? ClearAllResult {} : ClearAllResult { ActionOutcome::failed, QStringLiteral("Notification Center: ") + result.failure };
    });
}
