/*
 * Checks how timed lyric text becomes numbered, sorted lines and plain text, and how the result is
 * looked up by time, keyed by song and compared. The table-driven cases send text through
 * syncedLines and hand the lines to expectLines; tests of the plain text, the synced flag or the
 * current line go through parse instead. The tests share helpers but no state, so their order
 * doesn't matter. One test also reads files from a directory whose path comes from a macro, which
 * must expand to a string literal.
 */
#include "WidgetsPanel/Music/Lyrics/LRCParser.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

struct Timed {
    double timestamp;
    const char* text;
};

// Ids must equal positions, so the expected lines are listed in sorted order, not in the order of
// the text. The input is printed on failure to tell which row of a table broke.
void expectLines(const QList<LyricsLine>& lines, std::initializer_list<Timed> expected, const char* input)
{
    // A fatal check returns from this helper only: it keeps the loop below from indexing past the
    // end, while the caller goes on to its next case.
    ASSERT_EQ(lines.size(), qsizetype(expected.size())) << input;
    int id = 0;
    for (const Timed& line : expected) {
        EXPECT_EQ(lines[id].id, id) << input;
        // Times are built from minutes, seconds and fractions, which binary doubles can't hold
        // exactly, hence a tolerance.
        EXPECT_NEAR(lines[id].timestamp, line.timestamp, 1e-9) << input;
        EXPECT_EQ(lines[id].text, QString::fromUtf8(line.text)) << input;
        ++id;
    }
}

}

TEST(LRCParserTest, TimeTagsBecomeSortedLines)
{
    struct Case { const char* text; std::initializer_list<Timed> lines; };
    // An empty list means that no tag was accepted. Digits after the third colon are a decimal
    // fraction: [00:03:5] is 3.5 and [00:04:250] is 4.25. [01:02:03] is 60 + 2 + 0.03 = 62.03, so
    // it sorts last though it comes second in the text. Lines with equal times keep their text
    // order, as b1 and b2 do. An exponent passes in plain seconds, where [01:1e1] is 60 + 10 = 70,
    // but not in the three-part form.
    const Case cases[] = {
        {"[00:12.34]Hello", {{12.34, "Hello"}}},
        {"[00:12,34]Hello", {{12.34, "Hello"}}},
        {"[00:10.00][00:20.00]Chorus", {{10, "Chorus"}, {20, "Chorus"}}},
        {"  [00:01.00]  Hi  ", {{1, "Hi"}}},
        {"[00:05.00]", {{5, ""}}},
        {"[ar:Someone]\n[:12]y\n[00:xx]z\n[00:01", {}},
        // Hundredths after a third colon, as some editors write them: mm:ss:xx reads mm:ss.xx.
        {"[00:02:50]Two and a half\n[01:02:03]x\n[00:03:5]y\n[00:04:250]z",
         {{2.5, "Two and a half"}, {3.5, "y"}, {4.25, "z"}, {62.03, "x"}}},
        {"[00:02:50][00:01.00]Both", {{1, "Both"}, {2.5, "Both"}}},
        {"[00:02::50]a\n[00:02:50:10]b\n[00:02.5:10]c\n[00:02:5x]d\n[00:02:-5]e\n[00:-2:50]f\n[00:1e1:50]g\n"
         "[00:02: 50]h\n[00:02:+5]i\n[-1:02:50]j\n[00:02,5:10]k",
         {}},
        {"[00:01.00]Hi [00:02.00]there", {{1, "Hi [00:02.00]there"}}},
        {"[00:09]c\n[00:03]a\n[00:05]b1\n[00:05]b2", {{3, "a"}, {5, "b1"}, {5, "b2"}, {9, "c"}}},
        {"[01:1e1]ten past\r\n[1:05]sixty-five", {{65, "sixty-five"}, {70, "ten past"}}},
        {"[00: 05]spaced\n[00:05 ]spaced", {}},
        {"[ar:Someone][00:02]after metadata", {{2, "after metadata"}}},
        // Times before the start or beyond any length are no times.
        {"[1:-250]back\n[-1:05]before\n[1e308:00]forever\n[00:1e309]past\n[+00:01]one", {{1, "one"}}},
    };
    for (const Case& c : cases)
        expectLines(LRCParser::syncedLines(QString::fromUtf8(c.text)), c.lines, c.text);
}

TEST(LRCParserTest, LyricSitesFormsAreReadAsTheirAuthorsMeantThem)
{
    struct Case { const char* what; QString text; std::initializer_list<Timed> lines; };
    const QString bom(QChar(0xFEFF));
    // The offset is in milliseconds and is subtracted, wherever its tag stands: 5.00 with +500
    // gives 4.5, and with -250 gives 5.25. A result below zero becomes 0, as for 0.50 - 0.80. An
    // offset that can't be read as a finite number leaves the times alone. Word times are cut out
    // with the spaces around them kept, while <1:x> is no time and stays as text.
    const Case cases[] = {
        {"offset ahead", "[ar:Someone]\n[offset:+500]\n[00:05.00]Five\n[00:10.00]Ten", {{4.5, "Five"}, {9.5, "Ten"}}},
        {"offset after the lines", "[00:05.00]Five\n[offset:500]", {{4.5, "Five"}}},
        {"offset behind", "[offset:-250]\n[00:05.00]Five", {{5.25, "Five"}}},
        {"offset before the start", "[offset:+800]\n[00:00.50]Early", {{0, "Early"}}},
        {"offset not a number", "[offset:soon]\n[00:05.00]Five", {{5, "Five"}}},
        {"offset beyond any number", "[offset:-" + QString(400, u'9') + "]\n[00:05.00]Five", {{5, "Five"}}},
        {"byte-order mark", bom + "[00:01.00]First\n[00:02.00]Second", {{1, "First"}, {2, "Second"}}},
        {"byte-order mark and CRLF", bom + "[00:01.00]First\r\n[00:02.00]Second\r\n", {{1, "First"}, {2, "Second"}}},
        {"word times", "[00:05.00]<00:05.00>Hello <00:05.60>wide <00:06.10>world<00:06.80>",
         {{5, "Hello wide world"}}},
        {"word times with commas", "[00:05.00]<00:05,00>Hi <01:05:10>there", {{5, "Hi there"}}},
        {"angle brackets that are words", "[00:05.00]a <b> c <1:x>", {{5, "a <b> c <1:x>"}}},
    };
    for (const Case& c : cases)
        expectLines(LRCParser::syncedLines(c.text), c.lines, c.what);

    // Lyrics that arrive as a JSON string keep the mark as their first character.
    const Lyrics fromJson = LRCParser::parse(bom + "[00:01.00]First\n[00:02.00]Second", bom + "First\nSecond");
    ASSERT_TRUE(fromJson.isSynced);
    EXPECT_EQ(fromJson.plainText, "First\nSecond");
    EXPECT_EQ(fromJson.currentLineIndex(1.5), 0);
    EXPECT_EQ(LRCParser::parse(std::nullopt, bom + "Only plain").plainText, "Only plain");
    const Lyrics early = LRCParser::parse(QStringLiteral("[offset:+500]\n[00:05.00]Five"), std::nullopt);
    // The offset moves the start to 5 - 0.5 = 4.5, and a line is current from exactly its start.
    EXPECT_FALSE(early.currentLineIndex(4.49));
    EXPECT_EQ(early.currentLineIndex(4.5), 0);
}

TEST(LRCParserTest, SyncedTextWithoutWordsFallsBackToThePlainText)
{
    // A tag without words still makes a line, so there are three, but it adds no blank line to the
    // plain text.
    const Lyrics synced = LRCParser::parse(QStringLiteral("[00:01]One\n[00:02]\n[00:03]Two"), QStringLiteral("ignored"));
    EXPECT_TRUE(synced.isSynced);
    EXPECT_EQ(synced.lines.size(), 3);
    EXPECT_EQ(synced.plainText, "One\nTwo");

    // The only timed line has no words, so the lines are dropped and the second text is used,
    // trimmed at both ends.
    const Lyrics plain = LRCParser::parse(QStringLiteral("[ar:Someone]\n[00:04]"), QStringLiteral("  Words\nmore \n"));
    EXPECT_FALSE(plain.isSynced);
    EXPECT_TRUE(plain.lines.isEmpty());
    EXPECT_EQ(plain.plainText, "Words\nmore");
    EXPECT_EQ(LRCParser::parse(std::nullopt, std::nullopt).plainText, "");
}

TEST(LRCParserTest, TheCurrentLineIsTheLastOneBegunUnlessItIsAPause)
{
    const Lyrics lyrics = LRCParser::parse(QStringLiteral("[00:00]a\n[00:05]b\n[00:10]c\n[00:20]\n[00:25]d"), std::nullopt);
    struct Case { double at; std::optional<int> index; };
    // The line at 20 has no words, so 21 gives no index rather than 3. Before the first line there
    // is none either, and after the last start the last line stays current.
    const Case cases[] = {{-1, std::nullopt}, {0, 0}, {7.5, 1}, {10, 2}, {21, std::nullopt}, {100, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(lyrics.currentLineIndex(c.at), c.index) << c.at;
    EXPECT_FALSE(LRCParser::parse(std::nullopt, QStringLiteral("plain")).currentLineIndex(10));
}

TEST(LRCParserTest, KeysIgnoreSurroundingSpaceAndRoundTheLength)
{
    // Both lengths round to 180, the first up and the second down.
    EXPECT_EQ(LyricsKey::of(" Song ", "A", "B", 179.5), LyricsKey::of("Song", "A", "B", 180.2));
    EXPECT_EQ(LyricsKey::of("Song", "A", "B", 179.49).duration, 179);
    EXPECT_NE(LyricsKey::of("Song", "A", "B", 180), LyricsKey::of("Song", "A", "C", 180));
    // A length too large to store becomes 0; converting such a double straight to an integer is
    // undefined in C++.
    EXPECT_EQ(LyricsKey::of("Song", "", "", 1e300).duration, 0);
}

// Every text the lyrics fuzzer once found breaking the parser (LyricsFuzzRegressions/) reads
// as lines numbered in order, sorted by times a track reaches.
TEST(LRCParserTest, TextsThatOnceBrokeTheParserGiveTimesOfTheTrack)
{
    QDirIterator files(QStringLiteral(KESTOVAN_LYRICS_FUZZ_REGRESSIONS), QDir::Files);
    int count = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<LyricsLine> lines = LRCParser::syncedLines(QString::fromUtf8(file.readAll()));
        for (qsizetype index = 0; index < lines.size(); ++index) {
            SCOPED_TRACE(file.fileName().toStdString() + " line " + std::to_string(index));
            EXPECT_EQ(lines[index].id, index);
            // Infinity would pass the comparison with zero, so finiteness is checked as well.
            EXPECT_TRUE(std::isfinite(lines[index].timestamp) && lines[index].timestamp >= 0) << lines[index].timestamp;
            if (index > 0) {
                EXPECT_GE(lines[index].timestamp, lines[index - 1].timestamp);
            }
        }
        ++count;
    }
    // A missing or empty directory yields no files, and without this count the test would pass
    // having read nothing.
    EXPECT_GT(count, 0) << "the regression inputs are next to this file";
}

namespace {

// What parsed lyrics hold in memory: the lines, each distinct text once (lines of one
// line's tags share it), and the plain text.
qsizetype heldBytes(const Lyrics& lyrics)
{
    // Strings that share storage have the same data address, so the address stands for the text.
    // constData is used because it never detaches, which would split the storage being measured.
    QSet<const QChar*> texts;
    qsizetype bytes = lyrics.lines.size() * qsizetype(sizeof(LyricsLine)) + lyrics.plainText.size() * 2;
    for (const LyricsLine& line : lyrics.lines) {
        if (!texts.contains(line.text.constData())) {
            texts.insert(line.text.constData());
            bytes += line.text.size() * 2;
        }
    }
    return bytes;
}

}

// Answers (under the client's mebibyte) built to multiply: one line of words under tens of
// thousands of tags gives that many lines, which share the words; joined, their plain text
// would be a copy per tag, so it stops at whole lines within a few times the answer.
TEST(LRCParserTest, HostileTagsGiveLyricsWithinAFewTimesTheAnswer)
{
    const QString tag = QStringLiteral("[0:0]");
    const QString longWords = QStringLiteral("harbour lights ").repeated(500'000 / 15);
    struct Case { const char* what; QString synced; qsizetype lines; };
    // Each tag is five characters, so 200,000 of them and "la" make 1,000,002, just under
    // 1,048,576. Joined in full, 100,000 lines of about 500,000 characters would come to some 50
    // billion. In the last case the tags of the two lines interleave once sorted by time.
    const Case cases[] = {
        {"many tags on one short line", tag.repeated(200'000) + "la", 200'000},
        {"many tags before long words", tag.repeated(100'000) + longWords, 100'000},
        {"tags before words at the cap", tag.repeated(10'000) + QString(990'000, u'x'), 10'000},
        {"many lines of many tags", (tag.repeated(1000) + "words of a line\n").repeated(100), 100'000},
        {"timed tags of a line apart", (QStringLiteral("[1:00][0:01]") + longWords.first(200'000) + "\n[0:30][2:00]" + longWords.first(200'000)), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LT(c.synced.toUtf8().size(), 1024 * 1024);
        const Lyrics lyrics = LRCParser::parse(c.synced, std::nullopt);
        ASSERT_TRUE(lyrics.isSynced);
        EXPECT_EQ(lyrics.lines.size(), c.lines);
        EXPECT_FALSE(lyrics.plainText.isEmpty());
        EXPECT_LE(lyrics.plainText.size(), LRCParser::plainTextFactor * c.synced.size());
        // The bound is twelve times the input's own size in memory, at two bytes a character.
        EXPECT_LE(heldBytes(lyrics), 12 * 2 * c.synced.size()) << heldBytes(lyrics) / 1024 << " KiB";
        // The plain text is the lines' words in order, as far as it goes.
        const QStringList plain = lyrics.plainText.split(u'\n');
        // Each line in these cases has words, so positions in the plain text match positions in
        // the lines. A text cut in mid-line would fail here; one that stops early at a whole line
        // passes.
        for (qsizetype index = 0; index < plain.size(); ++index)
            ASSERT_EQ(plain[index], lyrics.lines[index].text) << index;
    }
}

// A song's choruses under several tags each are far within that bound: its plain text holds
// every sung line.
TEST(LRCParserTest, ASongsRepeatedChorusesAreWholeInThePlainText)
{
    QString synced;
    QStringList sung;
    // Verses are ten seconds apart: verse 7 starts at 1:10 and verse 39 at 6:30. The choruses
    // start at 7:00, so they take indexes 40 to 44.
    for (int verse = 0; verse < 40; ++verse)
        synced += QStringLiteral("[%1:%2.00]A verse line that runs on for a while, number %3\n").arg(verse / 6).arg((verse % 6) * 10, 2, 10, QLatin1Char('0')).arg(verse);
    synced += "[07:00.00][08:00.00][09:00.00][10:00.00][11:00.00]And the chorus comes around again, louder than before\n";
    const Lyrics lyrics = LRCParser::parse(synced, std::nullopt);
    for (const LyricsLine& line : lyrics.lines)
        sung.append(line.text);
    EXPECT_EQ(lyrics.lines.size(), 45);
    EXPECT_EQ(lyrics.plainText, sung.join(u'\n'));
    EXPECT_EQ(lyrics.lines[40].text.constData(), lyrics.lines[44].text.constData()) << "the chorus's lines share its words";
}

// Lyrics are equal by their lines, plain text and flags, whether or not they share storage:
// two answers of the same words under many tags (each parsed on its own) are equal, and
// one word apart anywhere they are not.
TEST(LRCParserTest, LyricsAreEqualByContentWhateverTheirStorage)
{
    const QString words = QStringLiteral("harbour lights ").repeated(200);
    const QString synced = QStringLiteral("[0:0]").repeated(5000) + words + "\n[0:1][0:2]" + words + "\n[0:3]end";
    const Lyrics lyrics = LRCParser::parse(synced, std::nullopt);
    ASSERT_EQ(lyrics.lines.size(), 5003);
    // Building the string from a pointer and a size copies the characters, so the second parse
    // can't share storage with the first.
    const Lyrics again = LRCParser::parse(QString(synced.constData(), synced.size()), std::nullopt);
    // Without separate storage, the equality below could hold by address alone and would prove
    // nothing about content.
    ASSERT_NE(again.lines[0].text.constData(), lyrics.lines[0].text.constData());
    EXPECT_TRUE(again == lyrics);
    EXPECT_TRUE(lyrics == lyrics);

    struct Case { const char* what; std::function<void(Lyrics&)> change; };
    // Indexes 0 to 4999 come from the first line's tags, 5000 and 5001 from the second line's, and
    // 5002 is the end line at 3 seconds. Writing to one line's text detaches that string alone, so
    // its neighbours keep the old words.
    const Case cases[] = {
        {"a word of one line", [](Lyrics& l) { l.lines[4000].text[3] = u'X'; }},
        {"a word of the second line", [](Lyrics& l) { l.lines[5001].text[3] = u'X'; }},
        {"a line's time", [](Lyrics& l) { l.lines[5002].timestamp = 4; }},
        {"the plain text", [](Lyrics& l) { l.plainText.back() = u'X'; }},
        {"the last line", [](Lyrics& l) { l.lines.removeLast(); }},
        {"synced", [](Lyrics& l) { l.isSynced = false; }},
    };
    for (const Case& c : cases) {
        // The copy shares its data with again until it is changed, and then detaches, so each case
        // starts from unchanged lyrics.
        Lyrics changed = again;
        c.change(changed);
        EXPECT_FALSE(changed == lyrics) << c.what;
        EXPECT_FALSE(lyrics == changed) << c.what;
    }
}
