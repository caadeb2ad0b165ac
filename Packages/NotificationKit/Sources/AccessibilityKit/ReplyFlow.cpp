/*
 * Sends a reply through the reply field of a notification that the system itself shows. The path
 * runs from finding the banner, out of its stack if need be, to opening the field by a named
 * action or else by the banner's menu, then filling and submitting it. Steps that change the
 * interface are followed by a wait before the result is read, and when a step and its fallback
 * both fail the run ends with false. Success is judged from the banner and the field afterwards,
 * not from a button having been pressed.
 */
#include "AccessibilityKit/ReplyFlow.h"

#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/BannerLocator.h"
#include "AccessibilityKit/NotificationBannerMatcher.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "AccessibilityKit/SyntheticInput.h"
#include "Logging/Log.h"

namespace {

const QLoggingCategory& replyFlowLog()
{
    return Log::category(QStringLiteral("Reply"));
}

QSet<QString> rolesOf(const QList<AXElement>& elements)
{
    QSet<QString> roles;
    for (const AXElement& element : elements)
        if (const auto role = element.role())
            roles.insert(*role);
    return roles;
}

// The banner's menu revealed reply controls (new reply-like children, two more children, a
// change of actions, or a text input under the banner); otherwise the menu is closed again.
QCoro::Task<bool> showMenuRevealsReplyUI(AXElement banner)
{
    static const QSet<QString> replyRoles { QStringLiteral("AXScrollArea"), QStringLiteral("AXTextField"), QStringLiteral("AXTextArea"),
                                            QStringLiteral("AXMenuButton") };
    // The state before the menu opens, which the checks below compare against. Roles are kept as a
    // set, so a second text area beside an old one is no new role and has to show in the child
    // count or the search.
    const QList<AXElement> before = banner.children();
    const QSet<QString> rolesBefore = rolesOf(before);
    const qsizetype actionsBefore = banner.actionNames().size();
    if (!banner.perform(NotificationCenterSurface::showMenuAction))
        co_return false;
    co_await AutomationDelay::wait(ReplyFlow::menuWait);
    const QList<AXElement> after = banner.children();
    for (const QString& role : rolesOf(after) - rolesBefore)
        if (replyRoles.contains(role))
            co_return true;
    // Starting from 3 children, 5 count as revealed and 4 do not; for the actions, a change of
    // number in either direction counts.
    if (after.size() >= before.size() + 2 || banner.actionNames().size() != actionsBefore)
        co_return true;
    if (banner.firstDescendant(NotificationCenterUI::searchDepth, ReplyFlow::isTextInput))
        co_return true;
    // Escape closes the menu that was shown; it only goes out while the banner's side holds the
    // focus, so it cannot reach another application.
    if (banner.isFocused() || banner.firstDescendant(NotificationCenterUI::searchDepth, [](const AXElement& e) { return e.isFocused(); }))
        SyntheticInput::press(SyntheticInput::Key::escape);
    co_return false;
}

// Presses, confirms or (in a focused field) submits with Return; the first step that acts
// decides, judged by what the Notification Center shows afterwards.
QCoro::Task<bool> submit(AXElement banner, AXElement field, NotificationCenterUI nc)
{
    // The order is button press, click on the button, confirm action, Return. Trying another one
    // after one has acted could submit the reply twice.
    if (const auto button = ReplyFlow::sendButton(banner)) {
        bool acted = button->perform(NotificationCenterSurface::pressAction);
        if (!acted) {
            // The window may have been moved beyond the displays, where a click cannot reach the
            // button. It is put back before the frame is read, since an earlier frame would give
            // the old place.
            nc.moveOnScreen();
            if (const auto frame = button->frame()) {
                SyntheticInput::click(frame->center());
                acted = true;
            }
        }
        if (acted) {
            co_await AutomationDelay::wait(ReplyFlow::submitWait);
            co_return ReplyFlow::replyWent(banner, field);
        }
    }
    if (field.actionNames().contains(NotificationCenterSurface::confirmAction) && field.perform(NotificationCenterSurface::confirmAction)) {
        co_await AutomationDelay::wait(ReplyFlow::submitWait);
        co_return ReplyFlow::replyWent(banner, field);
    }
    // Return goes to whatever holds the focus, so without this test it could act somewhere else.
    if (!field.isFocused()) {
        qCCritical(replyFlowLog) << "the reply field lost the focus; not pressing Return";
        co_return false;
    }
    SyntheticInput::press(SyntheticInput::Key::returnKey);
    co_await AutomationDelay::wait(ReplyFlow::submitWait);
    co_return ReplyFlow::replyWent(banner, field);
}

}

// A label "Reply" wins; any other label is found by elimination. The last named action and those
// titled like the item's own actions are dropped, and exactly one must remain. From "Antworten",
// "Gelesen", "Schließen" with "Gelesen" known, "Antworten" is left; were it unknown, two would
// remain and the result is nothing. The full action name is returned, not the label, because it is
// what gets performed.
std::optional<QString> ReplyFlow::replyActionName(const QStringList& actionNames, const QSet<QString>& otherActionTitles)
{
    QStringList named;
    for (const QString& name : actionNames)
        if (NotificationCenterSurface::isNamedAction(name))
            named.append(name);
    for (const QString& name : named)
        if (NotificationCenterSurface::namedActionLabel(name).compare(QStringLiteral("Reply"), Qt::CaseInsensitive) == 0)
            return name;
    // With two, dropping the last would leave one candidate that nothing marks as a reply.
    if (named.size() <= 2)
        return std::nullopt;
    QSet<QString> known;
    for (const QString& title : otherActionTitles)
        if (const QString trimmed = title.trimmed(); !trimmed.isEmpty())
            known.insert(trimmed);
    QStringList candidates;
    for (const QString& name : named.mid(0, named.size() - 1))
        if (!known.contains(NotificationCenterSurface::namedActionLabel(name)))
            candidates.append(name);
    return candidates.size() == 1 ? std::optional<QString>(candidates.first()) : std::nullopt;
}

bool ReplyFlow::isTextInput(const AXElement& element)
{
    const auto role = element.role();
    if (!role)
        return false;
    if (*role == u"AXTextField" || *role == u"AXTextArea")
        return true;
    // A scroll area counts only when its value can be set, which tells one that takes text from
    // one that merely scrolls.
    return *role == u"AXScrollArea" && element.isValueSettable();
}

QCoro::Task<std::optional<AXElement>> ReplyFlow::waitForTextField(AXElement banner, double timeout)
{
    // Looks before it waits, so a field already there is returned at once. Only the waits count
    // towards the timeout, not the time the searches take.
    for (double waited = 0; waited < timeout; waited += pollInterval) {
        if (auto field = banner.firstDescendant(NotificationCenterUI::searchDepth, isTextInput))
            co_return field;
        co_await AutomationDelay::wait(pollInterval);
    }
    co_return std::nullopt;
}

std::optional<AXElement> ReplyFlow::sendButton(const AXElement& banner)
{
    // The button is found by position: the last one in the first element whose direct children
    // include a text input and at least two buttons. A lone button is not taken, as it need not be
    // the one that sends.
    const auto container = banner.firstDescendant(NotificationCenterUI::searchDepth, [](const AXElement& element) {
        const QList<AXElement> children = element.children();
        const bool hasInput = std::any_of(children.cbegin(), children.cend(), isTextInput);
        const auto buttons = std::count_if(children.cbegin(), children.cend(),
                                           [](const AXElement& child) { return child.role() == QStringLiteral("AXButton"); });
        return hasInput && buttons > 1;
    });
    if (!container)
        return std::nullopt;
    const QList<AXElement> children = container->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (it->role() == QStringLiteral("AXButton"))
            return *it;
    return std::nullopt;
}

bool ReplyFlow::replyWent(const AXElement& banner, const AXElement& field)
{
    // Only the banner's own "gone" answer means it closed after sending. A time-out or any
    // other failed read tells nothing, and a field that went away while its banner stayed
    // collapsed without sending: the text stays with the user.
    const AXError bannerState = banner.readError(QStringLiteral("AXRole"));
    if (bannerState == AXError::invalidUIElement)
        return true;
    AXError fieldState = AXError::success;
    const auto value = field.string(QStringLiteral("AXValue"), &fieldState);
    if (bannerState != AXError::success || fieldState != AXError::success) {
        qCWarning(replyFlowLog) << "could not read whether the reply went; banner:" << int(bannerState) << "field:" << int(fieldState);
        return false;
    }
    // An emptied field means the text has left it; remaining text or a missing value counts as not
    // sent.
    return value && value->isEmpty();
}

QCoro::Task<bool> ReplyFlow::send(QString text, NotificationItem item, NotificationCenterUI nc)
{
    // Must stop here, because replyWent takes an empty field as proof of sending and could report
    // success for nothing.
    if (text.isEmpty())
        co_return false;
    // Of a look-alike's banner and the item's own, the item's; of two alike, neither: a reply
    // never goes to another conversation.
    const auto element = BannerLocator::shownElement(item, nc, true);
    if (!element) {
        qCCritical(replyFlowLog).noquote() << "no matching banner for" << item.appBundleID();
        if (replyFlowLog().isDebugEnabled())
            qCDebug(replyFlowLog).noquote() << nc.treeDescription();
        co_return false;
    }
    std::optional<AXElement> banner = element;
    if (BannerStack::isStack(*element)) {
        banner = co_await StackExpander::banner(*element, item, nc);
        if (!banner) {
            qCCritical(replyFlowLog).noquote() << "no banner of" << item.appBundleID() << "in its stack shows this notification";
            co_return false;
        }
    }

    QSet<QString> otherTitles;
    for (const NotificationAction& action : item.actions())
        otherTitles.insert(action.title());
    bool revealed = false;
    if (const auto name = replyActionName(banner->actionNames(), otherTitles)) {
        // The result of the action is not used: what counts is whether a field appears in time,
        // and if none does the menu is tried next.
        banner->perform(*name);
        revealed = (co_await waitForTextField(*banner, revealTimeout)).has_value();
    }
    if (!revealed)
        revealed = co_await showMenuRevealsReplyUI(*banner);
    if (!revealed) {
        qCCritical(replyFlowLog) << "could not open the reply field";
        co_return false;
    }
    // Needed after either route, since the menu route also accepts signs other than a text field,
    // which may still be on its way.
    const auto field = co_await waitForTextField(*banner, fieldTimeout);
    if (!field) {
        qCCritical(replyFlowLog) << "reply field did not appear";
        co_return false;
    }
    if (!field->setValue(text)) {
        // Typed key by key, and only into the field itself.
        if (!field->focus() || !field->isFocused())
            co_return false;
        SyntheticInput::type(text);
    }
    const bool sent = co_await submit(*banner, *field, nc);
    // False includes a result that could not be read, so it does not prove that the reply stayed
    // unsent.
    if (!sent)
        qCCritical(replyFlowLog) << "the reply was not confirmed as sent";
    co_return sent;
}
