#pragma once

#include "AccessibilityKit/AXElement.h"
#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QString>

#include <optional>

// Whether an element of the Notification Center (or a text read from one) shows a given
// notification item: by its title and the start of its body, compared case-sensitively after
// dropping invisible characters and composing both texts.
namespace NotificationBannerMatcher {

QString normalized(const QString& text);
// What is compared of one text another process shows: its start (ViewText::bounded to
// `shownTextLength`), normalised. A banner shows a few lines, while a record's text can be
// megabytes, read again at every scan: normalising all of it held the GUI thread for seconds.
QString shownText(const QString& text);
// The element's texts to depth 5, each as `shownText`, joined with single spaces.
QString visibleText(const AXElement& element);

// The first `titleKeyLength` characters of the title, normalised; empty when the title is
// the app's bundle identifier (the system's stand-in for no title). Far shorter than
// `shownTextLength`, so a long title still appears whole in the shown part of its banner.
QString titleKey(const NotificationItem& item);
// The first 40 characters of the body, normalised; empty without a body.
QString bodyKey(const NotificationItem& item);

// The title must appear; a stack matched on its title alone when `stacksMatchOnTitle`;
// otherwise the body's start must appear too. Without a title the body's start decides.
bool matches(const QString& text, bool isStack, const NotificationItem& item, bool stacksMatchOnTitle);
// A container (group, cell, row) with a banner, alert or stack subrole whose visible text
// matches.
bool matches(const AXElement& element, const NotificationItem& item, bool stacksMatchOnTitle);

// How closely a shown notification fits an item: not at all; by its title and the start of
// its body (`matches`), which look-alikes share; or line for line
// (SystemBanner::showsLineForLine).
enum class Fit { none, partial, exact };
Fit fit(const AXElement& element, const NotificationItem& item, bool stacksMatchOnTitle);

// Of the elements, the one that shows the item best; none when none shows it or when two show
// it equally well, so that a look-alike is never acted on in its place (`ambiguous` then says
// so).
std::optional<AXElement> soleBest(const QList<AXElement>& elements, const NotificationItem& item, bool stacksMatchOnTitle,
                                  bool* ambiguous = nullptr);
// The index of the single best of several fits; none when nothing fits or the best is shared.
std::optional<qsizetype> soleBest(const QList<Fit>& fits);

constexpr int visibleTextDepth = 5;
constexpr int bodyKeyLength = 40;
constexpr int titleKeyLength = 200;
constexpr qsizetype shownTextLength = 1000;

}
