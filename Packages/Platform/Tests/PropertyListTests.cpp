/*
 * Checks that property lists in binary, XML and strings-text form are read into Qt values, written
 * back, and refused when damaged or hostile. Inputs come from trees encoded by libplist, from
 * binary lists assembled byte by byte, and from literal text. They go through PropertyList or
 * PlistTree, and the tests then compare the values or only ask whether there was a result. Trees
 * change hands on the way: encode frees the one it is given, so a tree needed for a second
 * encoding has to be copied first.
 */
#include "Clock/Date.h"
#include "PropertyList/PlistTree.h"
#include "PropertyList/PropertyList.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringEncoder>
#include <QUrl>

#include <plist/plist.h>

namespace {

// Fixtures are encoded by libplist itself, so the reader is checked against the library's
// own writer rather than against ours.
enum class Format { binary, xml };

QByteArray encode(plist_t root, Format format)
{
    char* bytes = nullptr;
    uint32_t length = 0;
    if (format == Format::binary)
        plist_to_bin(root, &bytes, &length);
    else
        plist_to_xml(root, &bytes, &length);
    // The constructor copies, so the buffer libplist allocated can be freed right after. If
    // encoding left the pointer null and the length 0, this is an empty array and free does
    // nothing.
    QByteArray result(bytes, qsizetype(length));
    free(bytes);
    plist_free(root);
    return result;
}

// The reading test looks up each entry by key and exact value, so a change here needs the same
// change there. The caller owns the returned tree.
plist_t everyKindOfValue()
{
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "text", plist_new_string("Grüße 👋"));
    plist_dict_set_item(root, "yes", plist_new_bool(1));
    plist_dict_set_item(root, "no", plist_new_bool(0));
    plist_dict_set_item(root, "count", plist_new_uint(42));
    // The call takes an unsigned number, so -7 goes in as 2^64 - 7. The reading test expects it
    // back as a signed -7.
    plist_dict_set_item(root, "negative", plist_new_uint(uint64_t(-7)));
    plist_dict_set_item(root, "ratio", plist_new_real(0.25));
    // The length is passed because the first byte is NUL and would otherwise end the data.
    plist_dict_set_item(root, "bytes", plist_new_data("\x00\x01\xFF", 3));
    // Seconds and microseconds: 500000 is half a second, which makes the binary form read as
    // 722343533.5.
    plist_dict_set_item(root, "date", plist_new_date(722343533, 500000));
    plist_dict_set_item(root, "reference", plist_new_uid(9));
    plist_t list = plist_new_array();
    plist_array_append_item(list, plist_new_string("a"));
    plist_t inner = plist_new_dict();
    plist_dict_set_item(inner, "deep", plist_new_uint(1));
    plist_array_append_item(list, inner);
    // Each container takes over what is put in it, so freeing `root` alone also frees `list` and
    // `inner`.
    plist_dict_set_item(root, "list", list);
    return root;
}

// Writes the most significant byte first: 0x0102 with size 4 becomes 00 00 01 02. Bits that do not
// fit in `size` bytes are dropped.
void appendBigEndian(QByteArray& bytes, quint64 value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

// A binary list written byte by byte from raw objects (object 0 is the top), with 4-byte
// offsets and references, so tests can build shapes libplist would never write.
QByteArray binaryList(const QList<QByteArray>& objects)
{
    // The layout is header, objects, offset table, trailer. Offsets count from the start of the
    // file, so object 0 sits at 8, just past the header.
    QByteArray body("bplist00");
    QList<quint32> offsets;
    for (const QByteArray& object : objects) {
        offsets.append(quint32(body.size()));
        body.append(object);
    }
    const quint64 tableOffset = quint64(body.size());
    for (quint32 offset : offsets)
        appendBigEndian(body, offset, 4);
    // The trailer is 32 bytes: these 6, two size bytes and three 8-byte numbers. Readers find it
    // by counting back from the end, so nothing may follow it.
    body.append(QByteArray(6, '\0'));
    body.append(char(4)); // offset size
    body.append(char(4)); // reference size
    appendBigEndian(body, quint64(objects.size()), 8);
    // The index of the top object, which is why the first entry in `objects` has to be the root.
    appendBigEndian(body, 0, 8);
    appendBigEndian(body, tableOffset, 8);
    return body;
}

// An array object (fewer than 15 elements) holding the given object references.
QByteArray arrayObject(const QList<quint32>& references)
{
    // The high half of the byte marks an array and the low half is the count, so two references
    // give 0xA2. A low half of 15 would mean that the count follows separately, hence the limit in
    // the comment above.
    QByteArray object(1, char(0xA0 | references.size()));
    for (quint32 reference : references)
        appendBigEndian(object, reference, 4);
    return object;
}

// `depth` arrays, each holding the next; the last is empty.
QByteArray nestedBinaryArrays(quint32 depth)
{
    QList<QByteArray> objects;
    // Depth 3 gives object 0 holding 1, object 1 holding 2, and an empty object 2. Comparing `i +
    // 1` avoids subtracting from an unsigned 0, so depths 0 and 1 both give a single empty array.
    for (quint32 i = 0; i + 1 < depth; ++i)
        objects.append(arrayObject({ i + 1 }));
    objects.append(arrayObject({}));
    return binaryList(objects);
}

}

TEST(PropertyList, ReadsEveryValueKindFromBinaryAndXml)
{
    for (Format format : { Format::binary, Format::xml }) {
        SCOPED_TRACE(format == Format::binary ? "binary" : "xml");
        const auto map = PropertyList::readDictionary(encode(everyKindOfValue(), format));
        ASSERT_TRUE(map.has_value());
        EXPECT_EQ(map->value("text"), QVariant(QStringLiteral("Grüße 👋")));
        EXPECT_EQ(map->value("yes"), QVariant(true));
        EXPECT_EQ(map->value("no"), QVariant(false));
        EXPECT_EQ(map->value("count"), QVariant(qint64(42)));
        EXPECT_EQ(map->value("negative"), QVariant(qint64(-7)));
        EXPECT_EQ(map->value("ratio"), QVariant(0.25));
        EXPECT_EQ(map->value("bytes"), QVariant(QByteArray("\x00\x01\xFF", 3)));
        // Stops at a wrong type, because value<Date>() would then return a default Date and hide
        // the real cause.
        ASSERT_EQ(map->value("date").metaType(), QMetaType::fromType<Date>());
        // XML keeps dates to the second; binary keeps the fraction.
        EXPECT_DOUBLE_EQ(map->value("date").value<Date>().secondsSinceReferenceDate,
                         format == Format::binary ? 722343533.5 : 722343533.0);
        if (format == Format::binary) { // UIDs exist only in binary lists
            ASSERT_EQ(map->value("reference").metaType(), QMetaType::fromType<PlistUid>());
            EXPECT_EQ(map->value("reference").value<PlistUid>(), PlistUid { 9 });
        }
        const QVariantList list = map->value("list").toList();
        ASSERT_EQ(list.size(), 2);
        EXPECT_EQ(list[0], QVariant(QStringLiteral("a")));
        EXPECT_EQ(list[1].toMap().value("deep"), QVariant(qint64(1)));
    }
}

TEST(PropertyList, OurWriterRoundTripsAndRefusesForeignTypes)
{
    const QVariantMap value {
        { "name", QStringLiteral("Kalender") },
        { "when", QVariant::fromValue(Date { -12.25 }) },
        { "ref", QVariant::fromValue(PlistUid { 3 }) },
        { "items", QVariantList { 1, 2.5, false, QByteArray("x") } },
    };
    for (const auto& bytes : { PropertyList::toBinary(value), PropertyList::toXml(value) }) {
        ASSERT_TRUE(bytes.has_value());
        const auto back = PropertyList::readDictionary(*bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->value("name"), value.value("name"));
        EXPECT_EQ(back->value("items").toList(), (QVariantList { qint64(1), 2.5, false, QByteArray("x") }));
    }
    // Date and UID are compared in the binary form only, since XML drops the fraction of a second
    // and has no UIDs.
    const auto binary = PropertyList::readDictionary(*PropertyList::toBinary(value));
    // A date before 2001 keeps the sign of its fraction.
    EXPECT_DOUBLE_EQ(binary->value("when").value<Date>().secondsSinceReferenceDate, -12.25);
    EXPECT_EQ(binary->value("ref").value<PlistUid>(), PlistUid { 3 });
    // One value without a property-list counterpart makes the whole write give nothing, rather
    // than leaving out its key.
    EXPECT_FALSE(PropertyList::toBinary(QVariantMap { { "url", QUrl("https://example.com") } }).has_value());
}

TEST(PropertyList, GarbageAndWrongShapesGiveNothing)
{
    const QByteArray valid = encode(everyKindOfValue(), Format::binary);
    // Cutting a single byte is enough to break a valid binary list: the trailer is located from
    // the end, so all its fields shift by one.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("hello"),
        QByteArray("bplist00"),
        QByteArray("bplist00") + QByteArray(40, '\xFF'),
        valid.left(valid.size() / 2),
        valid.left(valid.size() - 1),
        QByteArray("<?xml version=\"1.0\"?><plist><dict><key>a</key>"),
        QByteArray("<plist><array><string>x</array></plist>"),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(PropertyList::read(bytes).has_value()) << bytes.toHex().left(80).constData();

    // A key holding a NUL, which libplist would abort on: UTF-16 in binary, a reference in XML.
    const auto dictionaryWithUtf16Key = [](const QByteArray& units) {
        // Turns a two-reference array into a one-entry dictionary by changing only its first byte
        // from 0xA2 to 0xD1; the references then mean key and value. The key is a UTF-16 string
        // whose marker holds the number of units, so 4 bytes give 0x62. The value is the
        // one-character ASCII string "x".
        return binaryList({ arrayObject({ 1, 2 }).replace(0, 1, "\xD1"),
                            QByteArray(1, char(0x60 | (units.size() / 2))) + units, QByteArray("\x51x", 2) });
    };
    // The units are big-endian, 0x0061 and 0x0000: an "a" followed by NUL.
    EXPECT_FALSE(PropertyList::read(dictionaryWithUtf16Key(QByteArray("\x00\x61\x00\x00", 4))).has_value());
    EXPECT_FALSE(PropertyList::read("<plist><dict><key>a&#x0;</key><string>x</string></dict></plist>").has_value());
    // The same shapes with an ordinary key read fine.
    EXPECT_EQ(PropertyList::readDictionary(dictionaryWithUtf16Key(QByteArray("\x00\x61\x00\x62", 4))),
              (QVariantMap { { QStringLiteral("ab"), QStringLiteral("x") } }));
    // &#x41; is "A", so this shows that character references are accepted as such and only the NUL
    // is refused.
    EXPECT_TRUE(PropertyList::read("<plist><dict><key>a&#x41;</key><string>x</string></dict></plist>").has_value());

    // The same bytes pass read and fail readDictionary, so the refusal comes from the type of the
    // top value and not from the encoding.
    QByteArray arrayList = encode(plist_new_array(), Format::binary);
    EXPECT_TRUE(PropertyList::read(arrayList).has_value());
    EXPECT_FALSE(PropertyList::readDictionary(arrayList).has_value());
    EXPECT_FALSE(PropertyList::readDictionaryFile("/nonexistent/Info.plist").has_value());
}

TEST(PropertyList, HostileNestingCyclesAndExpansionGiveNothing)
{
    // Within the limit the nesting reads back.
    EXPECT_TRUE(PropertyList::read(nestedBinaryArrays(PropertyList::maximumDepth)).has_value());

    // Deep enough to overflow a recursive parser, in both formats, closed and unclosed.
    EXPECT_FALSE(PropertyList::read(nestedBinaryArrays(300'000)).has_value());
    const int deep = 300'000;
    const QByteArray opening = QByteArray("<array>").repeated(deep);
    EXPECT_FALSE(PropertyList::read("<plist>" + opening + QByteArray("</array>").repeated(deep) + "</plist>").has_value());
    EXPECT_FALSE(PropertyList::read("<plist>" + opening + "</plist>").has_value());
    // Closing tags hidden in a comment do not count.
    EXPECT_FALSE(PropertyList::read("<plist>" + opening + "<!--" + QByteArray("</array>").repeated(deep) + "--></plist>").has_value());

    // An array that holds itself, directly and through another.
    EXPECT_FALSE(PropertyList::read(binaryList({ arrayObject({ 0 }) })).has_value());
    // Object 0 leads into a loop between 1 and 2 that never returns to the top, so looking out for
    // the root alone would not find it.
    EXPECT_FALSE(PropertyList::read(binaryList({ arrayObject({ 1 }), arrayObject({ 2 }), arrayObject({ 1 }) })).has_value());

    // 40 levels of arrays holding the next level twice: 2^40 values once expanded.
    QList<QByteArray> levels;
    // The input is tiny, 40 objects of 9 bytes and one of a single byte, and has no cycle. Only
    // counting the values reached can tell that it is too large.
    for (quint32 i = 0; i < 40; ++i)
        levels.append(arrayObject({ i + 1, i + 1 }));
    levels.append(arrayObject({}));
    const QByteArray doubling = binaryList(levels);
    EXPECT_FALSE(PropertyList::read(doubling).has_value());
}

// Records read straight from libplist's tree pass the same checks before libplist sees them.
TEST(PlistTree, DecodesOnlyInputSafeForLibplist)
{
    // Nesting right at the limit has to pass; otherwise a decoder that refused everything would
    // satisfy the checks below.
    EXPECT_TRUE(PlistTree::decode(nestedBinaryArrays(PropertyList::maximumDepth)));
    QList<QByteArray> doublingLevels;
    for (quint32 i = 0; i < 40; ++i)
        doublingLevels.append(arrayObject({ i + 1, i + 1 }));
    doublingLevels.append(arrayObject({}));
    const QByteArray deepXml = "<plist>" + QByteArray("<array>").repeated(300'000) + "</plist>";
    // The message prints just the first 16 bytes, as some of these inputs are megabytes long.
    for (const QByteArray& hostile : { nestedBinaryArrays(300'000), deepXml, binaryList({ arrayObject({ 0 }) }),
                                       binaryList(doublingLevels), QByteArray("not a list") })
        EXPECT_FALSE(PlistTree::decode(hostile)) << hostile.left(16).toHex().toStdString();
}

TEST(PropertyList, MutatedInputNeverYieldsForeignValues)
{
    // Whatever survives random damage must still be a value made of property-list types.
    const QByteArray valid[] = { encode(everyKindOfValue(), Format::binary), encode(everyKindOfValue(), Format::xml) };
    // The fixed seed gives the same damage on each run, so a failure can be repeated. Adding or
    // removing a call to `random` changes all the inputs after it.
    QRandomGenerator random(20261216);
    int readable = 0;
    for (const QByteArray& original : valid) {
        for (int round = 0; round < 3000; ++round) {
            QByteArray damaged = original;
            // One to four bytes are overwritten. A position may be drawn twice or receive the
            // value it already had, so some rounds may change less.
            const int flips = 1 + random.bounded(4);
            for (int i = 0; i < flips; ++i)
                damaged[random.bounded(damaged.size())] = char(random.bounded(256));
            // Being refused is a fine outcome here. A value that does come back goes to toBinary,
            // which gives nothing for foreign types and so serves as the type check.
            if (const auto value = PropertyList::read(damaged)) {
                ++readable;
                EXPECT_TRUE(PropertyList::toBinary(*value).has_value());
            }
        }
    }
    EXPECT_GT(readable, 0); // some damage lands in text and leaves the list readable
}

TEST(PropertyList, StringsTextForm)
{
    const QByteArray text = R"(/* The sender's name */
"greeting" = "Hallo \"%@\"\n";
// line comment with "quotes" = "no";
plain_key = unquoted.value;
"alone";
"octal" = "\101\102";
"unicode" = "\U00e9t\u00E9";
"greeting" = "Hallo %@"; /* the later entry wins */
)";
    const auto table = PropertyList::readStringsText(text);
    ASSERT_TRUE(table.has_value());
    // Six entries are written, but "greeting" appears twice and counts once. The quoted text in
    // the line comment adds none.
    EXPECT_EQ(table->size(), 5);
    EXPECT_EQ(table->value("greeting"), "Hallo %@");
    EXPECT_EQ(table->value("plain_key"), "unquoted.value");
    // A key without a value stands for itself.
    EXPECT_EQ(table->value("alone"), "alone");
    // Octal 101 is 65, "A", and octal 102 is 66, "B".
    EXPECT_EQ(table->value("octal"), "AB");
    EXPECT_EQ(table->value("unicode"), QStringLiteral("été"));

    const auto escapes = PropertyList::readStringsText(R"("k" = "a\"b\\c\td\n";)");
    ASSERT_TRUE(escapes.has_value());
    EXPECT_EQ(escapes->value("k"), "a\"b\\c\td\n");

    // Braces around the entries are optional but have to pair up; the malformed cases below
    // include each brace without its partner.
    const auto braced = PropertyList::readStringsText("{ \"a\" = \"b\"; }");
    ASSERT_TRUE(braced.has_value());
    EXPECT_EQ(braced->value("a"), "b");

    // No entries is a valid, empty table and not a failure.
    EXPECT_EQ(PropertyList::readStringsText("  // nothing but a comment\n")->size(), 0);

    const char* malformed[] = {
        "\"a\" = \"b\"",          // no semicolon
        "\"a\" = \"b;",           // unterminated text
        "\"a\" = \"b\"; /* open", // unterminated comment
        "\"a\" = ;",
        "= \"b\";",
        "{ \"a\" = \"b\";",       // unclosed braces
        "\"a\" = \"b\"; }",
    };
    for (const char* bytes : malformed)
        EXPECT_FALSE(PropertyList::readStringsText(bytes).has_value()) << bytes;
}

TEST(PropertyList, StringsTextEncodings)
{
    const QString source = QStringLiteral("\"Title\" = \"Überschrift\";");
    const auto utf16 = [&](QStringConverter::Encoding encoding, bool withMark) {
        QStringEncoder encoder(encoding, withMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        // encode returns a proxy that refers to the encoder, so the bytes are produced here, while
        // the local encoder still exists.
        return QByteArray(encoder.encode(source));
    };
    // The last case has no byte order mark, so the encoding can only be told from the text itself,
    // which starts with the quote as 22 00.
    const QByteArray cases[] = {
        source.toUtf8(),
        "\xEF\xBB\xBF" + source.toUtf8(),
        utf16(QStringConverter::Utf16LE, true),
        utf16(QStringConverter::Utf16BE, true),
        utf16(QStringConverter::Utf16LE, false),
    };
    for (const QByteArray& bytes : cases) {
        const auto table = PropertyList::readStringTable(bytes);
        ASSERT_TRUE(table.has_value()) << bytes.toHex().constData();
        EXPECT_EQ(table->value("Title"), QStringLiteral("Überschrift"));
    }
    // 0xC3 opens a two-byte sequence, but 0x28 cannot continue one. The text is refused instead of
    // being read with a replacement character.
    EXPECT_FALSE(PropertyList::readStringsText("\"a\" = \"\xC3\x28\";").has_value()); // broken UTF-8
}

TEST(PropertyList, StringTableAlsoReadsPropertyListDictionaries)
{
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "Title", plist_new_string("Titel"));
    plist_dict_set_item(root, "Count", plist_new_uint(2)); // not text: left out
    for (Format format : { Format::binary, Format::xml }) {
        const auto table = PropertyList::readStringTable(encode(plist_copy(root), format));
        ASSERT_TRUE(table.has_value());
        // Comparing the whole table also catches "Count" turning up with an empty or converted
        // value.
        EXPECT_EQ(*table, (PropertyList::StringTable { { "Title", "Titel" } }));
    }
    plist_free(root);
    // A readable list with an array at the top has no keys to look up, so the result is nothing
    // rather than an empty table.
    EXPECT_FALSE(PropertyList::readStringTable(encode(plist_new_array(), Format::binary)).has_value());
}
