/*
 * Searches one of two emoji catalogs for a query and gives the matches as maps with the same four
 * keys, plus a line of text for when there are none to show. Setters emit changed() only for a
 * value that differs. Nothing is cached: each read of results() searches again, and message() does
 * so through results().
 */
#include "PanelUI/Reply/EmojiPickerSearch.h"

#include "Connectors/Slack/SlackReactionCatalog.h"
#include "PanelUI/Reply/ReplyEmojiCatalog.h"

void EmojiPickerSearch::setCatalog(Catalog catalog)
{
    if (m_catalog == catalog)
        return;
    m_catalog = catalog;
    emit changed();
}

void EmojiPickerSearch::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    emit changed();
}

void EmojiPickerSearch::setExcludedSlackNames(const QStringList& names)
{
    // Compared as lists, so the same names in another order count as a change.
    if (m_excluded == names)
        return;
    m_excluded = names;
    emit changed();
}

QVariantList EmojiPickerSearch::results() const
{
    QVariantList list;
    // The excluded names play no part here, and the two Slack keys stay empty so both catalogs
    // give the same shape.
    if (m_catalog == Catalog::ReplyEmoji) {
        for (const auto& entry : ReplyEmojiCatalog::matching(m_query)) {
            list.append(QVariantMap {{QStringLiteral("emoji"), entry.emoji},
                                     {QStringLiteral("slackName"), QString()},
                                     {QStringLiteral("tooltip"), QString()},
                                     {QStringLiteral("accessibilityLabel"), entry.accessibilityLabel()}});
        }
        return list;
    }
    // The limit applies before the exclusion, so fewer than 18 can show.
    for (const auto& entry : SlackReactionCatalog::matching(m_query, SlackReactionCatalog::maxMatchCount)) {
        // With 18 matches of which 2 are excluded, 16 are listed; no later matches fill the gap.
        if (m_excluded.contains(entry.reaction.slackName))
            continue;
        // The first keyword becomes the spoken label, so "party celebrate" gives "party"; an entry
        // without keywords uses the emoji itself.
        const QStringList words = entry.keywords.split(u' ', Qt::SkipEmptyParts);
        list.append(QVariantMap {{QStringLiteral("emoji"), entry.reaction.emoji},
                                 {QStringLiteral("slackName"), entry.reaction.slackName},
                                 {QStringLiteral("tooltip"), entry.reaction.slackName},
                                 {QStringLiteral("accessibilityLabel"), words.isEmpty() ? entry.reaction.emoji : words.first()}});
    }
    return list;
}

QString EmojiPickerSearch::message() const
{
    // Tested before the results, so a query of spaces gets the prompt and not "No emoji found".
    if (m_query.trimmed().isEmpty())
        return tr("Search for an emoji");
    // Runs after the exclusion, so a query whose matches are all excluded also reads as not found.
    if (results().isEmpty())
        return tr("No emoji found");
    return {};
}
