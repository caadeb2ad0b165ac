/*
 * Pins down the five ways a notification can be answered: which of them can send, how they compare
 * and how they look in JSON. The JSON form is an object in which one recognised key names the
 * case, and urlScheme alone carries content, its template. Writing and reading are checked against
 * the same literal, so an error made equally in both directions still shows.
 */
#include "JsonTestSupport.h"

#include "NotificationModels/ReplyCapability.h"

#include <QSet>

using Kind = ReplyCapability::Kind;

TEST(ReplyCapability, OnlyTheSendingCasesCanReply)
{
    EXPECT_TRUE(ReplyCapability::axReply().canReply());
    EXPECT_TRUE(ReplyCapability::appleScript().canReply());
    // The case alone decides. Even a null template counts as able to reply, so the answer says
    // nothing about whether the template is usable.
    EXPECT_TRUE(ReplyCapability::urlScheme(QString()).canReply());
    EXPECT_FALSE(ReplyCapability::openApp().canReply());
    EXPECT_FALSE(ReplyCapability::none().canReply());
}

TEST(ReplyCapability, EqualByCaseAndTemplate)
{
    EXPECT_EQ(ReplyCapability::axReply(), ReplyCapability::axReply());
    EXPECT_NE(ReplyCapability::axReply(), ReplyCapability::appleScript());
    EXPECT_EQ(ReplyCapability::urlScheme("app://r?t={text}"), ReplyCapability::urlScheme("app://r?t={text}"));
    EXPECT_NE(ReplyCapability::urlScheme("app://a?{text}"), ReplyCapability::urlScheme("app://b?{text}"));
    // A urlScheme without a template remains its own case and must not collapse into none.
    EXPECT_NE(ReplyCapability::urlScheme(QString()), ReplyCapability::none());

    const QSet<ReplyCapability> set = {
        ReplyCapability::none(), ReplyCapability::none(), ReplyCapability::urlScheme("x"),
        ReplyCapability::urlScheme("x"), ReplyCapability::urlScheme("y"),
    };
    // Five entries hold two duplicates, which leaves none, "x" and "y".
    EXPECT_EQ(set.size(), 3);
}

TEST(ReplyCapability, JsonRoundTripsEveryCase)
{
    // The {text} placeholder is stored and written as it stands. An empty template is kept too and
    // differs from a missing one, which fails to read.
    const struct { ReplyCapability value; const char* json; } cases[] = {
        { ReplyCapability::axReply(), R"({"axReply":{}})" },
        { ReplyCapability::appleScript(), R"({"appleScript":{}})" },
        { ReplyCapability::urlScheme("app://send?to=1&body={text}"), R"({"urlScheme":{"template":"app://send?to=1&body={text}"}})" },
        { ReplyCapability::urlScheme(""), R"({"urlScheme":{"template":""}})" },
        { ReplyCapability::openApp(), R"({"openApp":{}})" },
        { ReplyCapability::none(), R"({"none":{}})" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toJson().toJson(), c.json);
        const auto read = ReplyCapability::fromJson(jsonValue(c.json));
        ASSERT_TRUE(read.ok()) << c.json;
        EXPECT_EQ(*read, c.value) << c.json;
    }
}

TEST(ReplyCapability, ReadingIgnoresOtherKeysAndCaseContent)
{
    // Unrecognised keys don't count towards the one key that is allowed. In the last row "OpenApp"
    // has the wrong letter case and is skipped, so none is the only case found.
    const struct { const char* json; Kind kind; } cases[] = {
        { R"({"openApp":{},"unknown":1})", Kind::openApp },
        { R"({"axReply":{"ignored":true}})", Kind::axReply },
        { R"({"OpenApp":[],"none":{}})", Kind::none },
    };
    for (const auto& c : cases) {
        const auto read = ReplyCapability::fromJson(jsonValue(c.json));
        ASSERT_TRUE(read.ok()) << c.json;
        EXPECT_EQ(read->kind(), c.kind) << c.json;
    }
}

TEST(ReplyCapability, ReadingFailures)
{
    const QString invalidKeys = "Invalid number of keys found, expected one.";
    // The flag separates two kinds of failure. It is true when the number of recognised keys isn't
    // one, as with {} or with two cases at once, and false when the key is fine but its content,
    // or the outer value, has the wrong type.
    const struct { const char* json; bool keyCountError; } cases[] = {
        { R"({})", true },
        { R"({"urlScheme":{"template":"a"},"openApp":{}})", true },
        { R"({"OpenApp":{}})", true },
        { R"({"none":null})", false },
        { R"({"axReply":true})", false },
        { R"({"urlScheme":{}})", false },
        { R"({"urlScheme":{"template":null}})", false },
        { R"({"urlScheme":{"template":1}})", false },
        { R"("axReply")", false },
        { R"(null)", false },
    };
    for (const auto& c : cases) {
        const auto read = ReplyCapability::fromJson(jsonValue(c.json));
        ASSERT_FALSE(read.ok()) << c.json;
        // Comparing the two booleans works both ways: the key count message must appear where
        // expected and must not appear for the other failures.
        EXPECT_EQ(read.error().description == invalidKeys, c.keyCountError) << c.json;
    }
}
