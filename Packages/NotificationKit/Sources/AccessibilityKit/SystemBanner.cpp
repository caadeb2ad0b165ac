/*
 * Turns an accessibility element of the Notification Center into a SystemBanner value and compares
 * such values with notifications and with each other. The element's subrole decides whether it
 * counts and which kind it is; its static texts become title, subtitle and body. A loose match
 * uses the whole visible text, while the two strict comparisons use the split lines with blanks
 * removed.
 */
#include "AccessibilityKit/SystemBanner.h"

#include "AccessibilityKit/NotificationBannerMatcher.h"
#include "AccessibilityKit/NotificationCenterSurface.h"

const QStringList SystemBanner::alertSubroles { NotificationCenterSurface::alertSubrole,
                                                NotificationCenterSurface::alertStackSubrole };

namespace {

// An app's header line ("MESSAGES"): all capitals with at least one letter.
bool isHeader(const QString& line)
{
    // "2024" fails for want of a letter. Text in a script without capitals equals both its upper
    // and lower form, so the comparison with toLower() keeps it from passing as a header.
    const bool hasLetter = std::any_of(line.cbegin(), line.cend(), [](QChar c) { return c.isLetter(); });
    return hasLetter && line == line.toUpper() && line != line.toLower();
}

}

bool SystemBanner::isIncoming(const AXElement& element)
{
    const auto subrole = element.subrole();
    if (!subrole)
        return false;
    return NotificationCenterSurface::isBannerSubrole(*subrole) || *subrole == NotificationCenterSurface::bannerStackSubrole
        || alertSubroles.contains(*subrole);
}

SystemBanner SystemBanner::read(const AXElement& element)
{
    SystemBanner banner;
    banner.element = element;
    banner.text = NotificationBannerMatcher::visibleText(element);
    const QString subrole = element.subrole().value_or(QString());
    // True for a stack of banners only; an alert stack sets isAlert instead.
    banner.isStack = subrole == NotificationCenterSurface::bannerStackSubrole;
    banner.isAlert = alertSubroles.contains(subrole);

    QStringList lines;
    const auto isStaticText = [](const AXElement& e) { return e.role() == QStringLiteral("AXStaticText"); };
    for (const AXElement& text : element.descendants(textLineDepth, isStaticText)) {
        const auto value = text.value();
        if (!value)
            continue;
        // The same shownText treatment is given to the item's fields in showsLineForLine, so both
        // sides can be compared with ==.
        const QString line = NotificationBannerMatcher::shownText(*value);
        if (!line.isEmpty())
            lines.append(line);
    }
    QStringList headers;
    // The header is taken out before the lines are assigned: MESSAGES, Lunch, At noon leaves two
    // lines, so the title is Lunch, the body is At noon and there is no subtitle.
    if (lines.size() >= 3 && isHeader(lines.first()))
        headers.append(lines.takeFirst());

    banner.title = lines.value(0);
    // Counted after the header is gone. Four remaining lines A, B, C, D give title A, subtitle B
    // and body D; C goes into none of them.
    if (lines.size() >= 3)
        banner.subtitle = lines.at(1);
    if (lines.size() >= 2)
        banner.body = lines.last();

    const QString description = NotificationBannerMatcher::shownText(element.elementDescription().value_or(QString()));
    // The first piece that is not the removed header decides, and the loop ends there. If that
    // piece is the title, the description names no app and appName stays empty.
    for (const QString& piece : description.split(QStringLiteral(", "))) {
        if (headers.contains(piece))
            continue;
        banner.appName = piece == banner.title ? QString() : piece;
        break;
    }

    QStringList titles;
    for (const QString& action : element.actionNames()) {
        if (!NotificationCenterSurface::isNamedAction(action))
            continue;
        const QString label = action.mid(NotificationCenterSurface::namedActionPrefix.size());
        // The label ends at the first line break. Without one, indexOf gives -1 and left(-1)
        // returns the whole label.
        titles.append(label.left(label.indexOf(u'\n')));
    }
    // Every named action but the last is one of the banner's buttons; fewer than three give none.
    if (titles.size() >= 3)
        banner.buttonTitles = titles.mid(0, titles.size() - 1);
    return banner;
}

bool SystemBanner::shows(const NotificationItem& item) const
{
    return NotificationBannerMatcher::matches(text, isStack, item, true);
}

namespace {

// The title, subtitle and body lines that are there, in order.
QStringList shownLines(const QString& title, const std::optional<QString>& subtitle, const std::optional<QString>& body)
{
    QStringList lines;
    // Dropping blanks also drops which field a line came from: title A with subtitle B equals
    // title A with body B. That is needed because read() takes the second of two lines as the
    // body.
    for (const QString& line : { title, subtitle.value_or(QString()), body.value_or(QString()) })
        if (!line.isEmpty())
            lines.append(line);
    return lines;
}

}

bool SystemBanner::showsLineForLine(const NotificationItem& item) const
{
    if (isStack)
        return false;
    const auto shown = [](const std::optional<QString>& text) {
        return text ? std::optional(NotificationBannerMatcher::shownText(*text)) : std::nullopt;
    };
    // An item with only the title Lunch gives [Lunch]. Its banner under the header MESSAGES was
    // read as [MESSAGES, Lunch], which the last test below accepts.
    const QStringList want = shownLines(NotificationBannerMatcher::shownText(item.title()), shown(item.subtitle()), shown(item.body()));
    const QStringList have = shownLines(title, subtitle, body);
    if (have == want)
        return true;
    // Two lines are never read as a header and a title: with a title alone, the app's header
    // reads as the title and the title as the body.
    return want.size() == 1 && have.size() == 2 && isHeader(have.first()) && have.last() == want.first();
}

bool SystemBanner::hasSameLines(const SystemBanner& other) const
{
    // Unlike ==, this ignores the element, app name and buttons, so a fresh reading from another
    // element can still match.
    return isStack == other.isStack && shownLines(title, subtitle, body) == shownLines(other.title, other.subtitle, other.body);
}
