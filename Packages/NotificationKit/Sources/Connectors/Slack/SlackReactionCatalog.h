#pragma once

#include "Connectors/Slack/SlackReaction.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The fixed set of reactions the program offers on Slack messages, with their search words,
// and the rules that turn a user's quick-reaction list into reactions and a search text into
// picker results. Pure functions over constant data.
namespace SlackReactionCatalog {

struct Entry {
    SlackReaction reaction;
    QString keywords; // lower-case English words separated by single spaces

    const QString& id() const { return reaction.slackName; }
    friend bool operator==(const Entry&, const Entry&) = default;
};

inline size_t qHash(const Entry& entry, size_t seed = 0)
{
    return qHashMulti(seed, entry.reaction, entry.keywords);
}

// Every row, in table order.
const QList<Entry>& entries();
// The quick reactions before the user chooses any.
const QStringList& defaultSlackNames();
const QList<SlackReaction>& defaultReactions();

inline constexpr int maxQuickReactions = 6;
inline constexpr int maxMatchCount = 18; // results the picker asks for

// The reactions of the distinct known names, in the list's order, at most six. A repeated
// name counts once (its first occurrence), known or not; unknown names are skipped.
QList<SlackReaction> reactions(const QStringList& slackNames);
// The Slack names of `reactions(slackNames)`: what a stored quick-reaction list becomes.
QStringList sanitizedSlackNames(const QStringList& slackNames);

std::optional<SlackReaction> reaction(const QString& slackName);
std::optional<Entry> entry(const QString& slackName);

// Rows whose keywords or Slack name contain the trimmed text (any case) or whose emoji
// contains it, in table order, at most `limit`; an empty text matches nothing.
QList<Entry> matching(const QString& text, int limit = maxMatchCount);

}
