/*
 * Filters two differently keyed lists of action dictionaries into buttons and tells whether a
 * record offers a reply. Both list functions compare identifiers with the same word lists and
 * build their results through makeAction, so ids and the destructive mark follow one rule. The
 * record parser takes the standard list first and turns to the app's own list only when no button
 * came out of it.
 */
#include "NotificationStore/Parsing/NotificationActionParser.h"

namespace {

const QStringList dismissalWords { QStringLiteral("close"), QStringLiteral("dismiss") };
const QStringList destructiveWords { QStringLiteral("delete"), QStringLiteral("reject"), QStringLiteral("deny"),
                                     QStringLiteral("decline"), QStringLiteral("cancel"), QStringLiteral("negative") };

// Only the text is lower-cased, so the words themselves must be in lower case. They match anywhere
// inside it: "UNDELETE_ITEM" contains "delete".
bool containsAny(const QString& text, const QStringList& words)
{
    const QString lowered = text.toLower();
    return std::any_of(words.begin(), words.end(), [&](const QString& word) { return lowered.contains(word); });
}

// The position keeps ids distinct when a list repeats an identifier: "archive" at 0 and at 2
// becomes "archive-0" and "archive-2". An action that looks like mark-as-read is not destructive,
// whatever the caller found.
NotificationAction makeAction(const QString& identifier, const QString& title, qsizetype position, bool destructive)
{
    return NotificationAction(identifier + u'-' + QString::number(position), title, identifier,
        !NotificationAction::looksLikeMarkAsRead(identifier, title) && destructive,
        NotificationAction::Route::pressBanner());
}

}

const QStringList& NotificationActionParser::replyKeywords()
{
    static const QStringList words { QStringLiteral("reply"), QStringLiteral("respond"), QStringLiteral("inline") };
    return words;
}

bool NotificationActionParser::matches(plist_t value, const QStringList& words)
{
    const auto text = Plist::string(value);
    return text && containsAny(*text, words);
}

QList<NotificationAction> NotificationActionParser::standardActions(const QList<plist_t>& dictionaries)
{
    QList<NotificationAction> actions;
    // The index counts skipped entries too, so a button's id reflects its place in the stored
    // list, not among the buttons shown.
    for (qsizetype i = 0; i < dictionaries.size(); ++i) {
        const plist_t entry = dictionaries[i];
        const auto identifier = Plist::string(Plist::value(entry, "ide"));
        // A "beh" of 1 marks an entry that hasReplyAction counts as a reply, so it must not become
        // a button as well.
        if (!identifier || Plist::equalsOne(Plist::value(entry, "beh")))
            continue;
        if (containsAny(*identifier, dismissalWords) || containsAny(*identifier, replyKeywords()))
            continue;
        const QString title = Plist::string(Plist::value(entry, "tit")).value_or(QString());
        const bool flagged = Plist::equalsOne(Plist::value(entry, "des"))
            || Plist::boolean(Plist::value(entry, "dst")).value_or(false);
        actions << makeAction(*identifier, title, i, flagged || containsAny(*identifier, destructiveWords));
    }
    return actions;
}

QList<NotificationAction> NotificationActionParser::appSpecificActions(const QList<plist_t>& dictionaries)
{
    // Replies are removed in a pass of their own because the rule for two remaining actions below
    // needs the count without them.
    QList<plist_t> kept;
    for (const plist_t entry : dictionaries) {
        if (Plist::equalsOne(Plist::value(entry, "st")) || matches(Plist::value(entry, "id"), replyKeywords()))
            continue;
        kept << entry;
    }
    QList<NotificationAction> actions;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const plist_t entry = kept[i];
        const auto identifier = Plist::string(Plist::value(entry, "id"));
        if (!identifier || containsAny(*identifier, dismissalWords))
            continue;
        const QString title = Plist::string(Plist::value(entry, "ti")).value_or(QString());
        const auto options = Plist::integer(Plist::value(entry, "op"));
        // Tests one bit, so other options may be set beside it: 0x21 passes, 0x01 does not.
        const bool optionSaysDestructive = options && (*options & 0x20);
        // The second of exactly two kept entries counts as destructive even without a flag or a
        // telling word. For accept, reply, ignore the kept list is accept, ignore, so "ignore" at
        // index 1 is marked. Dismissals and entries without an identifier are dropped only in this
        // loop and still count towards the two.
        const bool destructive = optionSaysDestructive || containsAny(*identifier, destructiveWords)
            || (i == 1 && kept.size() == 2);
        actions << makeAction(*identifier, title, i, destructive);
    }
    return actions;
}

bool NotificationActionParser::hasReplyAction(const NotificationPlist& plist)
{
    for (const plist_t entry : plist.standardActions()) {
        // Any one sign is enough. The "typ" comparison is exact and case-sensitive, and an absent
        // value compares unequal; the keyword test ignores case.
        if (Plist::equalsOne(Plist::value(entry, "beh"))
            || Plist::string(Plist::value(entry, "typ")) == QStringLiteral("textinput")
            || matches(Plist::value(entry, "ide"), replyKeywords()))
            return true;
    }
    for (const plist_t entry : plist.appSpecificActions()) {
        if (matches(Plist::value(entry, "id"), replyKeywords()))
            return true;
    }
    return false;
}
