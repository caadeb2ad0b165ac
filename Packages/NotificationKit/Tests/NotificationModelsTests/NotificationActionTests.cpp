/*
 * Checks how a notification button is classified, compared, hashed and carried through JSON. The
 * small factory fixes the id, so the classification tests vary only the title and identifier. The
 * JSON tests take two paths: comparing exact text pins down key order and spelling, while writing,
 * parsing again and comparing with the original shows that no value is lost. The second path is
 * only as strong as equality itself, which the equality and hash test checks argument by argument.
 */
#include "JsonTestSupport.h"

#include "NotificationModels/NotificationAction.h"

#include <QSet>

using Route = NotificationAction::Route;

namespace {

// The trailing defaults suit tests where only the wording of a button matters. Since the id is
// constant, two actions built from the same arguments compare equal.
NotificationAction action(const QString& title, const QString& identifier, bool destructive = false,
                          Route route = Route::pressBanner())
{
    return NotificationAction("id-1", title, identifier, destructive, route);
}

}

TEST(NotificationAction, LegacyButtonIsUntitledExactAction)
{
    // Title and identifier must both fit. The failing rows break one condition at a time: a
    // lower-case identifier, a title holding one space instead of nothing, and a trailing digit.
    EXPECT_TRUE(action("", "ACTION").isLegacyActionButton());
    EXPECT_FALSE(action("", "action").isLegacyActionButton());
    EXPECT_FALSE(action(" ", "ACTION").isLegacyActionButton());
    EXPECT_FALSE(action("", "ACTION2").isLegacyActionButton());
}

TEST(NotificationAction, RecognisesMarkAsReadButtons)
{
    // The first two rows match through the identifier, with underscores or hyphens as word
    // separators, and most others through the title, whatever its letter case. The words must
    // stand next to each other: "Mark all as read" contains them all, but is refused because "all"
    // splits the phrase.
    const struct { const char* identifier; const char* title; bool expected; } cases[] = {
        { "MARK_AS_READ", "Whatever", true },
        { "com.app.mark-as-read", "", true },
        { "x", "Mark-read", true },
        { "x", "Mark as read", true },
        { "x", "MARCAR COMO LEÍDO", true },
        { "x", "Marcar como leido", true },
        { "x", "Als gelesen markieren", true },
        { "x", "Gelesen markieren", true },
        { "x", "Marquer comme lu", true },
        { "x", "Segna come letto", true },
        { "x", "Markeer als gelezen", true },
        { "mark", "as read", true },           // the phrase spans the joining space
        { "x", "Mark as unread", false },
        { "x", "Mark all as read", false },
        { "x", "Reply", false },
        { "", "", false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotificationAction::looksLikeMarkAsRead(QString::fromUtf8(c.identifier), QString::fromUtf8(c.title)),
                  c.expected)
            << c.identifier << " / " << c.title;
        // The factory takes the title first, the static function the identifier first. With the
        // order mixed up, the row "mark" / "as read" would be searched as "as read mark" and no
        // longer match.
        EXPECT_EQ(action(QString::fromUtf8(c.title), QString::fromUtf8(c.identifier)).isMarkAsRead(), c.expected);
    }
}

TEST(NotificationAction, MarkAsReadMatchesDecomposedAccents)
{
    // U+0301 is a combining acute accent that joins the plain i before it. The string is one code
    // unit longer than the spelling with a single accented letter, yet has to match the same
    // phrase.
    const QString decomposed = QStringLiteral("Marcar como lei") + QChar(0x0301) + QStringLiteral("do");
    EXPECT_TRUE(NotificationAction::looksLikeMarkAsRead("x", decomposed));
}

TEST(NotificationAction, EqualityAndHashCoverEveryField)
{
    const NotificationAction base("a", "Open", "OPEN", false, Route::openURL(QUrl("https://example.com/a")));
    // Each variant differs from the base in one constructor argument. The route is varied twice,
    // once in its URL and once in its case, which gives six variants for five arguments.
    const NotificationAction variants[] = {
        NotificationAction("b", "Open", "OPEN", false, Route::openURL(QUrl("https://example.com/a"))),
        NotificationAction("a", "Open!", "OPEN", false, Route::openURL(QUrl("https://example.com/a"))),
        NotificationAction("a", "Open", "OPEN2", false, Route::openURL(QUrl("https://example.com/a"))),
        NotificationAction("a", "Open", "OPEN", true, Route::openURL(QUrl("https://example.com/a"))),
        NotificationAction("a", "Open", "OPEN", false, Route::openURL(QUrl("https://example.com/b"))),
        NotificationAction("a", "Open", "OPEN", false, Route::pressBanner()),
    };
    // The base goes in twice and must collapse to one entry, which needs equal hashes for equal
    // values. With six distinct variants the final size is 1 + 6 = 7. Colliding hashes would not
    // lower that count, because the set falls back on equality.
    QSet<NotificationAction> set = {base, base};
    for (const auto& other : variants) {
        EXPECT_NE(base, other) << other.id().toStdString();
        set.insert(other);
    }
    EXPECT_EQ(set.size(), 1 + int(std::size(variants)));
    EXPECT_EQ(base, NotificationAction("a", "Open", "OPEN", false, Route::openURL(QUrl("https://example.com/a"))));
}

TEST(NotificationAction, JsonWritesFieldsInOrderAndReadsBack)
{
    const NotificationAction pressed("reply", "Reply", "REPLY", false, Route::pressBanner());
    // The text is compared before it is parsed, because QJsonObject doesn't keep insertion order
    // and would hide a misplaced key.
    EXPECT_EQ(pressed.toJson().toJson(),
              R"({"id":"reply","title":"Reply","identifier":"REPLY","isDestructive":false,"route":{"pressBanner":{}}})");

    // An empty title is still written as "" and not left out, since reading requires the key to
    // hold a string. The URL has no slashes after its scheme and must come out unchanged.
    const NotificationAction link("open", "", "OPEN", true,
                                  Route::openURL(QUrl("x-apple.systempreferences:com.apple.preference.security?Privacy")));
    EXPECT_EQ(link.toJson().toJson(),
              R"({"id":"open","title":"","identifier":"OPEN","isDestructive":true,)"
              R"("route":{"openURL":{"_0":"x-apple.systempreferences:com.apple.preference.security?Privacy"}}})");

    // The space and the # belong to the file name. If the # were written unescaped, reading would
    // take "c.txt" for a URL fragment and the path would be cut short.
    const NotificationAction fileLink("f", "File", "F", false, Route::openURL(QUrl::fromLocalFile("/tmp/a b#c.txt")));
    for (const auto& original : {pressed, link, fileLink}) {
        const auto read = NotificationAction::fromJson(reread(original.toJson()));
        ASSERT_TRUE(read.ok()) << original.toJson().toJson().constData();
        EXPECT_EQ(*read, original);
    }
}

TEST(NotificationAction, MissingOrNullRouteMeansPressBanner)
{
    // A route may be absent or null, and both mean the same. This leniency stops at the route
    // itself: a null inside it, as in {"pressBanner":null}, is a failure.
    for (const char* json : {R"({"id":"a","title":"T","identifier":"I","isDestructive":false})",
                             R"({"id":"a","title":"T","identifier":"I","isDestructive":false,"route":null})"}) {
        const auto read = NotificationAction::fromJson(jsonValue(json));
        ASSERT_TRUE(read.ok()) << json;
        EXPECT_EQ(read->route(), Route::pressBanner());
    }
}

TEST(NotificationAction, ReadingFailures)
{
    // A null description means that only the failure counts, not its wording. The key count
    // message is expected for zero and for two route keys alike. The destructive flag has no
    // default, so a missing key, null and the number 0 are all refused.
    const struct { const char* json; const char* description; } cases[] = {
        { R"({"id":"a","title":"T","identifier":"I"})", nullptr },
        { R"({"id":"a","title":"T","identifier":"I","isDestructive":null})", nullptr },
        { R"({"id":"a","title":"T","identifier":"I","isDestructive":0})", nullptr },
        { R"({"title":"T","identifier":"I","isDestructive":false})", nullptr },
        { R"({"id":"a","title":null,"identifier":"I","isDestructive":false})", nullptr },
        { R"({"id":"a","title":"T","identifier":7,"isDestructive":false})", nullptr },
        { R"({"id":"a","title":"T","identifier":"I","isDestructive":false,"route":{}})",
          "Invalid number of keys found, expected one." },
        { R"({"id":"a","title":"T","identifier":"I","isDestructive":false,"route":{"pressBanner":{},"openURL":{"_0":"a:b"}}})",
          "Invalid number of keys found, expected one." },
        { R"({"id":"a","title":"T","identifier":"I","isDestructive":false,"route":{"openURL":{}}})", nullptr },
        { R"({"id":"a","title":"T","identifier":"I","isDestructive":false,"route":{"openURL":{"_0":""}}})", nullptr },
        { R"({"id":"a","title":"T","identifier":"I","isDestructive":false,"route":{"openURL":{"_0":"http://a b"}}})", nullptr },
        { R"({"id":"a","title":"T","identifier":"I","isDestructive":false,"route":{"pressBanner":null}})", nullptr },
        { R"({"id":"a","title":"T","identifier":"I","isDestructive":false,"route":"pressBanner"})", nullptr },
    };
    for (const auto& c : cases) {
        const auto read = NotificationAction::fromJson(jsonValue(c.json));
        ASSERT_FALSE(read.ok()) << c.json;
        if (c.description) {
            EXPECT_EQ(read.error().description, c.description) << c.json;
        }
    }
}
