/*
 * Holds a fixed table of emoji with their Slack names and search words, and answers lookups by
 * name, cleans up lists of chosen names and searches by text. Name lookups go through a hash from
 * name to table position, and the list functions are built on that lookup, while the text search
 * walks the table itself. The table, index and defaults are function-local statics, built on first
 * use and unchanged afterwards, so no setup call is needed. Initialisation runs one way, from
 * defaults to index to table; the table must not call back into the lookups.
 */
#include "Connectors/Slack/SlackReactionCatalog.h"

#include <QHash>
#include <QSet>

namespace SlackReactionCatalog {

namespace {

// The keywords stay one space-separated string, because the search looks for text anywhere inside
// it rather than comparing word by word.
Entry row(const char* emoji, const char* slackName, const char* keywords)
{
    return Entry{SlackReaction{QString::fromUtf8(emoji), QString::fromUtf8(slackName)}, QString::fromUtf8(keywords)};
}

// First entry wins when a name repeats, so the index agrees with `matching`'s skip rule.
const QHash<QString, qsizetype>& indexBySlackName()
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> result;
        // Matches the 71 rows of the table. It is only a size hint: extra rows make the hash grow
        // but stay correct.
        result.reserve(71);
        const QList<Entry>& all = entries();
        for (qsizetype i = 0; i < all.size(); ++i) {
            // The check is what makes the first row win, as QHash::insert would overwrite the
            // position with that of the later row.
            if (!result.contains(all[i].reaction.slackName))
                result.insert(all[i].reaction.slackName, i);
        }
        return result;
    }();
    return index;
}

}

const QList<Entry>& entries()
{
    static const QList<Entry> table = {
        row("\u2705", "white_check_mark", "check mark done yes correct"),
        row("\U0001F44D", "+1", "thumbs up like yes ok good agree"),
        row("\U0001F44E", "-1", "thumbs down dislike no bad"),
        row("\U0001F440", "eyes", "eyes look see watch peek"),
        row("\u2764\uFE0F", "heart", "heart love red like"),
        row("\U0001F9E1", "orange_heart", "orange heart love"),
        row("\U0001F49B", "yellow_heart", "yellow heart love friendship"),
        row("\U0001F49A", "green_heart", "green heart love nature"),
        row("\U0001F499", "blue_heart", "blue heart love trust"),
        row("\U0001F49C", "purple_heart", "purple heart love kind"),
        row("\U0001F5A4", "black_heart", "black heart dark love"),
        row("\U0001F90D", "white_heart", "white heart pure love"),
        row("\U0001F494", "broken_heart", "broken heart sad heartbreak"),
        row("\U0001F525", "fire", "fire hot lit flame"),
        row("\u2728", "sparkles", "sparkles shiny magic new"),
        row("\u2B50", "star", "star favorite favourite great"),
        row("\U0001F31F", "star2", "glowing star shine"),
        row("\U0001F4AF", "100", "hundred perfect score 100"),
        row("\u274C", "x", "cross mark no wrong delete"),
        row("\u203C\uFE0F", "bangbang", "exclamation important alert"),
        row("\u2757", "exclamation", "exclamation important warning attention"),
        row("\u2753", "question", "question ask unsure what"),
        row("\U0001F44B", "wave", "wave hello hi bye"),
        row("\U0001F91D", "handshake", "handshake deal agreement partner"),
        row("\U0001F64F", "pray", "pray thanks please hope"),
        row("\U0001F44F", "clap", "clap applause bravo congrats"),
        row("\U0001F64C", "raised_hands", "raise hands celebrate praise hooray"),
        row("\U0001F44C", "ok_hand", "ok hand okay perfect fine"),
        row("\U0001F4AA", "muscle", "muscle strong flex power"),
        row("\U0001F602", "joy", "joy laugh tears funny"),
        row("\U0001F923", "rolling_on_the_floor_laughing", "rofl laugh rolling floor"),
        row("\U0001F604", "smile", "smile happy grin glad"),
        row("\U0001F60A", "blush", "blush smile happy shy"),
        row("\U0001F60D", "heart_eyes", "heart eyes love crush adore"),
        row("\U0001F929", "star-struck", "star struck amazed wow excited"),
        row("\U0001F60E", "sunglasses", "cool sunglasses confident"),
        row("\U0001F914", "thinking_face", "thinking face hmm ponder wonder"),
        row("\U0001F605", "sweat_smile", "sweat smile nervous relief phew"),
        row("\U0001F622", "cry", "cry sad tear upset"),
        row("\U0001F62D", "sob", "sob crying sad tears"),
        row("\U0001F62E", "open_mouth", "open mouth surprised wow"),
        row("\U0001F631", "scream", "scream shocked fear horror"),
        row("\U0001F624", "triumph", "triumph frustrated huff proud"),
        row("\U0001F621", "rage", "rage angry mad furious"),
        row("\U0001F973", "partying_face", "party hat celebrate birthday"),
        row("\U0001F97A", "pleading_face", "pleading face puppy eyes please"),
        row("\U0001FAE1", "saluting_face", "salute respect yes sir"),
        row("\U0001F389", "tada", "party celebrate tada confetti"),
        row("\U0001F38A", "confetti_ball", "confetti ball celebrate party"),
        row("\U0001F3C6", "trophy", "trophy win winner award"),
        row("\U0001F4A1", "bulb", "bulb idea light insight"),
        row("\u26A0\uFE0F", "warning", "warning caution careful danger"),
        row("\U0001F680", "rocket", "rocket launch ship fast"),
        row("\U0001F9E0", "brain", "brain smart think clever"),
        row("\U0001F480", "skull", "skull dead dying lol"),
        row("\U0001F47B", "ghost", "ghost boo spooky"),
        row("\U0001F4A9", "hankey", "poop poo funny crap"),
        row("\U0001F648", "see_no_evil", "see no evil monkey oops"),
        row("\U0001F649", "hear_no_evil", "hear no evil monkey deaf"),
        row("\U0001F64A", "speak_no_evil", "speak no evil monkey secret"),
        row("\U0001F937", "shrug", "shrug dunno whatever unsure"),
        row("\U0001F926", "face_palm", "face palm facepalm doh"),
        row("\u2615", "coffee", "coffee cafe break morning"),
        row("\U0001F355", "pizza", "pizza food lunch slice"),
        row("\U0001F37A", "beer", "beer drink cheers pub"),
        row("\U0001F308", "rainbow", "rainbow colors pride"),
        row("\u2600\uFE0F", "sunny", "sun sunny weather bright"),
        row("\u26A1", "zap", "lightning bolt fast electric zap"),
        row("\U0001F514", "bell", "bell notification ring alert"),
        row("\U0001F4CC", "pushpin", "pushpin pin important note"),
        row("\U0001F4AC", "speech_balloon", "speech balloon comment chat talk"),
    };
    return table;
}

const QStringList& defaultSlackNames()
{
    // The order here is the order of the default reactions. Each name must also exist in the
    // table, since an unknown one would be dropped silently.
    static const QStringList names = {QStringLiteral("white_check_mark"), QStringLiteral("+1"), QStringLiteral("eyes")};
    return names;
}

const QList<SlackReaction>& defaultReactions()
{
    // Goes through the same filter as any other list, so the limit on quick reactions applies to
    // the defaults as well.
    static const QList<SlackReaction> defaults = reactions(defaultSlackNames());
    return defaults;
}

// Keeps the order of the input, dropping repeats and names not in the table: "eyes", "nope",
// "eyes", "fire" gives eyes and fire. An empty or wholly unknown list gives an empty result, not
// the defaults.
QList<SlackReaction> reactions(const QStringList& slackNames)
{
    QList<SlackReaction> result;
    QSet<QString> seen;
    for (const QString& name : slackNames) {
        if (seen.contains(name))
            continue;
        // Recorded before the lookup, so a repeated unknown name is not looked up again either.
        seen.insert(name);
        if (const auto known = reaction(name)) {
            result.append(*known);
            // Only reactions actually added count towards the limit, so unknown names and repeats
            // do not use up places.
            if (result.size() == maxQuickReactions)
                break;
        }
    }
    return result;
}

// Applies the rules of reactions() and keeps just the names, so cleaning a list that is already
// clean returns it unchanged.
QStringList sanitizedSlackNames(const QStringList& slackNames)
{
    QStringList names;
    for (const SlackReaction& known : reactions(slackNames))
        names.append(known.slackName);
    return names;
}

std::optional<SlackReaction> reaction(const QString& slackName)
{
    if (const auto found = entry(slackName))
        return found->reaction;
    return std::nullopt;
}

// The match is exact and case-sensitive: "eyes" is found, "Eyes" is not. The caller gets its own
// copy of the row.
std::optional<Entry> entry(const QString& slackName)
{
    const auto& index = indexBySlackName();
    const auto it = index.constFind(slackName);
    if (it == index.constEnd())
        return std::nullopt;
    // The stored position stays in range because the index was built from this same table and
    // neither changes later.
    return entries().at(*it);
}

// Finds rows where the trimmed text occurs in the keywords, the emoji or the Slack name. It is a
// substring search: " Hot " becomes "hot" and finds fire, and "ok" also finds broken_heart,
// through the letters inside "broken". Several words must appear in the stored order, so "check
// mark" matches the first row but "mark check" does not.
QList<Entry> matching(const QString& text, int limit)
{
    QList<Entry> result;
    const QString needle = text.trimmed().toLower();
    // Every string contains the empty string, so without this return blank input would list the
    // table from the top.
    if (needle.isEmpty())
        return result;
    QSet<QString> seen;
    for (const Entry& candidate : entries()) {
        // Tested before a row is added, so a limit of zero or less gives an empty list.
        if (int(result.size()) >= limit)
            break;
        if (seen.contains(candidate.reaction.slackName))
            continue;
        // A name is marked even when its row does not match. A later row with the same name is
        // then never offered on the strength of its own keywords, while entry() would return the
        // first.
        seen.insert(candidate.reaction.slackName);
        // The emoji test lets a user paste the symbol itself; it needs no case handling.
        const bool matches = candidate.keywords.contains(needle, Qt::CaseInsensitive)
            || candidate.reaction.emoji.contains(needle)
            || candidate.reaction.slackName.contains(needle, Qt::CaseInsensitive);
        if (matches)
            result.append(candidate);
    }
    return result;
}

}
