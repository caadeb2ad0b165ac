// Notification text is foreign: a card shows a title and body full of markup exactly as
// written, in every design mode, and no link in it is live.

#include "ItemCatalogue.h"
#include "PanelLayoutCases.h"
#include "PanelWindowDriver.h"
#include "TestSupport/QmlWarnings.h"

#include "NotificationModels/ViewText.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "TestSupport/ForeignText.h"
#include "TestSupport/ShownText.h"
#include "TestSupport/Waiting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJSValue>

#include <gtest/gtest.h>

namespace {

// Puts notifications with markup, right-to-left names and megabytes of text into a panel window
// and reads back what its text items show. Each test builds its items with ItemCatalogue, hands
// them to a PanelWindowDriver, waits until the card with the wanted id exists and then inspects
// that card or the detail a click on it opens. The parameterised tests run once per layout case,
// while the long text test stays with the docked panel and varies the size instead.
class HostileCard : public ::testing::TestWithParam<LayoutCase> { };

}

TEST_P(HostileCard, ShowsTagsAsWrittenWithNoLiveLink)
{
    // Declared before the driver, so it is already there while the window loads its QML and is
    // still there when the window is torn down.
    QmlWarnings warnings;
    const NotificationItem hostile = ItemCatalogue::with(
        ItemCatalogue::item(QStringLiteral("hostile-1"), QStringLiteral("com.example.mail"), ForeignText::appName),
        [](NotificationItemFields& fields) {
            fields.title = ForeignText::title;
            fields.body = ForeignText::body;
        });
    // A second card of another app, so grouped layouts show the hostile one as a lone card.
    PanelWindowDriver driver(GetParam().layout, QString::fromLatin1(GetParam().designMode),
                             QList<NotificationItem> { hostile, ItemCatalogue::item(QStringLiteral("plain-1")) });
    ASSERT_TRUE(driver.exposed);
    ASSERT_TRUE(driver.errors().isEmpty()) << driver.errors().toStdString();
    QQuickItem* card = nullptr;
    // The condition assigns while it tests, so once the wait succeeds card already points at the
    // item that was found.
    ASSERT_TRUE(driver.waitFor([&] { return (card = driver.card(QStringLiteral("hostile-1"))) != nullptr; }));

    for (const QString& raw : { ForeignText::title, ForeignText::body }) {
        const QList<QQuickItem*> shown = ShownText::showing(card, raw);
        // Without this stop, a text that is not shown at all would leave the loop below with
        // nothing to check, and the test would pass.
        ASSERT_FALSE(shown.isEmpty()) << raw.toStdString();
        for (QQuickItem* text : shown)
            EXPECT_EQ(ShownText::linkUnder(text).toStdString(), "") << raw.toStdString();
    }
    // The search starts at the window's content item, so text outside the hostile card counts too.
    // Comparing the joined list with an empty string makes a failure print what it found.
    EXPECT_EQ(ShownText::readingMarkup(driver.view.contentItem()).join(u'\n').toStdString(), "");
    EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
}

// A right-to-left sender's name in the conversation's header starts beside the avatar, as
// every other name does, not at the far side against the buttons.
TEST_P(HostileCard, ARightToLeftSendersNameSitsBesideTheAvatar)
{
    const NotificationItem hebrew = ItemCatalogue::with(
        ItemCatalogue::item(QStringLiteral("hebrew-1"), QStringLiteral("com.example.mail"), QStringLiteral("Mail")),
        [](NotificationItemFields& fields) {
            fields.title = QStringLiteral("\u05D3\u05E0\u05D4 \u05DB\u05D4\u05DF"); // Dana Cohen, in Hebrew
            fields.body = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
        });
    PanelWindowDriver driver(GetParam().layout, QString::fromLatin1(GetParam().designMode),
                             QList<NotificationItem> { hebrew, ItemCatalogue::item(QStringLiteral("plain-1")) });
    ASSERT_TRUE(driver.exposed);
    QQuickItem* card = nullptr;
    ASSERT_TRUE(driver.waitFor([&] { return (card = driver.card(QStringLiteral("hebrew-1"))) != nullptr; }));
    driver.click(card, QPointF(card->width() / 2, 24));
    QQuickItem* title = nullptr;
    // Finding the header is not enough, since its text may not be set yet. The expected text goes
    // through ViewText::line because the header shows the title in that form, not raw.
    ASSERT_TRUE(driver.waitFor([&] { return (title = driver.find(QStringLiteral("headerTitle"))) != nullptr
                                            && title->property("text").toString() == ViewText::line(hebrew.title()); }));
    // Qt Quick text without an explicit alignment follows the direction of its content, which
    // would put this Hebrew name on the right. The effective value is read because it also takes
    // layout mirroring into account.
    EXPECT_EQ(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
}

INSTANTIATE_TEST_SUITE_P(PanelViews, HostileCard, layouts, layoutName);

namespace {

// U+2068 opens a directional isolate and U+2069 closes it, so an override between them cannot
// reorder the text around it. Both marks are required, and an empty string is not isolated.
bool isIsolated(const QString& shown)
{
    return shown.startsWith(u'\u2068') && shown.endsWith(u'\u2069');
}

}

// A card and its detail over megabytes of text show a part of it that lays out at once, and
// the detail opens; the notification keeps the text whole. A title with a right-to-left
// override is shown isolated, in the card and in the detail's header.
TEST(LongText, TheCardAndItsDetailShowAPartAndTheItemKeepsTheWhole)
{
    const struct {
        const char* name;
        qsizetype size;
    } cases[] = { { "1 MB", qsizetype(1) << 20 }, { "4 MB", qsizetype(4) << 20 }, { "10 MB", qsizetype(10) << 20 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The phrase has 18 characters and the division rounds down: for 1 MB, 1048576 / 18 gives
        // 58254 repeats, a body of 1048572 characters. Later checks therefore compare with
        // body.size(), not c.size.
        const QString words = QStringLiteral("lorem ipsum dolor ");
        const QString body = words.repeated(c.size / words.size());
        // U+202E makes what follows run right to left, so "gnp.exe" reads as "exe.png" on screen.
        // The title is about a tenth as long as the body.
        const QString title = QStringLiteral("Invoice \u202Egnp.exe ") + words.repeated(c.size / 10 / words.size());
        const NotificationItem item = ItemCatalogue::with(
            ItemCatalogue::item(QStringLiteral("long-1"), QStringLiteral("com.example.mail"), QStringLiteral("Mail")),
            [&](NotificationItemFields& fields) {
                fields.title = title;
                fields.body = body;
            });
        PanelWindowDriver driver(PanelRootModel::Layout::docked, QStringLiteral("panel"),
                                 QList<NotificationItem> { item, ItemCatalogue::item(QStringLiteral("plain-1")) });
        ASSERT_TRUE(driver.exposed);
        QQuickItem* card = nullptr;
        ASSERT_TRUE(driver.waitFor([&] { return (card = driver.card(QStringLiteral("long-1"))) != nullptr; }));

        const QString cardTitle = PanelWindowDriver::within(card, QStringLiteral("cardTitle"))->property("text").toString();
        const QString cardBody = PanelWindowDriver::within(card, QStringLiteral("cardBody"))->property("text").toString();
        EXPECT_TRUE(isIsolated(cardTitle)) << cardTitle.left(40).toStdString();
        // The margin of 4 covers the two isolate marks and two characters more.
        EXPECT_LE(cardTitle.size(), ViewText::lineLength + 4);
        EXPECT_LE(cardBody.size(), ViewText::lineLength + 1);
        EXPECT_TRUE(body.startsWith(cardBody.chopped(1)));
        QVariant data = card->property("itemData");
        // A QML var property can hand its value over wrapped in a QJSValue, which has to be
        // unwrapped before toMap() can find the entries.
        if (data.metaType() == QMetaType::fromType<QJSValue>())
            data = data.value<QJSValue>().toVariant();
        const NotificationItem kept = data.toMap().value(QStringLiteral("item")).value<NotificationItem>();
        EXPECT_EQ(kept.body().value_or(QString()).size(), body.size());
        EXPECT_EQ(kept.title(), title);

        driver.click(card, QPointF(card->width() / 2, 24));
        QQuickItem* detail = nullptr;
        EXPECT_TRUE(Waiting::until([&] { return (detail = driver.find(QStringLiteral("bodyText"))) != nullptr; }, 60000))
            << "the detail opened";
        // Going on to the next size, rather than ending the test, still gets the larger texts
        // tried.
        if (!detail)
            continue;
        const QString shown = detail->property("text").toString();
        EXPECT_LE(shown.size(), ViewText::blockLength + 1);
        // The lower bound matters as well: an empty text would pass the checks on either side of
        // it.
        EXPECT_GT(shown.size(), ViewText::blockLength / 2);
        EXPECT_TRUE(body.startsWith(shown.chopped(1)));
        // Copying all the detail shows copies the body whole.
        QGuiApplication::clipboard()->clear();
        driver.click(detail, QPointF(20, 8));
        ASSERT_TRUE(driver.waitFor([&] { return detail->hasActiveFocus(); }));
        // Select all can reach only the part on show, so a clipboard as long as the body cannot
        // have been filled from the selected text alone. The click before it is needed because key
        // presses go to the item with focus.
        QTest::keyClick(&driver.view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&driver.view, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(driver.waitFor([&] { return QGuiApplication::clipboard()->text().size() == body.size(); }));
        QQuickItem* header = nullptr;
        ASSERT_TRUE(driver.waitFor([&] { return (header = driver.find(QStringLiteral("headerTitle"))) != nullptr; }));
        EXPECT_TRUE(isIsolated(header->property("text").toString()));
    }
}
