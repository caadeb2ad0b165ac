/*
 * Pins down how a conversation message behaves as a value: when it shows only media, how it gets
 * an id, what equality compares and how it travels through JSON. The message helper builds one
 * that is not pending and has no sender name, so tests that vary those two call the constructor
 * directly. Round trips go from toJson through reread to fromJson and end in an equality check, so
 * they rely on equality seeing every field.
 */
#include "JsonTestSupport.h"

#include "NotificationModels/ConversationMessage.h"

#include <QJsonObject>
#include <QSet>

namespace {

// Attachments are positional, in the order image, audio, video; callers pass std::nullopt to reach
// a later one.
ConversationMessage message(const std::optional<QString>& id, const QString& text, std::optional<QUrl> image = {},
                            std::optional<QUrl> audio = {}, std::optional<QUrl> video = {}, bool fromMe = false,
                            Date date = Date{722343533.5})
{
    return ConversationMessage(id, text, fromMe, date, false, std::nullopt, std::move(image), std::move(audio),
                               std::move(video));
}

}

TEST(ConversationMessage, ShowsMediaOnlyWhenAnAttachmentHasNoText)
{
    const QUrl file = QUrl::fromLocalFile("/tmp/a.jpg");
    // The line separator U+2028 counts as blank too, so this text is treated as empty.
    EXPECT_TRUE(message("1", " \n\t\u2028 ", file).showsMediaOnly());
    EXPECT_TRUE(message("1", "", std::nullopt, file).showsMediaOnly());
    EXPECT_TRUE(message("1", "", std::nullopt, std::nullopt, file).showsMediaOnly());
    // Blank text alone is not enough: without an attachment there is no media to show.
    EXPECT_FALSE(message("1", " \n ").showsMediaOnly());
    EXPECT_FALSE(message("1", "look", file).showsMediaOnly());
}

TEST(ConversationMessage, GivenIdIsKeptAndMissingIdIsGenerated)
{
    EXPECT_EQ(message("im-42", "hi").id(), "im-42");

    const ConversationMessage generated = message(std::nullopt, "hi", std::nullopt, std::nullopt, std::nullopt, true,
                                                  Date{722343533.0});
    // An empty id is replaced just like a missing one, and the same contents give the same id both
    // times.
    EXPECT_EQ(generated.id(), message("", "hi", std::nullopt, std::nullopt, std::nullopt, true, Date{722343533.0}).id());
    const QStringList parts = generated.id().split(u'-', Qt::KeepEmptyParts);
    // A lower bound leaves room for hyphens in the middle of the id; only the date, the sender
    // side and the ending are fixed here.
    ASSERT_GE(parts.size(), 4);
    EXPECT_EQ(parts[0], "722343533.0");
    EXPECT_EQ(parts[1], "1");
    EXPECT_TRUE(generated.id().endsWith("-0")) << generated.id().toStdString(); // no attachments

    // Whatever differs in text, sender side, date or attachment paths gives another id.
    const QUrl a = QUrl::fromLocalFile("/tmp/a.jpg");
    const QUrl b = QUrl::fromLocalFile("/tmp/b.jpg");
    // The first entry is the base, and the others change one thing from it. The last two differ
    // only in the path of the image. The set drops duplicates, so equal sizes mean that no two ids
    // collide.
    const QStringList ids = {
        message(std::nullopt, "hi").id(),
        message(std::nullopt, "ho").id(),
        message(std::nullopt, "hi", std::nullopt, std::nullopt, std::nullopt, true).id(),
        message(std::nullopt, "hi", std::nullopt, std::nullopt, std::nullopt, false, Date{1}).id(),
        message(std::nullopt, "hi", a).id(),
        message(std::nullopt, "hi", b).id(),
    };
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
}

TEST(ConversationMessage, EqualityCoversEveryField)
{
    const Date date{5};
    const auto make = [&](bool pending, std::optional<QString> sender) {
        return ConversationMessage("m", "t", false, date, pending, std::move(sender), std::nullopt, std::nullopt, std::nullopt);
    };
    EXPECT_EQ(make(false, "Ann"), make(false, "Ann"));
    // Equal messages must hash alike to work in a QSet or QHash; unequal ones may collide, so no
    // inequality of hashes is checked.
    EXPECT_EQ(qHash(make(false, "Ann")), qHash(make(false, "Ann")));
    EXPECT_NE(make(true, "Ann"), make(false, "Ann"));
    EXPECT_NE(make(false, std::nullopt), make(false, "Ann"));
    // A missing sender name and an empty one are different values.
    EXPECT_NE(make(false, std::nullopt), make(false, ""));
    // The same file as image and as audio differs, so the slot counts as well as the URL.
    EXPECT_NE(message("m", "t", QUrl::fromLocalFile("/a")), message("m", "t", std::nullopt, QUrl::fromLocalFile("/a")));
}

TEST(ConversationMessage, JsonWritesKeysInOrderAndRoundTrips)
{
    const ConversationMessage plain("notif-1", "hi", false, Date{722343533.25}, false, std::nullopt, std::nullopt,
                                    std::nullopt, std::nullopt);
    // Comparing the exact text fixes the key order and shows that absent optional fields are left
    // out, not written as null.
    EXPECT_EQ(plain.toJson().toJson(), R"({"id":"notif-1","text":"hi","isFromMe":false,"date":722343533.25,"isPending":false})");

    // Fills every optional field and adds awkward values: empty text, a date below zero and a path
    // with a space.
    const ConversationMessage full("sent-2", "", true, Date{-0.5}, true, "Ann", QUrl::fromLocalFile("/tmp/i 1.jpg"),
                                   QUrl::fromLocalFile("/tmp/a.m4a"), QUrl::fromLocalFile("/tmp/v.mov"));
    EXPECT_EQ(full.toJson().keys(), (std::vector<QString>{"id", "text", "isFromMe", "date", "isPending", "senderName",
                                                          "imageAttachmentURL", "audioAttachmentURL", "videoAttachmentURL"}));
    for (const auto& original : {plain, full}) {
        const auto read = ConversationMessage::fromJson(reread(original.toJson()));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(*read, original);
    }
}

TEST(ConversationMessage, JsonKeepsAStoredEmptyIdAndRequiresTheFixedFields)
{
    // Reading keeps the empty id that the constructor would replace, and an explicit null sender
    // name reads as none.
    const auto empty = ConversationMessage::fromJson(jsonValue(R"({"id":"","text":"x","isFromMe":true,"date":1,"isPending":false,"senderName":null})"));
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty->id(), "");
    EXPECT_EQ(empty->senderName(), std::nullopt);

    const QJsonObject complete = jsonValue(R"({"id":"a","text":"x","isFromMe":true,"date":1,"isPending":false})").toObject();
    // Drops one key at a time from a complete object, so a failure names the field that was not
    // required.
    for (const QString& key : complete.keys()) {
        QJsonObject without = complete;
        without.remove(key);
        EXPECT_FALSE(ConversationMessage::fromJson(without).ok()) << key.toStdString();
    }
    // A value of the wrong type fails the whole read. That holds for optional fields as well: an
    // empty image URL or a numeric sender name is refused, not taken as absent.
    for (const char* json : {R"({"id":"a","text":"x","isFromMe":"yes","date":1,"isPending":false})",
                             R"({"id":"a","text":"x","isFromMe":true,"date":1,"isPending":false,"imageAttachmentURL":""})",
                             R"({"id":"a","text":"x","isFromMe":true,"date":1,"isPending":false,"senderName":3})"})
        EXPECT_FALSE(ConversationMessage::fromJson(jsonValue(json)).ok()) << json;
}
