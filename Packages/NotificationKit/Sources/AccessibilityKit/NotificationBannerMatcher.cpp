/*
 * Decides how well an accessibility element shows a stored notification and picks the one element
 * that shows it best. Role and subrole are tested first, so texts are read only from elements that
 * could be notifications. Those texts are cut, normalised and joined, then searched for keys cut
 * from the item's title and body. The yes or no of that search is graded into a fit, and the fits
 * of a list are reduced to one index, or to nothing on a tie. No state is kept between calls.
 */
#include "AccessibilityKit/NotificationBannerMatcher.h"

#include "AccessibilityKit/NotificationCenterSurface.h"
#include "AccessibilityKit/SystemBanner.h"
#include "AccessibilityKit/VisibleText.h"
#include "NotificationModels/ViewText.h"

QString NotificationBannerMatcher::normalized(const QString& text)
{
    return VisibleText::normalized(text);
}

QString NotificationBannerMatcher::shownText(const QString& text)
{
    return normalized(ViewText::bounded(text, shownTextLength));
}

QString NotificationBannerMatcher::visibleText(const AXElement& element)
{
    QStringList parts;
    // Each text is cut on its own, so a long one does not push the texts after it out of the
    // result.
    for (const QString& text : element.texts(visibleTextDepth))
        parts.append(shownText(text));
    return parts.join(u' ');
}

QString NotificationBannerMatcher::titleKey(const NotificationItem& item)
{
    if (item.title() == item.appBundleID())
        return {};
    return normalized(VisibleText::prefix(item.title(), titleKeyLength));
}

QString NotificationBannerMatcher::bodyKey(const NotificationItem& item)
{
    if (!item.body() || item.body()->isEmpty())
        return {};
    return normalized(VisibleText::prefix(*item.body(), bodyKeyLength));
}

bool NotificationBannerMatcher::matches(const QString& text, bool isStack, const NotificationItem& item, bool stacksMatchOnTitle)
{
    if (text.isEmpty())
        return false;
    // Callers pass visible texts already normalised; composing again is cheap and makes a raw
    // text compare the same way.
    const QString shown = text.normalized(QString::NormalizationForm_C);
    const QString title = titleKey(item);
    const QString body = bodyKey(item);
    if (!title.isEmpty()) {
        if (!shown.contains(title))
            return false;
        if (isStack && stacksMatchOnTitle)
            return true;
        // Both are substring searches: title "Anna" with body "See you" needs both in the text,
        // while without a body "Anna" alone is enough, even inside a longer name.
        return body.isEmpty() || shown.contains(body);
    }
    // An empty key is contained in every text, so an item with neither key must fail here instead
    // of matching everything.
    return !body.isEmpty() && shown.contains(body);
}

bool NotificationBannerMatcher::matches(const AXElement& element, const NotificationItem& item, bool stacksMatchOnTitle)
{
    const auto role = element.role();
    if (!role || !NotificationCenterSurface::containerRoles.contains(*role))
        return false;
    const auto subrole = element.subrole();
    if (!subrole)
        return false;
    const bool isStack = NotificationCenterSurface::isStackSubrole(*subrole);
    if (!isStack && !NotificationCenterSurface::isBannerSubrole(*subrole))
        return false;
    return matches(visibleText(element), isStack, item, stacksMatchOnTitle);
}

NotificationBannerMatcher::Fit NotificationBannerMatcher::fit(const AXElement& element, const NotificationItem& item,
                                                              bool stacksMatchOnTitle)
{
    if (!matches(element, item, stacksMatchOnTitle))
        return Fit::none;
    // A stack shows one member of many: never more than a partial fit.
    if (NotificationCenterSurface::isStackSubrole(element.subrole().value_or(QString())))
        return Fit::partial;
    return SystemBanner::read(element).showsLineForLine(item) ? Fit::exact : Fit::partial;
}

std::optional<qsizetype> NotificationBannerMatcher::soleBest(const QList<Fit>& fits)
{
    std::optional<qsizetype> best;
    bool shared = false;
    for (qsizetype i = 0; i < fits.size(); ++i) {
        if (fits[i] == Fit::none)
            continue;
        // The enum runs from none to exact, so a greater value is a closer fit. A closer fit also
        // clears a tie among weaker ones: partial, partial, exact gives index 2, while exact,
        // partial, exact gives nothing.
        if (!best || fits[i] > fits[*best]) {
            best = i;
            shared = false;
        } else if (fits[i] == fits[*best]) {
            shared = true;
        }
    }
    return shared ? std::nullopt : best;
}

std::optional<AXElement> NotificationBannerMatcher::soleBest(const QList<AXElement>& elements, const NotificationItem& item,
                                                             bool stacksMatchOnTitle, bool* ambiguous)
{
    QList<Fit> fits;
    fits.reserve(elements.size());
    for (const AXElement& element : elements)
        fits.append(fit(element, item, stacksMatchOnTitle));
    const std::optional<qsizetype> best = soleBest(fits);
    // No best although something fitted can only mean a tie, which lets the caller tell a tie from
    // no match at all.
    if (ambiguous)
        *ambiguous = !best && std::any_of(fits.cbegin(), fits.cend(), [](Fit f) { return f != Fit::none; });
    return best ? std::optional(elements[*best]) : std::nullopt;
}
