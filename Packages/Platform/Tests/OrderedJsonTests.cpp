#include "Json/JsonDecoding.h"
#include "Json/OrderedJson.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

namespace {

QJsonValue parsed(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + json + "]", &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    return document.array().at(0);
}

}

TEST(OrderedJson, WritesObjectKeysInInsertionOrder)
{
    const OrderedJson json = OrderedJson::object()
                                 .insert("zeta", 1)
                                 .insert("alpha", OrderedJson::array({true, nullptr, "x"}))
                                 .insert("mid", OrderedJson::object().insert("b", false).insert("a", 2.5));
    EXPECT_EQ(json.toJson(), R"({"zeta":1,"alpha":[true,null,"x"],"mid":{"b":false,"a":2.5}})");
    EXPECT_EQ(OrderedJson::object().toJson(), "{}");
    EXPECT_EQ(OrderedJson::array().toJson(), "[]");
}

TEST(OrderedJson, WritesNumbersAsShortestRoundTripText)
{
    const struct { double value; const char* text; } cases[] = {
        { 0.0, "0.0" },
        { -2.0, "-2.0" },
        { 0.1, "0.1" },
        { 722343533.123456, "722343533.123456" },
        { 1e-7, "1e-07" },
        { std::numeric_limits<double>::infinity(), "null" },
        { std::numeric_limits<double>::quiet_NaN(), "null" },
    };
    for (const auto& c : cases) {
        const QByteArray text = OrderedJson(c.value).toJson();
        EXPECT_EQ(text, c.text) << c.value;
        if (std::isfinite(c.value)) {
            EXPECT_EQ(parsed(text).toDouble(), c.value) << c.value;
        }
    }
    EXPECT_EQ(OrderedJson(qsizetype(-42)).toJson(), "-42");
    EXPECT_EQ(OrderedJson(qint64(9007199254740993)).toJson(), "9007199254740993");
}

TEST(OrderedJson, EscapesStringsSoTheyReadBackUnchanged)
{
    const QString texts[] = {
        QStringLiteral("plain"),
        QStringLiteral("quote \" backslash \\ slash /"),
        QStringLiteral("controls \b\f\n\r\t and \x01\x1f"),
        QString::fromUtf8("ümlaut, 漢字, emoji 😀"),
        QString(QChar(0)) + QStringLiteral("after nul"),
        QString(QChar(0xD800)) + QStringLiteral("lone high, lone low ") + QChar(0xDC00),
    };
    for (const QString& text : texts) {
        const QByteArray json = OrderedJson(text).toJson();
        EXPECT_EQ(parsed(json).toString(), text) << json.constData();
        EXPECT_EQ(parsed(OrderedJson::object().insert(text, 1).toJson()).toObject().keys(), QStringList{text});
    }
    EXPECT_EQ(OrderedJson(QStringLiteral("a\"b\n")).toJson(), R"("a\"b\n")");
    EXPECT_EQ(OrderedJson(QString(QChar(0x1f))).toJson(), R"("\u001f")");
    // Non-ASCII text stays UTF-8 rather than escapes.
    EXPECT_EQ(OrderedJson(QString::fromUtf8("é😀")).toJson(), QByteArray("\"é😀\""));
}

TEST(JsonObjectReader, ReadsRequiredAndOptionalFields)
{
    JsonObjectReader reader(parsed(R"({"s":"text","b":true,"n":1.5,"list":["a","b"],"nullS":null,"u":"file:///tmp/a%20b"})"));
    EXPECT_EQ(reader.string("s"), "text");
    EXPECT_TRUE(reader.boolean("b"));
    EXPECT_EQ(reader.number("n"), 1.5);
    EXPECT_EQ(reader.stringArray("list"), (QStringList{"a", "b"}));
    EXPECT_EQ(reader.optionalString("nullS"), std::nullopt);
    EXPECT_EQ(reader.optionalString("missing"), std::nullopt);
    EXPECT_EQ(reader.optionalBoolean("missing"), std::nullopt);
    EXPECT_EQ(reader.url("u"), QUrl::fromLocalFile("/tmp/a b"));
    EXPECT_FALSE(reader.failed());
}

TEST(JsonObjectReader, KeepsTheFirstFailure)
{
    using Kind = DecodingError::Kind;
    const struct {
        const char* json;
        void (*read)(JsonObjectReader&);
        Kind kind;
    } cases[] = {
        { R"({})", [](JsonObjectReader& r) { r.string("s"); }, Kind::KeyNotFound },
        { R"({"s":null})", [](JsonObjectReader& r) { r.string("s"); }, Kind::ValueNotFound },
        { R"({"s":1})", [](JsonObjectReader& r) { r.string("s"); }, Kind::TypeMismatch },
        { R"({"s":1})", [](JsonObjectReader& r) { r.optionalString("s"); }, Kind::TypeMismatch },
        { R"({"b":"true"})", [](JsonObjectReader& r) { r.boolean("b"); }, Kind::TypeMismatch },
        { R"({"n":"1"})", [](JsonObjectReader& r) { r.number("n"); }, Kind::TypeMismatch },
        { R"({"l":["a",1]})", [](JsonObjectReader& r) { r.stringArray("l"); }, Kind::TypeMismatch },
        { R"({"l":"a"})", [](JsonObjectReader& r) { r.stringArray("l"); }, Kind::TypeMismatch },
        { R"({"u":""})", [](JsonObjectReader& r) { r.url("u"); }, Kind::DataCorrupted },
        { R"({"u":"http://a b"})", [](JsonObjectReader& r) { r.optionalUrl("u"); }, Kind::DataCorrupted },
        { R"({"s":1})", [](JsonObjectReader& r) { r.number("missing"); r.string("s"); }, Kind::KeyNotFound },
        { R"([1])", [](JsonObjectReader&) {}, Kind::TypeMismatch },
    };
    for (const auto& c : cases) {
        JsonObjectReader reader(parsed(c.json));
        c.read(reader);
        ASSERT_TRUE(reader.failed()) << c.json;
        EXPECT_EQ(reader.error().kind, c.kind) << c.json << " " << reader.error().description.toStdString();
    }
}

TEST(JsonDecoding, VariantNeedsExactlyOneCaseKeyHoldingAnObject)
{
    const QStringList cases = {"first", "second"};
    const auto read = [&](const char* json) { return JsonDecoding::variantCase(parsed(json), cases); };

    const auto one = read(R"({"second":{"x":1},"other":true})");
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one->name, "second");
    EXPECT_EQ(one->payload.value("x").toInt(), 1);

    for (const char* json : {R"({})", R"({"other":{}})", R"({"first":{},"second":{}})"}) {
        const auto result = read(json);
        ASSERT_FALSE(result.ok()) << json;
        EXPECT_EQ(result.error().kind, DecodingError::Kind::TypeMismatch);
        EXPECT_EQ(result.error().description, "Invalid number of keys found, expected one.") << json;
    }
    for (const char* json : {R"({"first":null})", R"({"first":true})", R"({"first":[]})", R"("first")"})
        EXPECT_FALSE(read(json).ok()) << json;
}
