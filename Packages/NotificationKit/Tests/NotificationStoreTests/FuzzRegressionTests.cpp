#include "StoreTestSupport.h"

#include "NotificationStore/Media/MediaAttachmentLookup.h"
#include "NotificationStore/Parsing/NotificationRecordParser.h"
#include "PropertyList/PlistTree.h"

#include <QDirIterator>
#include <QFile>

// Every input the record parser's fuzzer once crashed on (FuzzRegressions/, one file each:
// an app selector byte, then the record's data) is parsed again for every kind of app.
TEST_F(SampleHomeTest, InputsThatOnceCrashedTheParserNowParse)
{
    const QString folder = QStringLiteral(KESTOVAN_FUZZ_REGRESSIONS);
    QDirIterator files(folder, QDir::Files);
    int count = 0;
    NotificationRecordParser parser;
    const MediaAttachmentLookup::BatchScope batch;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll().mid(1);
        const auto tree = PlistTree::decode(data);
        const bool isDictionary = tree && Plist::isDictionary(tree->root());
        for (const char* app : { "com.apple.MobileSMS", "net.whatsapp.WhatsApp", "com.apple.reminders", "com.apple.btmnotificationagent" }) {
            SCOPED_TRACE(file.fileName().toStdString() + " as " + app);
            const auto item = parser.item(NotificationRecord { data, sample.now.secondsSinceReferenceDate, 1, QString::fromLatin1(app), 7 });
            EXPECT_EQ(item.has_value(), isDictionary) << "a record that decodes always gives an item";
        }
        ++count;
    }
    EXPECT_GT(count, 0) << "the regression inputs are next to this file";
}

TEST(PlistTree, TextsWithNulCharactersAreReadWhole)
{
    // A binary property list {"titl": "a\0b"} with a UTF-16 text, written by hand (writers
    // stop at the NUL). libplist's copying getter aborts the process on it.
    const QByteArray bytes = QByteArrayLiteral("bplist00"
                                               "\xD1\x01\x02"            // object 0: dictionary, key 1 -> value 2
                                               "\x54titl"                  // object 1: "titl"
                                               "\x63\x00" "a" "\x00\x00\x00" "b" // object 2: UTF-16 "a\0b"
                                               "\x08\x0B\x10"            // offsets of the objects
                                               "\x00\x00\x00\x00\x00\x00\x01\x01"
                                               "\x00\x00\x00\x00\x00\x00\x00\x03"
                                               "\x00\x00\x00\x00\x00\x00\x00\x00"
                                               "\x00\x00\x00\x00\x00\x00\x00\x17");
    const auto tree = PlistTree::decode(bytes);
    ASSERT_TRUE(tree);
    const QString expected = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    EXPECT_EQ(Plist::string(Plist::value(tree->root(), "titl")), expected);
    EXPECT_EQ(Plist::allStrings(tree->root()), QStringList { expected });
}
