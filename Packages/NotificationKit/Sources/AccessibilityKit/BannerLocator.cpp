#include "AccessibilityKit/BannerLocator.h"

#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/NotificationBannerMatcher.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "AccessibilityKit/SystemBanner.h"
#include "Logging/Log.h"

#include <QHash>

namespace {

const QLoggingCategory& bannerLocatorLog()
{
    return Log::category(QStringLiteral("BannerLocator"));
}

bool isBanner(const AXElement& element)
{
    const auto subrole = element.subrole();
    return subrole && NotificationCenterSurface::isBannerSubrole(*subrole);
}

// The lines a banner shows (title, subtitle, body: those there), as one key.
QString linesKey(const QString& title, const std::optional<QString>& subtitle, const std::optional<QString>& body)
{
    QStringList lines;
    for (const QString& line : { title, subtitle.value_or(QString()), body.value_or(QString()) })
        if (!line.isEmpty())
            lines.append(line);
    return lines.join(u'\n');
}

QString linesKey(const NotificationItem& item)
{
    const auto shown = [](const std::optional<QString>& text) {
        return text ? std::optional(NotificationBannerMatcher::shownText(*text)) : std::nullopt;
    };
    return linesKey(NotificationBannerMatcher::shownText(item.title()), shown(item.subtitle()), shown(item.body()));
}

// The banners of the panel's list when an expanded stack was last searched, by the lines they
// show. Closing an app's thousands of notifications one after another (an app's Clear) then
// finds each by its lines instead of reading the whole list again for every one; a list made
// anew (its elements gone) is read again. One per thread: the driver's flows run on one.
struct ListedBanners {
    QHash<QString, QList<AXElement>> byLines;

    void read(const QList<AXElement>& banners)
    {
        byLines.clear();
        for (const AXElement& banner : banners) {
            const SystemBanner shown = SystemBanner::read(banner);
            byLines[linesKey(shown.title, shown.subtitle, shown.body)].append(banner);
            // With a title alone, the app's header reads as the title and the title as the body.
            if (!shown.subtitle && shown.body && !shown.title.isEmpty())
                byLines[*shown.body].append(banner);
        }
    }

    // The one banner still there whose lines are the item's own; none when there is none or
    // more than one (the whole search then decides).
    std::optional<AXElement> sole(const NotificationItem& item)
    {
        const auto found = byLines.find(linesKey(item));
        if (found == byLines.end())
            return std::nullopt;
        found->removeIf([](const AXElement& banner) { return !banner.role(); }); // gone since
        std::optional<AXElement> sole;
        for (const AXElement& banner : std::as_const(*found)) {
            if (NotificationBannerMatcher::fit(banner, item, false) != NotificationBannerMatcher::Fit::exact)
                continue;
            if (sole)
                return std::nullopt;
            sole = banner;
        }
        return sole;
    }
};

thread_local ListedBanners listedBanners;

// The one element that shows the item best; none when two look alike to it (said in the log).
std::optional<AXElement> soleShowing(const QList<AXElement>& elements, const NotificationItem& item)
{
    bool ambiguous = false;
    auto found = NotificationBannerMatcher::soleBest(elements, item, false, &ambiguous);
    if (ambiguous)
        qCInfo(bannerLocatorLog).noquote() << item.appBundleID() << "shows notifications that cannot be told apart; none is acted on";
    return found;
}

// The item's banner among those a stack already shows (one expanded before stays expanded),
// found without pressing the stack and waiting for it; none when it is not among them.
std::optional<AXElement> alreadyShownMember(const AXElement& stack, const NotificationItem& item)
{
    const AXElement root = stack.parent().value_or(stack);
    const QList<AXElement> banners = root.descendants(NotificationCenterUI::searchDepth, isBanner);
    listedBanners.read(banners);
    return NotificationBannerMatcher::soleBest(banners, item, false, nullptr);
}

}

bool BannerStack::isStack(const AXElement& element)
{
    const auto subrole = element.subrole();
    return subrole && NotificationCenterSurface::isStackSubrole(*subrole);
}

QList<AXElement> BannerStack::stacks(const QString& appName, const NotificationCenterUI& nc)
{
    const QString key = NotificationBannerMatcher::normalized(appName).toLower();
    if (key.isEmpty())
        return {};
    QList<AXElement> found;
    for (const AXElement& stack : nc.allElements(BannerStack::isStack)) {
        const QString description = NotificationBannerMatcher::normalized(stack.elementDescription().value_or(QString())).toLower();
        if (description.startsWith(key))
            found.append(stack);
    }
    return found;
}

bool BannerStack::press(const AXElement& stack)
{
    if (stack.perform(NotificationCenterSurface::pressAction))
        return true;
    for (const QString& action : stack.actionNames())
        if (NotificationCenterSurface::isNamedAction(action))
            return stack.perform(action); // only the first named action is tried
    return false;
}

QCoro::Task<bool> BannerStack::expand(AXElement stack)
{
    if (!press(stack))
        co_return false;
    co_await AutomationDelay::wait(0.5);
    co_return true;
}

std::optional<AXElement> BannerLocator::member(const AXElement& stack, const NotificationItem& item)
{
    const AXElement root = stack.parent().value_or(stack);
    const QList<AXElement> banners = root.descendants(NotificationCenterUI::searchDepth, isBanner);
    listedBanners.read(banners);
    return soleShowing(banners, item);
}

std::optional<AXElement> BannerLocator::shownElement(const NotificationItem& item, const NotificationCenterUI& nc, bool stacksMatchOnTitle,
                                                     bool* anyShows)
{
    const auto shows = [&](const AXElement& element) { return NotificationBannerMatcher::matches(element, item, stacksMatchOnTitle); };
    // While the panel is open its list is searched: a banner still on screen beside it shows
    // the same notification again, and is no look-alike.
    QList<AXElement> showing;
    if (const auto panel = nc.openPanel(false))
        showing = panel->window.descendants(NotificationCenterUI::searchDepth, shows);
    if (showing.isEmpty())
        showing = nc.allElements(shows);
    if (anyShows)
        *anyShows = !showing.isEmpty();
    if (showing.isEmpty())
        return std::nullopt;
    bool ambiguous = false;
    auto found = NotificationBannerMatcher::soleBest(showing, item, stacksMatchOnTitle, &ambiguous);
    if (ambiguous)
        qCInfo(bannerLocatorLog).noquote() << item.appBundleID() << "shows notifications that cannot be told apart; none is acted on";
    return found;
}

namespace {

// What one look for an item's banner found: the banner, or whether Notification Center drew its
// list anew meanwhile (the stack pressed for it was gone by the end of the wait for it to open).
struct Look {
    std::optional<AXElement> banner;
    bool redrawn = false;
};

// Expands the stack and takes the item's banner from what it opened.
QCoro::Task<Look> expandedMember(AXElement stack, NotificationItem item)
{
    const bool pressed = co_await BannerStack::expand(stack);
    // A notification arriving makes Notification Center draw its list again: the stack is
    // gone, a new one (expanded or not) in its place.
    if (stack.isGone())
        co_return Look { std::nullopt, true };
    if (!pressed)
        co_return Look {};
    co_return Look { BannerLocator::member(stack, item) };
}

QCoro::Task<Look> lookOnce(NotificationItem item, NotificationCenterUI nc)
{
    // An expanded stack searched before still shows this one, line for line, and nothing else
    // listed beside it shows those lines.
    if (auto listed = listedBanners.sole(item))
        co_return Look { listed };
    bool anyShows = false;
    const auto first = BannerLocator::shownElement(item, nc, false, &anyShows);
    if (anyShows) {
        if (!first)
            co_return Look {};
        if (!BannerStack::isStack(*first))
            co_return Look { first };
        // Closing an app's notifications one after another finds its stack each time: once
        // expanded it needs no press, nor the half second's wait, again.
        if (auto shown = alreadyShownMember(*first, item))
            co_return Look { shown };
        co_return co_await expandedMember(*first, item);
    }
    const QList<AXElement> stacks = BannerStack::stacks(item.appName(), nc);
    if (stacks.isEmpty()) {
        qCInfo(bannerLocatorLog).noquote() << item.appBundleID() << "is not in Notification Center";
        co_return Look {};
    }
    for (const AXElement& stack : stacks) {
        if (auto shown = alreadyShownMember(stack, item))
            co_return Look { shown };
        Look look = co_await expandedMember(stack, item);
        if (look.banner || look.redrawn)
            co_return look;
    }
    qCCritical(bannerLocatorLog).noquote() << "no match for" << item.appBundleID() << "after expanding its stack";
    if (bannerLocatorLog().isDebugEnabled())
        qCDebug(bannerLocatorLog).noquote() << nc.treeDescription();
    co_return Look {};
}

}

QCoro::Task<std::optional<AXElement>> BannerLocator::banner(NotificationItem item, NotificationCenterUI nc)
{
    for (int look = 1;; ++look) {
        Look found = co_await lookOnce(item, nc);
        if (found.banner || !found.redrawn)
            co_return found.banner;
        // Looked for again in the list as it is now, unless it keeps changing.
        if (look == lookupsWhileRedrawn) {
            qCInfo(bannerLocatorLog).noquote() << item.appBundleID() << "kept being redrawn while its notification was looked for";
            co_return std::nullopt;
        }
    }
}

QCoro::Task<std::optional<AXElement>> StackExpander::banner(AXElement stack, NotificationItem item, NotificationCenterUI nc)
{
    if (!co_await BannerStack::expand(stack))
        co_return std::nullopt;
    co_await AutomationDelay::wait(0.3);
    QList<AXElement> members;
    for (const AXElement& child : stack.children())
        if (isBanner(child))
            members.append(child);
    if (auto child = soleShowing(members, item))
        co_return child;
    // Some stacks open their members beside them rather than inside.
    if (auto member = BannerLocator::member(stack, item))
        co_return member;
    co_await AutomationDelay::wait(0.5);
    const auto found = soleShowing(
        nc.allElements([&item](const AXElement& element) { return NotificationBannerMatcher::matches(element, item, false); }), item);
    if (!found || BannerStack::isStack(*found))
        co_return std::nullopt;
    co_return found;
}
