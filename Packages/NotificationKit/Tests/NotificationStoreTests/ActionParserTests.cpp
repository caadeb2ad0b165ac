/*
 * Checks how the buttons stored in a notification record become actions: which entries are
 * dropped, which id and destructive mark the others get, and whether a reply is possible. Each
 * test puts entries into one or both of the record's two lists, encodes and decodes the record,
 * and hands the decoded lists to NotificationActionParser. The lists use different keys and count
 * positions differently, which is why each has its own builder. Results are mostly compared as
 * short strings made of id, position and destructive mark.
 */
#include "StoreTestSupport.h"

#include "NotificationStore/Parsing/NotificationActionParser.h"

using Map = QVariantMap;
using List = QVariantList;

namespace {

// Decodes `actions` as a record's "atea" list (or "scat"/"acts" list) and keeps the tree alive.
struct Actions {
    // The entries take the full way through encoding and decoding, so the parser sees values as a
    // property list returns them. They must be encodable, because the decoded result is
    // dereferenced at once.
    explicit Actions(const List& standard, const List& appSpecific = {})
        : plist(*NotificationPlist::decode(recordData(Map {
            { QStringLiteral("atea"), standard },
            { QStringLiteral("scat"), Map { { QStringLiteral("acts"), appSpecific } } } })))
    {
    }
    QList<NotificationAction> standard() const { return NotificationActionParser::standardActions(plist.standardActions()); }
    QList<NotificationAction> appSpecific() const { return NotificationActionParser::appSpecificActions(plist.appSpecificActions()); }
    NotificationPlist plist;
};

// The two fixed keys are inserted after extra is copied, so they replace the same keys in it. The
// title key is present even when the title is empty.
Map standard(const char* identifier, const char* title = "", const Map& extra = {})
{
    Map entry = extra;
    entry.insert(QStringLiteral("ide"), QString::fromUtf8(identifier));
    entry.insert(QStringLiteral("tit"), QString::fromUtf8(title));
    return entry;
}

Map appSpecific(const char* identifier, const char* title = "", const Map& extra = {})
{
    Map entry = extra;
    // A null identifier leaves the key out, which is not the same as an empty id. The tests use it
    // for an entry that takes up a position but gives no action.
    if (identifier)
        entry.insert(QStringLiteral("id"), QString::fromUtf8(identifier));
    entry.insert(QStringLiteral("ti"), QString::fromUtf8(title));
    return entry;
}

// A destructive action gets a "!" after its id, so "later-1!" checks identifier, position and mark
// in one string.
QStringList ids(const QList<NotificationAction>& actions)
{
    QStringList result;
    for (const NotificationAction& action : actions)
        result << action.id() + (action.isDestructive() ? QStringLiteral("!") : QString());
    return result;
}

}

TEST(NotificationActionParser, StandardListDropsReplyAndCloseButtonsAndKeepsPositions)
{
    // Positions are those of the stored list: archive is second and keeps the 1, although the
    // reply entry before it is dropped. The entry without an identifier gives no action.
    const Actions actions(List {
        standard("com.apple.reply", "Reply", { { QStringLiteral("beh"), 1 } }),
        standard("archive", "Archive"),
        standard("com.apple.UNNotificationDismissActionIdentifier.close", "Close"),
        standard("RESPOND-quick"),
        Map { { QStringLiteral("tit"), QStringLiteral("no identifier") } },
    });
    EXPECT_EQ(ids(actions.standard()), QStringList { QStringLiteral("archive-1") });
    EXPECT_EQ(actions.standard().first().title(), QStringLiteral("Archive"));
    EXPECT_EQ(actions.standard().first().route(), NotificationAction::Route::pressBanner());
    // The reply button is missing from the action list but still has to be reported here, as this
    // call reads the record and not the filtered list.
    EXPECT_TRUE(NotificationActionParser::hasReplyAction(actions.plist));
}

TEST(NotificationActionParser, StandardDestructiveRules)
{
    // The number 1 and a true boolean count as a flag, while the number 2 and the text "yes" do
    // not. The delete entry has no flag and is destructive by its wording alone, and marking as
    // read stays harmless although its flag is set.
    const Actions actions(List {
        standard("delete-thing", "Delete"),
        standard("flagged", "Flagged", { { QStringLiteral("des"), 1 } }),
        standard("flag-bool", "Bool", { { QStringLiteral("dst"), true } }),
        standard("flag-text", "Text", { { QStringLiteral("dst"), QStringLiteral("yes") } }),
        standard("com.apple.messages.mark-as-read", "Mark as Read", { { QStringLiteral("dst"), true } }),
        standard("keep", "Keep", { { QStringLiteral("des"), 2 } }),
    });
    EXPECT_EQ(ids(actions.standard()), (QStringList { "delete-thing-0!", "flagged-1!", "flag-bool-2!", "flag-text-3",
                                                      "com.apple.messages.mark-as-read-4", "keep-5" }));
    EXPECT_FALSE(NotificationActionParser::hasReplyAction(actions.plist));
}

TEST(NotificationActionParser, AppSpecificListCountsKeptEntriesForPositionAndTheSecondOfTwo)
{
    struct Case {
        const char* name;
        List entries;
        QStringList expected;
    };
    // Text input and reply entries are left out before counting, so accept behind them is still 0.
    // An entry without id does count: accept, blank, later makes three, so later gets 2 and is not
    // the second of two. Of the option values, 0x24 contains 0x20 and 0x04 does not. The
    // mark-as-read row is both second of two and flagged, and still not destructive.
    const QList<Case> cases {
        { "second of two is destructive", { appSpecific("accept", "Accept"), appSpecific("later", "Later") }, { "accept-0", "later-1!" } },
        { "three kept entries", { appSpecific("accept"), appSpecific("later"), appSpecific("other") }, { "accept-0", "later-1", "other-2" } },
        { "an entry without id still counts", { appSpecific("accept"), appSpecific(nullptr), appSpecific("later") }, { "accept-0", "later-2" } },
        { "text input and reply entries are not kept",
          { appSpecific("input", "", { { QStringLiteral("st"), 1 } }), appSpecific("Quick-REPLY"), appSpecific("accept"), appSpecific("later") },
          { "accept-0", "later-1!" } },
        { "option bit 0x20", { appSpecific("a", "", { { QStringLiteral("op"), 0x24 } }), appSpecific("b"), appSpecific("c", "", { { QStringLiteral("op"), 0x04 } }) },
          { "a-0!", "b-1", "c-2" } },
        { "words", { appSpecific("a"), appSpecific("b"), appSpecific("Decline-call") }, { "a-0", "b-1", "Decline-call-2!" } },
        { "mark as read is never destructive", { appSpecific("x"), appSpecific("markRead", "Mark as Read", { { QStringLiteral("op"), 0x20 } }) },
          { "x-0", "markRead-1" } },
        { "close is dropped after counting", { appSpecific("open"), appSpecific("close") }, { "open-0" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary Actions lives until the end of the full expression, so the decoded tree is
        // still there while the result is turned into strings.
        EXPECT_EQ(ids(Actions(List {}, c.entries).appSpecific()), c.expected);
    }
}

TEST(NotificationActionParser, ReplyIsFoundInEitherList)
{
    // In the standard list the type has to be "textinput" in exactly this case. In the
    // app-specific list a reply is recognised by its identifier in any case, and "st" set to 1 is
    // not enough, although such an entry is also kept out of the actions.
    EXPECT_TRUE(NotificationActionParser::hasReplyAction(Actions(List { standard("x", "", { { QStringLiteral("typ"), QStringLiteral("textinput") } }) }).plist));
    EXPECT_TRUE(NotificationActionParser::hasReplyAction(Actions(List {}, List { appSpecific("INLINE_REPLY") }).plist));
    EXPECT_FALSE(NotificationActionParser::hasReplyAction(Actions(List {}, List { appSpecific("x", "", { { QStringLiteral("st"), 1 } }) }).plist));
    EXPECT_FALSE(NotificationActionParser::hasReplyAction(Actions(List { standard("x", "", { { QStringLiteral("typ"), QStringLiteral("TextInput") } }) }).plist));
}
