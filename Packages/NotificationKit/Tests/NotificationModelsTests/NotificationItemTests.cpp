/*
 * Follows a notification item from its plain field struct through equality, app tests and JSON in
 * both directions. Two fixtures serve as the ends of the range: one sets just a handful of fields,
 * the other fills in all nineteen. Tests of lenient or failing input write a fixture to JSON,
 * change a single key and read it again, so a result can be traced to that key. Items compare by
 * id alone, so the round trips go through a helper that compares field by field.
 */
#include "JsonTestSupport.h"

#include "NotificationModels/KnownApps.h"
#include "NotificationModels/NotificationItem.h"

#include <QJsonObject>
#include <QSet>

#include <unordered_set>

namespace {

// Fields not set here keep the struct's defaults, which the exact JSON text further down pins
// down: database as source, no reply capability and two empty lists. The id is a parameter so that
// the equality test can change it alone.
NotificationItemFields minimalFields(const QString& id = "com.apple.MobileSMS-7-722343533.5")
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = "com.apple.MobileSMS";
    fields.appName = "Messages";
    fields.title = "Ann";
    fields.timestamp = Date{722343533.5};
    return fields;
}

NotificationItem fullItem()
{
    // The values are picked to be awkward to carry: quotes and a newline in the body, a space in a
    // file path, a timestamp with six decimals. A new field should be set here too, or the round
    // trip would only ever see its default.
    NotificationItemFields f;
    f.id = "com.tinyspeck.slackmacgap-12-722343533.123456";
    f.appBundleID = "com.tinyspeck.slackmacgap";
    f.appName = "Slack";
    f.title = "#general";
    f.subtitle = "Acme";
    f.body = "Ann: \"hi\"\nthere";
    f.timestamp = Date{722343533.123456};
    f.source = NotificationSource::accessibility;
    f.replyCapability = ReplyCapability::urlScheme("app://r?t={text}");
    f.senderImageURL = QUrl::fromLocalFile("/tmp/pictures/ann smith.png");
    f.senderHandle = "+15551234567";
    f.actions = {NotificationAction("a1", "Reply", "REPLY", false, NotificationAction::Route::pressBanner()),
                 NotificationAction("a2", "Open", "OPEN", true,
                                    NotificationAction::Route::openURL(QUrl("https://example.com/x?y=1")))};
    f.audioFilePath = QUrl::fromLocalFile("/tmp/voice.caf");
    f.imageAttachmentURL = QUrl::fromLocalFile("/tmp/image.jpg");
    f.chatIdentifiers = {"123@g.us", "456@s.whatsapp.net"};
    f.subjectAppBundleID = "com.example.foo";
    f.reminderLink = "x-apple-reminderkit://REMCDReminder/ABC";
    // Set to false on purpose, because false has to stay distinguishable from a value that was
    // never given.
    f.requestsSound = false;
    f.appReference = AppMessageReference::slack(SlackMessageRef("T01", SlackMessageRef::Kind::message, "C02", "1.3", "1.2"));
    return NotificationItem(std::move(f));
}

// Every field, since equality looks at the id alone.
void expectSameFields(const NotificationItem& a, const NotificationItem& b)
{
    // These are EXPECT checks, so a single run reports each field that differs instead of stopping
    // at the first.
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.appBundleID(), b.appBundleID());
    EXPECT_EQ(a.appName(), b.appName());
    EXPECT_EQ(a.title(), b.title());
    EXPECT_EQ(a.subtitle(), b.subtitle());
    EXPECT_EQ(a.body(), b.body());
    EXPECT_EQ(a.timestamp(), b.timestamp());
    EXPECT_EQ(a.source(), b.source());
    EXPECT_EQ(a.replyCapability(), b.replyCapability());
    EXPECT_EQ(a.senderImageURL(), b.senderImageURL());
    EXPECT_EQ(a.senderHandle(), b.senderHandle());
    EXPECT_EQ(a.actions(), b.actions());
    EXPECT_EQ(a.audioFilePath(), b.audioFilePath());
    EXPECT_EQ(a.imageAttachmentURL(), b.imageAttachmentURL());
    EXPECT_EQ(a.chatIdentifiers(), b.chatIdentifiers());
    EXPECT_EQ(a.subjectAppBundleID(), b.subjectAppBundleID());
    EXPECT_EQ(a.reminderLink(), b.reminderLink());
    EXPECT_EQ(a.requestsSound(), b.requestsSound());
    EXPECT_EQ(a.appReference(), b.appReference());
}

// Returns the item's JSON with one key replaced, or removed when the value is undefined. The keys
// no longer come in written order, because the text passes through QJsonObject, so the result is
// fit for reading tests but not for comparing text.
QByteArray withKey(const NotificationItem& item, const QString& key, const QJsonValue& value)
{
    QJsonObject object = reread(item.toJson()).toObject();
    // Undefined stands for a missing key, while a null value is inserted as a real JSON null. The
    // reading tests need to tell these two apart.
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}

TEST(NotificationItem, EqualAndHashedByIdAlone)
{
    auto other = minimalFields();
    other.title = "Someone else";
    other.body = "different";
    const NotificationItem a(minimalFields());
    const NotificationItem b(other);
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(QSet<NotificationItem>({a, b}).size(), 1);
    // QSet hashes through qHash and unordered_set through std::hash. Both have to agree with
    // equality by id, or equal items would appear twice in one of the containers.
    EXPECT_EQ((std::unordered_set<NotificationItem>{a, b}.size()), 1u);

    // Ids are compared with letter case, unlike the bundle IDs in the app tests, so the upper-case
    // id makes a second item.
    const NotificationItem upper(minimalFields("COM.APPLE.MOBILESMS-7-722343533.5"));
    EXPECT_NE(a, upper);
    EXPECT_EQ(QSet<NotificationItem>({a, upper}).size(), 2);
}

TEST(NotificationItem, AppTestsIgnoreLetterCase)
{
    // Only letter case is forgiven. "com.apple.reminders.extra" begins with the reminder app's ID
    // but is longer, so it must not count as a reminder.
    const struct { const char* bundleID; bool calendar; bool reminder; } cases[] = {
        { "com.apple.iCal", true, false },
        { "com.apple.ical", true, false },
        { "COM.APPLE.Reminders", false, true },
        { "com.apple.reminders.extra", false, false },
        { "com.apple.MobileSMS", false, false },
    };
    for (const auto& c : cases) {
        auto fields = minimalFields();
        fields.appBundleID = c.bundleID;
        const NotificationItem item(fields);
        EXPECT_EQ(item.isCalendar(), c.calendar) << c.bundleID;
        EXPECT_EQ(item.isReminder(), c.reminder) << c.bundleID;
    }
    const NotificationItem full = fullItem();
    EXPECT_TRUE(full.hasVoiceMessage());
    EXPECT_TRUE(full.hasImageAttachment());
    const NotificationItem minimal(minimalFields());
    EXPECT_FALSE(minimal.hasVoiceMessage());
    EXPECT_FALSE(minimal.hasImageAttachment());
}

TEST(NotificationItem, JsonWritesKeysInFieldOrderAndLeavesOutAbsentFields)
{
    // Absent optional fields leave no key behind, while empty lists are written as [] and a
    // missing reply capability as its none case. The reader depends on this, since it rejects an
    // item without "actions", "chatIdentifiers" or "replyCapability".
    EXPECT_EQ(NotificationItem(minimalFields()).toJson().toJson(),
              R"({"id":"com.apple.MobileSMS-7-722343533.5","appBundleID":"com.apple.MobileSMS","appName":"Messages",)"
              R"("title":"Ann","timestamp":722343533.5,"source":"database","replyCapability":{"none":{}},)"
              R"("actions":[],"chatIdentifiers":[]})");

    const OrderedJson full = fullItem().toJson();
    const std::vector<QString> expectedKeys = {
        "id", "appBundleID", "appName", "title", "subtitle", "body", "timestamp", "source", "replyCapability",
        "senderImageURL", "senderHandle", "actions", "audioFilePath", "imageAttachmentURL", "chatIdentifiers",
        "subjectAppBundleID", "reminderLink", "requestsSound", "appReference",
    };
    // The keys are taken from the ordered value itself, because the QJsonObject made below has
    // lost their order.
    EXPECT_EQ(full.keys(), expectedKeys);
    const QJsonObject object = reread(full).toObject();
    EXPECT_EQ(object.value("senderImageURL").toString(), "file:///tmp/pictures/ann%20smith.png");
    // A writer that skipped false values would turn an explicit "no sound" into an absent setting.
    EXPECT_EQ(object.value("requestsSound"), QJsonValue(false));
    EXPECT_EQ(object.value("timestamp").toDouble(), 722343533.123456);
}

TEST(NotificationItem, JsonRoundTripKeepsEveryField)
{
    for (const NotificationItem& original : {fullItem(), NotificationItem(minimalFields())}) {
        const auto read = NotificationItem::fromJson(reread(original.toJson()));
        ASSERT_TRUE(read.ok()) << read.error().description.toStdString();
        expectSameFields(*read, original);
    }
}

TEST(NotificationItem, JsonReadsNullAsAbsentAndIgnoresUnknownKeys)
{
    const NotificationItem item = fullItem();
    for (const char* key : {"subtitle", "body", "senderImageURL", "senderHandle", "audioFilePath",
                            "imageAttachmentURL", "subjectAppBundleID", "reminderLink", "requestsSound", "appReference"}) {
        // A null value and a missing key must give the same item, so each optional key is tried
        // both ways.
        for (const QJsonValue& value : {QJsonValue(QJsonValue::Null), QJsonValue(QJsonValue::Undefined)}) {
            const auto read = NotificationItem::fromJson(jsonValue(withKey(item, key, value)));
            ASSERT_TRUE(read.ok()) << key;
            // The item is written out again to show that a null that came in isn't passed on. The
            // count shows that nothing else went with it: 19 keys in the full item, 18 after one
            // is dropped.
            const QJsonObject written = reread(read->toJson()).toObject();
            EXPECT_FALSE(written.contains(key)) << key;
            EXPECT_EQ(written.size(), reread(item.toJson()).toObject().size() - 1) << key;
        }
    }
    // Empty braces make a default QJsonValue, which is null and not undefined, so the key stays in
    // the text and holds null.
    EXPECT_FALSE(NotificationItem::fromJson(jsonValue(withKey(item, "requestsSound", {}))).value().requestsSound());

    // An unknown key must neither fail the read nor disturb the known fields.
    const auto extra = NotificationItem::fromJson(jsonValue(withKey(item, "futureField", QJsonValue(3))));
    ASSERT_TRUE(extra.ok());
    expectSameFields(*extra, item);
}

TEST(NotificationItem, JsonTimestampKeepsItsFraction)
{
    // The values include zero, a negative time before the reference date, and fractions such as
    // 0.1 that have no exact binary form. The comparison allows no tolerance, so the writer has to
    // put out enough digits to restore the identical double.
    for (const double seconds : {0.0, 0.1, -12.75, 722343533.123456, 1e-6}) {
        auto fields = minimalFields();
        fields.timestamp = Date{seconds};
        const auto read = NotificationItem::fromJson(reread(NotificationItem(fields).toJson()));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read->timestamp().secondsSinceReferenceDate, seconds);
    }
    // A whole number without a fraction is accepted as well. Zero seconds is midnight UTC on 1
    // January 2001, which fixes the reference date that timestamps count from.
    const auto zero = NotificationItem::fromJson(jsonValue(withKey(NotificationItem(minimalFields()), "timestamp", 0)));
    ASSERT_TRUE(zero.ok());
    EXPECT_EQ(zero->timestamp().toQDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()));
}

TEST(NotificationItem, JsonReadingFailsAsAWhole)
{
    const NotificationItem item = fullItem();
    const QJsonValue missing(QJsonValue::Undefined);
    const QJsonValue null(QJsonValue::Null);
    // One bad value anywhere rejects the whole item; no field is dropped or defaulted to save the
    // rest. Optional fields accept null but not a wrong type, as with the number 3 for "subtitle".
    // Nested values count too: an action holding nothing but an id, or a Slack reference holding
    // nothing but a team, fails the item around it.
    const struct { const char* key; QJsonValue value; } cases[] = {
        { "id", missing }, { "id", null }, { "id", 5 },
        { "appBundleID", missing }, { "appName", null }, { "title", missing },
        { "timestamp", missing }, { "timestamp", "722343533" },
        { "source", missing }, { "source", "Database" }, { "source", "banner" },
        { "replyCapability", missing }, { "replyCapability", null },
        { "replyCapability", QJsonObject{{"axReply", QJsonObject()}, {"none", QJsonObject()}} },
        { "actions", missing }, { "actions", null }, { "actions", QJsonObject() },
        { "actions", QJsonArray{QJsonObject{{"id", "a"}}} },
        { "chatIdentifiers", missing }, { "chatIdentifiers", QJsonArray{1} },
        { "subtitle", 3 }, { "requestsSound", "yes" },
        { "senderImageURL", "" }, { "audioFilePath", "http://exa mple.com" },
        { "appReference", QJsonObject() },
        { "appReference", QJsonObject{{"slack", QJsonObject{{"_0", QJsonObject{{"teamID", "T"}}}}}} },
    };
    for (const auto& c : cases) {
        const QByteArray json = withKey(item, c.key, c.value);
        EXPECT_FALSE(NotificationItem::fromJson(jsonValue(json)).ok()) << json.constData();
    }
    // Valid JSON that isn't an object fails as well.
    EXPECT_FALSE(NotificationItem::fromJson(jsonValue("[]")).ok());

    // An empty list is a proper value, in contrast to the missing and null "actions" rejected
    // above.
    const auto emptyActions = NotificationItem::fromJson(jsonValue(withKey(item, "actions", QJsonArray())));
    ASSERT_TRUE(emptyActions.ok());
    EXPECT_TRUE(emptyActions->actions().isEmpty());
}

TEST(NotificationSource, TextValuesAreExact)
{
    EXPECT_EQ(notificationSourceText(NotificationSource::database), "database");
    EXPECT_EQ(notificationSourceText(NotificationSource::accessibility), "accessibility");
    EXPECT_EQ(notificationSourceFromText("database"), NotificationSource::database);
    EXPECT_EQ(notificationSourceFromText("accessibility"), NotificationSource::accessibility);
    // Text is neither trimmed nor case-folded. Unknown text gives no value instead of falling back
    // to a default source, which is what lets the item reader refuse it.
    for (const char* text : {"", "Database", "ACCESSIBILITY", "database "})
        EXPECT_EQ(notificationSourceFromText(text), std::nullopt) << text;
}
