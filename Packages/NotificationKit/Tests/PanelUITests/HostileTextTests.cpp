// Notification text is foreign: a card shows a title and body full of markup exactly as
// written, in every design mode, and no link in it is live.

#include "ItemCatalogue.h"
#include "PanelLayoutCases.h"
#include "PanelWindowDriver.h"
#include "TestSupport/QmlWarnings.h"

#include "TestSupport/ForeignText.h"
#include "TestSupport/ShownText.h"

#include <gtest/gtest.h>

namespace {

class HostileCard : public ::testing::TestWithParam<LayoutCase> { };

}

TEST_P(HostileCard, ShowsTagsAsWrittenWithNoLiveLink)
{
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
    ASSERT_TRUE(driver.waitFor([&] { return (card = driver.card(QStringLiteral("hostile-1"))) != nullptr; }));

    for (const QString& raw : { ForeignText::title, ForeignText::body }) {
        const QList<QQuickItem*> shown = ShownText::showing(card, raw);
        ASSERT_FALSE(shown.isEmpty()) << raw.toStdString();
        for (QQuickItem* text : shown)
            EXPECT_EQ(ShownText::linkUnder(text).toStdString(), "") << raw.toStdString();
    }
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
    ASSERT_TRUE(driver.waitFor([&] { return (title = driver.find(QStringLiteral("headerTitle"))) != nullptr
                                            && title->property("text").toString() == hebrew.title(); }));
    EXPECT_EQ(title->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
}

INSTANTIATE_TEST_SUITE_P(PanelViews, HostileCard, layouts, layoutName);
