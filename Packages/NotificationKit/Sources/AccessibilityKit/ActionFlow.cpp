/*
 * Finds the system's notification for an item and presses one of the item's actions on it.
 * performOnIncomingBanner() does this synchronously with named actions alone. perform() is a
 * coroutine: it awaits the banner from BannerLocator, then presses a legacy action directly, or
 * else tries a named action, a button in the opened menu and at last a synthetic click on that
 * button, each only after the one before it failed.
 */
#include "AccessibilityKit/ActionFlow.h"

#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/BannerLocator.h"
#include "AccessibilityKit/NotificationBannerMatcher.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "AccessibilityKit/SyntheticInput.h"
#include "Logging/Log.h"

namespace {

const QLoggingCategory& actionFlowLog()
{
    return Log::category(QStringLiteral("Action"));
}

// The text after "Name:" up to the first line feed.
QString labelOf(const QString& actionName)
{
    return actionName.mid(NotificationCenterSurface::namedActionPrefix.size()).section(u'\n', 0, 0);
}

}

bool ActionFlow::isIncoming(const AXElement& element)
{
    const auto subrole = element.subrole();
    return subrole && (NotificationCenterSurface::isBannerSubrole(*subrole) || NotificationCenterSurface::isStackSubrole(*subrole));
}

bool ActionFlow::mentions(const QString& text, const NotificationAction& action)
{
    const QString lowered = text.toLower();
    // Empty titles and identifiers are skipped because every text contains the empty string, which
    // would make any button match.
    return (!action.title().isEmpty() && lowered.contains(action.title().toLower()))
        || (!action.identifier().isEmpty() && lowered.contains(action.identifier().toLower()));
}

bool ActionFlow::isButton(const AXElement& element, const NotificationAction& action)
{
    const auto role = element.role();
    // An element without a readable role differs from all three and is refused here.
    if (role != QStringLiteral("AXButton") && role != QStringLiteral("AXMenuButton") && role != QStringLiteral("AXMenuItem"))
        return false;
    QStringList parts;
    for (const auto& text : { element.title(), element.elementDescription() })
        if (text)
            parts.append(*text);
    return mentions(parts.join(u' '), action);
}

bool ActionFlow::pressNamedAction(const NotificationAction& action, const AXElement& element)
{
    QStringList named;
    for (const QString& name : element.actionNames())
        if (NotificationCenterSurface::isNamedAction(name))
            named.append(name);
    // Equal labels are tried over the whole list before partial ones. For the action "Reply" and
    // the labels "Reply All" and "Reply", this pass picks the second; the looser pass below would
    // take "Reply All".
    for (const QString& name : named) {
        const QString label = labelOf(name);
        if ((!action.title().isEmpty() && label.compare(action.title(), Qt::CaseInsensitive) == 0)
            || (!action.identifier().isEmpty() && label.compare(action.identifier(), Qt::CaseInsensitive) == 0))
            return element.perform(name);
    }
    for (const QString& name : named) {
        const QString label = labelOf(name).toLower();
        if ((!action.title().isEmpty() && label.contains(action.title().toLower()))
            || (!action.identifier().isEmpty() && label.contains(action.identifier().toLower())))
            return element.perform(name);
    }
    return false;
}

std::optional<AXElement> ActionFlow::incomingBanner(const NotificationItem& item, const NotificationCenterUI& nc)
{
    if (nc.openPanel(false))
        return std::nullopt;
    QList<AXElement> incoming;
    // descendants() stops at a match, so a stack is listed as one candidate and the banners inside
    // it are not listed again.
    for (const AXElement& window : nc.app.windows())
        incoming.append(window.descendants(10, isIncoming));
    // Two banners that both show the item's title and the start of its body are told apart
    // by their whole lines; when even those are alike, neither is acted on.
    bool ambiguous = false;
    auto banner = NotificationBannerMatcher::soleBest(incoming, item, false, &ambiguous);
    if (ambiguous)
        qCInfo(actionFlowLog).noquote() << item.appBundleID() << "has banners on screen that cannot be told apart; none is acted on";
    return banner;
}

bool ActionFlow::performOnIncomingBanner(const NotificationAction& action, const NotificationItem& item, const NotificationCenterUI& nc)
{
    // Legacy buttons have no part in the label matching; perform() handles them by pressing the
    // banner itself.
    if (action.isLegacyActionButton())
        return false;
    const auto banner = incomingBanner(item, nc);
    return banner && pressNamedAction(action, *banner);
}

// The parameters are taken by value because the coroutine suspends: references could outlive the
// caller's objects.
QCoro::Task<bool> ActionFlow::perform(NotificationAction action, NotificationItem item, NotificationCenterUI nc)
{
    const auto banner = co_await BannerLocator::banner(item, nc);
    if (!banner)
        co_return false;
    if (action.isLegacyActionButton())
        co_return banner->perform(NotificationCenterSurface::pressAction);
    if (pressNamedAction(action, *banner))
        co_return true;
    if (!banner->perform(NotificationCenterSurface::showMenuAction)) {
        qCCritical(actionFlowLog).noquote() << "no named action and no menu for" << action.identifier();
        co_return false;
    }
    // Gives the menu time to appear. The tree is searched once afterwards, with no second try.
    co_await AutomationDelay::wait(0.5);
    const auto button = banner->firstDescendant(12, [&action](const AXElement& element) { return isButton(element, action); });
    if (!button) {
        qCCritical(actionFlowLog).noquote() << "button for" << action.identifier() << "did not appear";
        co_return false;
    }
    if (button->perform(NotificationCenterSurface::pressAction))
        co_return true;
    // The move comes before the frame is read, so that the click uses the position after it.
    nc.moveOnScreen();
    const auto frame = button->frame();
    if (!frame)
        co_return false;
    SyntheticInput::click(frame->center());
    // True here means that the click was issued, not that the button reacted.
    co_return true;
}
