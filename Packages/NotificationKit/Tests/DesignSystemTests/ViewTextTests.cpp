#include "NotificationModels/ViewText.h"

#include <QFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>

namespace {

// The text with its directional controls named, so a failure reads.
std::string spelled(const QString& text)
{
    std::string out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x2068: out += "<FSI>"; break;
        case 0x2069: out += "<PDI>"; break;
        case 0x2067: out += "<RLI>"; break;
        case 0x202E: out += "<RLO>"; break;
        case 0x202C: out += "<PDF>"; break;
        case 0x200F: out += "<RLM>"; break;
        case 0x2026: out += "…"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        default: out += QString(c).toStdString();
        }
    }
    return out;
}

// Where each character of `text` starts on one laid-out line, left to right.
QList<qreal> positions(const QString& text)
{
    QTextLayout layout(text, QFont());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    QList<qreal> xs;
    for (int i = 0; i < text.size(); ++i)
        xs.append(line.cursorToX(i));
    return xs;
}

}

// A long text is cut between characters: never inside a flag, a joined emoji, a letter and
// its marks or a surrogate pair; white space before the cut goes; a line bound cuts before
// the break that starts one line too many, a CR LF pair being one break.
TEST(ViewText, BoundedCutsBetweenCharacters)
{
    const struct {
        const char* name;
        QString text;
        qsizetype maxLength;
        qsizetype maxLines;
        QString expected;
    } cases[] = {
        { "fits", QStringLiteral("Running late"), 12, -1, QStringLiteral("Running late") },
        { "letters", QStringLiteral("abcdef"), 3, -1, QStringLiteral("abc\u2026") },
        { "flag", QString::fromUtf8("ab\U0001F1E9\U0001F1EAcd"), 4, -1, QStringLiteral("ab\u2026") },
        { "family", QString::fromUtf8("a\U0001F468\u200D\U0001F469\u200D\U0001F467b"), 6, -1, QStringLiteral("a\u2026") },
        { "marks", QStringLiteral("abe\u0301\u0302z"), 4, -1, QStringLiteral("ab\u2026") },
        { "surrogate", QString::fromUtf8("ab\U0001F600c"), 3, -1, QStringLiteral("ab\u2026") },
        { "spaceBeforeCut", QStringLiteral("ab \n  cd"), 5, -1, QStringLiteral("ab\u2026") },
        { "lines", QStringLiteral("a\nb\nc\nd"), 100, 2, QStringLiteral("a\nb\u2026") },
        { "crlfLines", QStringLiteral("a\r\nb\r\nc"), 100, 2, QStringLiteral("a\r\nb\u2026") },
        { "linesFit", QStringLiteral("a\nb"), 100, 2, QStringLiteral("a\nb") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spelled(ViewText::bounded(c.text, c.maxLength, c.maxLines)), spelled(c.expected));
    }
}

// Megabytes of text become a part a view lays out at once: one line's worth for elided
// lines, a long message's for a text shown whole.
TEST(ViewText, ShowsABoundedPartOfMegabytes)
{
    for (const qsizetype size : { qsizetype(1) << 20, qsizetype(10) << 20 }) {
        SCOPED_TRACE(size);
        const QString text(size, u'w');
        EXPECT_EQ(ViewText::line(text).size(), ViewText::lineLength + 1);
        EXPECT_EQ(ViewText::block(text).size(), ViewText::blockLength + 1);
        EXPECT_TRUE(ViewText::block(text).endsWith(QChar(ViewText::ellipsis)));
        const QString lines = QStringLiteral("line\n").repeated(size / 5);
        EXPECT_EQ(ViewText::block(lines).count(u'\n'), ViewText::blockLines - 1);
    }
}

// Text that can reorder its surroundings is isolated paragraph by paragraph, with what it
// left open closed inside and a closer that would end the isolate early left out; a
// right-to-left paragraph is led by a mark outside its isolate. Left-to-right text stays.
TEST(ViewText, IsolatesWhatCanReorderItsSurroundings)
{
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        { "empty", QString(), QString() },
        { "leftToRight", QStringLiteral("Invoice (2).png"), QStringLiteral("Invoice (2).png") },
        { "override", QStringLiteral("Invoice \u202Egnp.exe"), QStringLiteral("\u2068Invoice \u202Egnp.exe\u202C\u2069") },
        { "strayIsolateCloser", QStringLiteral("a\u2069\u202Eb"), QStringLiteral("\u2068a\u202Eb\u202C\u2069") },
        { "strayEmbeddingCloser", QStringLiteral("a\u202Cb"), QStringLiteral("\u2068ab\u2069") },
        { "openInnerIsolate", QStringLiteral("a\u2067b"), QStringLiteral("\u2068a\u2067b\u2069\u2069") },
        { "innerIsolateClosesItsOverride", QStringLiteral("\u2067\u202Eab\u2069c"), QStringLiteral("\u2068\u2067\u202Eab\u2069c\u2069") },
        { "paragraphs", QStringLiteral("\u202Ea\r\nb"), QStringLiteral("\u2068\u202Ea\u202C\u2069\r\n\u2068b\u2069") },
        { "hebrew", QStringLiteral("\u05E9\u05DC\u05D5\u05DD ok"), QStringLiteral("\u200F\u2068\u05E9\u05DC\u05D5\u05DD ok\u2069") },
        { "hebrewAfterEnglish", QStringLiteral("ok\n\u05E9"), QStringLiteral("\u2068ok\u2069\n\u200F\u2068\u05E9\u2069") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spelled(ViewText::isolated(c.text)), spelled(c.expected));
    }
}

// As laid out: an override in a title reverses the title alone. Without the isolate, the
// text after it on the line ("] tail") is reversed too.
TEST(ViewText, AnOverrideInsideReordersNothingAroundIt)
{
    const QString title = QStringLiteral("\u202Egnp.exe");
    const auto tailReadsInOrder = [](const QString& shown) {
        const QString line = u'[' + shown + QStringLiteral("] tail");
        const QList<qreal> xs = positions(line);
        const qsizetype t = line.lastIndexOf(u't');
        const qsizetype l = line.lastIndexOf(u'l');
        const qsizetype close = line.indexOf(u']');
        return xs[0] < xs[close] && xs[close] < xs[t] && xs[t] < xs[l];
    };
    EXPECT_FALSE(tailReadsInOrder(title)) << "the override reaches past the title when not isolated";
    EXPECT_TRUE(tailReadsInOrder(ViewText::line(title)));
    EXPECT_TRUE(tailReadsInOrder(ViewText::line(QStringLiteral("a\u2069\u202Egnp.exe"))));
}
