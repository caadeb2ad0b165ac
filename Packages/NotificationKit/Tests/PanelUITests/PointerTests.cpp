// The panel's root views driven with the pointer, offscreen: each test clicks or hovers
// where a user would and checks what the models hold afterwards.

#include "PanelLayoutCases.h"
#include "PanelWindowDriver.h"
#include "TestSupport/QmlWarnings.h"

#include "DesignSystem/Text/Typography.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "PanelUI/Calendar/CalendarCardModel.h"
#include "PanelUI/Components/Card/CardDetailModels.h"
#include "PanelUI/Gallery/PanelViewScenes.h"
#include "NotificationFeed/NotificationFeed.h"
#include "PanelUI/Panel/PanelLayout.h"
#include "PanelUI/Components/Swipe/SwipeToDismissController.h"

#include <QImage>
#include <QPointer>
#include <QScopeGuard>
#include <QJSValue>
#include <QJsonDocument>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const QString updateID = QStringLiteral("com.apple.softwareupdate-2-1");
const QString mailID = QStringLiteral("com.example.mail-4-1");
const QString chatGroup = QStringLiteral("com.example.chat");
const QString calendarID = QStringLiteral("com.apple.iCal-5-1");

// A point on a card's text, clear of its buttons and of the dismiss button.
const QPointF onCardText(150, 30);

class PanelPointer : public ::testing::TestWithParam<LayoutCase> {
protected:
    // Before the view, so its loading is watched too.
    QmlWarnings warnings;
    PanelWindowDriver driver { GetParam().layout, QString::fromLatin1(GetParam().designMode) };

    void SetUp() override
    {
        ASSERT_TRUE(driver.exposed);
        ASSERT_TRUE(driver.errors().isEmpty()) << driver.errors().toStdString();
        ASSERT_NE(driver.card(updateID), nullptr);
        ASSERT_NE(driver.card(mailID), nullptr);
    }

    // Every click of these tests is normal use: none may make the views warn.
    void TearDown() override
    {
        EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
    }

    // A point of the window beside the column, outside the conversation panel once that has
    // come to rest (under load its frame can still be growing to fit its content).
    QPoint outside()
    {
        const QRectF chat = driver.restingValue([&] { return QVariant(driver.root->chatHost()->chatFrame()); }).toRectF();
        const double y = chat.bottom() + 20 < driver.view.height() ? chat.bottom() + 20 : chat.top() - 20;
        return QPoint(20, int(y));
    }

    // What the one loader of this name holds now: its item, or null while inactive.
    std::function<QObject*()> loaded(const QString& loaderName)
    {
        const QList<QQuickItem*> loaders = driver.made(loaderName);
        EXPECT_EQ(loaders.size(), 1) << loaderName.toStdString();
        QPointer<QQuickItem> loader = loaders.value(0);
        return [loader] { return loader ? loader->property("item").value<QObject*>() : nullptr; };
    }

    // Selects the card and waits until its conversation has emerged.
    void openConversation(const QString& id)
    {
        driver.click(driver.card(id), onCardText);
        ASSERT_TRUE(driver.waitFor([&] { return driver.root->chatHost()->presenter()->reveal() >= 1; }));
    }

    // The app filter bar's sideways-scrolling row around the "All" chip.
    QQuickItem* chipRow()
    {
        QQuickItem* row = driver.find(QStringLiteral("allChip"));
        while (row && !row->inherits("QQuickFlickable"))
            row = row->parentItem();
        return row;
    }

    // Waits until the conversation view shows a title: the view works.
    void expectTitleShown(QObject* view)
    {
        QQuickItem* title = PanelWindowDriver::within(qobject_cast<QQuickItem*>(view), QStringLiteral("headerTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(driver.waitFor([&] { return !title->property("text").toString().isEmpty(); }));
    }
};

}

// Selecting, switching, clicking inside the conversation panel and clicking beside it: only
// the last clears the selection.
TEST_P(PanelPointer, SelectionFollowsClicksOnCardsAndOnlyAClickOutsideClearsIt)
{
    driver.click(driver.card(updateID), onCardText);
    EXPECT_EQ(driver.selectedID(), updateID.toStdString());
    ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("conversationPanel")) != nullptr; }));

    driver.click(driver.card(mailID), onCardText);
    EXPECT_EQ(driver.selectedID(), mailID.toStdString()) << "another card takes the selection";
    EXPECT_TRUE(driver.root->chatHost()->hasPresentedItem());

    QQuickItem* panel = driver.find(QStringLiteral("conversationPanel"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(driver.waitFor([&] { return driver.root->chatHost()->presenter()->reveal() >= 1; }));
    driver.click(panel, QPointF(panel->width() / 3, panel->height() - 30));
    EXPECT_EQ(driver.selectedID(), mailID.toStdString()) << "a click inside the conversation panel keeps it";

    // Beside the card, in the column's side padding.
    QQuickItem* column = driver.find(QStringLiteral("listColumn"));
    ASSERT_NE(column, nullptr);
    driver.click(column, QPointF(4, driver.card(mailID)->mapToItem(column, QPointF(0, 30)).y()));
    EXPECT_EQ(driver.selectedID(), mailID.toStdString()) << "a click on the column's empty part keeps it";

    driver.click(outside());
    EXPECT_EQ(driver.selectedID(), "") << "a click beside the column clears it";
}

// The conversation's view is made for a selection and let go of when the conversation
// closes, with everything it held (bubbles, players, images); selecting again makes a new
// one for the new card.
TEST_P(PanelPointer, TheConversationViewExistsOnlyWhileAConversationIsShown)
{
    const auto view = loaded(QStringLiteral("conversationViewLoader"));
    EXPECT_EQ(view(), nullptr) << "no selection, no conversation view";

    openConversation(updateID);
    const QPointer<QObject> first = view();
    ASSERT_NE(first, nullptr);
    driver.click(outside());
    EXPECT_TRUE(driver.waitFor([&] { return first.isNull(); })) << "closing the conversation destroys its view";
    EXPECT_EQ(view(), nullptr);

    driver.click(driver.card(mailID), onCardText);
    ASSERT_TRUE(driver.waitFor([&] { return view() != nullptr; }));
    expectTitleShown(view());
}

// The conversation's surface (its shadow painted once) is made with the first conversation
// of a showing and kept while the panel shows; when the panel hides and clears the selection,
// as the shell does, the surface goes too, and the next conversation makes a new one that
// shows as before.
TEST_P(PanelPointer, TheConversationSurfaceStaysWhileThePanelShowsAndGoesWhenItHides)
{
    const auto surface = loaded(QStringLiteral("conversationSurfaceLoader"));
    EXPECT_EQ(surface(), nullptr) << "no conversation yet, no surface";

    openConversation(updateID);
    const QPointer<QObject> first = surface();
    ASSERT_NE(first, nullptr);
    driver.click(outside());
    ASSERT_TRUE(driver.waitFor([&] { return !driver.root->chatHost()->hasPresentedItem(); }));
    EXPECT_EQ(surface(), first.data()) << "kept while the panel shows";

    driver.view.hide();
    EXPECT_TRUE(driver.waitFor([&] { return first.isNull(); })) << "the hidden panel lets go of the surface";

    driver.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&driver.view));
    driver.click(driver.card(mailID), onCardText);
    ASSERT_TRUE(driver.waitFor([&] { return surface() != nullptr; })) << "the next conversation makes a new surface";
    const auto view = loaded(QStringLiteral("conversationViewLoader"));
    ASSERT_TRUE(driver.waitFor([&] { return view() != nullptr; }));
    expectTitleShown(view());
}

// The group header's capsule and the header itself each toggle the group exactly once.
TEST_P(PanelPointer, GroupToggleByCapsuleOrHeaderFlipsOnce)
{
    for (const bool collapseOthers : { false, true }) {
        driver.preferences.setCollapseOtherGroupsOnExpand(collapseOthers);
        for (const bool byCapsule : { true, false }) {
            QQuickItem* header = driver.groupHeader(chatGroup);
            ASSERT_NE(header, nullptr);
            QQuickItem* capsule = PanelWindowDriver::within(header, QStringLiteral("groupToggle"));
            ASSERT_NE(capsule, nullptr);
            const auto toggle = [&] {
                if (byCapsule)
                    driver.click(PanelWindowDriver::within(driver.groupHeader(chatGroup), QStringLiteral("groupToggle")));
                else
                    driver.click(driver.groupHeader(chatGroup), QPointF(200, 20));
            };
            toggle();
            EXPECT_EQ(driver.root->list()->expandedGroupIDs(), QStringList { chatGroup })
                << (byCapsule ? "capsule" : "header") << ", collapse others " << collapseOthers;
            EXPECT_EQ(driver.all(QStringLiteral("notificationCard")).size(), 7) << "every card of the group shows";
            toggle();
            EXPECT_TRUE(driver.root->list()->expandedGroupIDs().isEmpty());
            EXPECT_EQ(driver.made(QStringLiteral("notificationCard")).size(), driver.all(QStringLiteral("notificationCard")).size())
                << "a collapsed group of several makes no card behind its header";
        }
    }
}

// Hovering a card brings its dismiss button; clicking it dismisses that notification only.
TEST_P(PanelPointer, HoverShowsTheDismissButtonAndItDismisses)
{
    QQuickItem* card = driver.card(mailID);
    QQuickItem* button = nullptr;
    const auto dismissButton = [&] {
        return PanelWindowDriver::within(driver.card(mailID), QStringLiteral("dismissButton"));
    };
    const auto made = [&] { return driver.card(mailID)->findChildren<QQuickItem*>(QStringLiteral("dismissButton")).size(); };
    EXPECT_EQ(dismissButton(), nullptr) << "hidden until the pointer is over the card";
    EXPECT_EQ(made(), 0) << "a card at rest makes none";
    driver.hover(card, onCardText);
    ASSERT_TRUE(driver.waitFor([&] { return (button = dismissButton()) && button->scale() == 1; }));
    // Gone once the pointer has left and it has faded out; back when the pointer returns.
    driver.hover(driver.card(updateID), onCardText);
    ASSERT_TRUE(driver.waitFor([&] { return made() == 0; }));
    driver.hover(card, onCardText);
    ASSERT_TRUE(driver.waitFor([&] { return (button = dismissButton()) && button->scale() == 1; }));

    // The 8 pt glyph sits inside its 18 pt circle.
    QQuickItem* glyph = PanelWindowDriver::within(button, QStringLiteral("dismissGlyph"));
    ASSERT_NE(glyph, nullptr);
    EXPECT_LT(glyph->width(), button->width() / 2);

    const int before = driver.root->count();
    driver.click(button);
    ASSERT_TRUE(driver.waitFor([&] { return driver.card(mailID) == nullptr; }));
    EXPECT_EQ(driver.root->count(), before - 1);
    EXPECT_NE(driver.card(updateID), nullptr);
}

// A pressed action shows its spinner in place of its label while it runs, and the card's
// outcome line says what became of it once it did not simply succeed; the same for Open.
TEST_P(PanelPointer, ARunningActionShowsItsSpinnerThenItsOutcome)
{
    auto* service = qobject_cast<ScriptedNotificationActionService*>(driver.root->property("actionService").value<QObject*>());
    ASSERT_NE(service, nullptr);
    service->holdsResults = true;
    service->setOutcome(QStringLiteral("c1"), ActionOutcome::failed);
    service->openOutcome = ActionOutcome::notificationCenterUnreachable;

    const struct {
        QString itemID;
        const char* button;
        QString title;
        const char* spinner;
        QString message;
    } cases[] = {
        { calendarID, "actionButton", QStringLiteral("Accept"), "actionSpinner", QStringLiteral("Couldn't run this action.") },
        { mailID, "openButton", QStringLiteral("Open"), "openSpinner",
          QStringLiteral("No Notification Center is reachable on this computer.") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const auto inCard = [&](const char* name) {
            return PanelWindowDriver::within(driver.card(c.itemID), QString::fromLatin1(name));
        };
        // Made or not, shown or not.
        const auto made = [&](const char* name) {
            return driver.card(c.itemID)->findChildren<QQuickItem*>(QString::fromLatin1(name)).size();
        };
        ASSERT_NE(driver.card(c.itemID), nullptr);
        EXPECT_EQ(made(c.spinner), 0) << "a card at rest makes no spinner";
        EXPECT_EQ(made("outcomeMessage"), 0) << "nor an outcome line";
        QQuickItem* pressed = inCard(c.button);
        ASSERT_NE(pressed, nullptr);
        ASSERT_EQ(pressed->property("text").toString(), c.title);

        // The previous case's outcome line moves the cards below it: press where the button rests.
        ASSERT_FALSE(Waiting::restingFrame(*pressed).isEmpty()) << "the button never came to rest";
        driver.click(pressed);
        ASSERT_TRUE(driver.waitFor([&] { return inCard(c.spinner) != nullptr; })) << "the spinner shows while it runs";
        EXPECT_FALSE(inCard(c.button)->isEnabled()) << "a second press waits";
        EXPECT_EQ(inCard("outcomeMessage"), nullptr);

        ASSERT_TRUE(service->finishNext());
        QQuickItem* message = nullptr;
        ASSERT_TRUE(driver.waitFor([&] { return (message = inCard("outcomeMessage")) != nullptr; }));
        EXPECT_EQ(message->property("content").toMap().value(QStringLiteral("text")).toString(), c.message);
        EXPECT_TRUE(driver.waitFor([&] { return made(c.spinner) == 0; })) << "the spinner goes once it has run";
        EXPECT_TRUE(inCard(c.button)->isEnabled());
    }
}

// "Clear All" empties the panel.
TEST_P(PanelPointer, ClearAllEmptiesThePanel)
{
    QQuickItem* clear = driver.find(QStringLiteral("clearButton"));
    ASSERT_NE(clear, nullptr);
    driver.click(clear);
    ASSERT_TRUE(driver.waitFor([&] { return driver.root->count() == 0; }));
    auto* service = qobject_cast<ScriptedNotificationActionService*>(driver.root->property("actionService").value<QObject*>());
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->calls().contains(QStringLiteral("clearAll"))) << service->calls().join(u',').toStdString();
}

// A Clear All that Notification Center could not carry out says so under the title, with
// its cause, on a background of its own in both schemes; × puts it away.
TEST_P(PanelPointer, AClearAllThatFailedSaysWhyOnItsOwnBackground)
{
    auto* service = qobject_cast<ScriptedNotificationActionService*>(driver.root->property("actionService").value<QObject*>());
    ASSERT_NE(service, nullptr);
    service->clearAllResult = false;
    service->removalFailure = ActionOutcome::failed;
    driver.click(driver.find(QStringLiteral("clearButton")));
    ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("removalOutcomeText")) != nullptr; }))
        << "the notice shows after the failed clear";
    QQuickItem* text = driver.find(QStringLiteral("removalOutcomeText"));
    EXPECT_EQ(text->property("text").toString(),
              QStringLiteral("Notification Center's Clear All button could not be found or pressed, so the notifications were only hidden here."));
    EXPECT_EQ(driver.find(QStringLiteral("removalOutcomeSettings")), nullptr) << "access is not what was missing";

    for (const int scheme : { 0, 1 }) { // light, dark
        SCOPED_TRACE(scheme == 0 ? "light" : "dark");
        driver.view.rootObject()->setProperty("colorScheme", scheme);
        driver.settle();
        QQuickItem* notice = driver.find(QStringLiteral("removalOutcome"));
        ASSERT_NE(notice, nullptr);
        EXPECT_GT(notice->height(), text->height());
        QQuickItem* heading = driver.find(QStringLiteral("heading"));
        ASSERT_NE(heading, nullptr);
        EXPECT_GE(notice->mapToScene(QPointF()).y(), heading->mapToScene(QPointF(0, heading->height())).y()) << "under the title, not over it";
        const QColor fill = notice->property("color").value<QColor>();
        EXPECT_GE(fill.alphaF(), 0.9) << "a background of its own, not the panel's or nothing";
        // Drawn: beside the text, inside the notice, the pixels are the notice's colour.
        const QImage frame = driver.view.grabWindow();
        const QPoint inside = notice->mapToScene(QPointF(6, notice->height() / 2)).toPoint();
        const QColor drawn = frame.pixelColor(inside);
        EXPECT_LT(std::abs(drawn.red() - fill.red()) + std::abs(drawn.green() - fill.green()) + std::abs(drawn.blue() - fill.blue()), 30)
            << drawn.name().toStdString() << " drawn where the notice is " << fill.name().toStdString();
        EXPECT_GE(drawn.alpha(), 230);
        // Its text reads on it: light on the dark scheme's background, dark on the light one's.
        const QColor ink = text->property("color").value<QColor>();
        EXPECT_GT(std::abs(ink.lightnessF() - fill.lightnessF()), 0.4) << ink.name().toStdString() << " on " << fill.name().toStdString();
    }

    driver.click(driver.find(QStringLiteral("removalOutcomeClose")));
    ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("removalOutcome")) == nullptr; }));
}

// While the feed reads a backup copy of the database, a line under the title says so on a
// background of its own; it goes once the live database reads again.
TEST_P(PanelPointer, ABackupCopyOfTheDatabaseIsToldUnderTheTitle)
{
    EXPECT_EQ(driver.find(QStringLiteral("backupCopyNotice")), nullptr);
    driver.reader->onBackupCopy = true;
    driver.root->feed().refreshNow();
    ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("backupCopyNoticeText")) != nullptr; }));
    driver.settle(); // laid out
    EXPECT_EQ(driver.find(QStringLiteral("backupCopyNoticeText"))->property("text").toString(),
              QStringLiteral("Notification Center's database cannot be read right now, so the panel shows a backup copy that may be out of date."));
    QQuickItem* notice = driver.find(QStringLiteral("backupCopyNotice"));
    EXPECT_GE(notice->property("color").value<QColor>().alphaF(), 0.9);
    QQuickItem* clear = driver.find(QStringLiteral("clearButton"));
    ASSERT_NE(clear, nullptr);
    EXPECT_GE(notice->mapToScene(QPointF()).y(), clear->mapToScene(QPointF(0, clear->height())).y()) << "under the title";
    QQuickItem* firstCard = driver.card(updateID);
    ASSERT_NE(firstCard, nullptr);
    EXPECT_GE(firstCard->mapToScene(QPointF()).y(), notice->mapToScene(QPointF(0, notice->height())).y()) << "the cards make room";

    driver.reader->onBackupCopy = false;
    driver.root->feed().refreshNow();
    ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("backupCopyNotice")) == nullptr; }));
}

// A chip narrows the panel to its app; "All" widens it again. The chips start where the
// bar's paddings put them.
TEST_P(PanelPointer, ChipsFilterByApp)
{
    QQuickItem* all = driver.find(QStringLiteral("allChip"));
    QQuickItem* bar = chipRow();
    ASSERT_NE(bar, nullptr);
    EXPECT_DOUBLE_EQ(all->mapToItem(bar->parentItem(), QPointF()).x(), PanelLayout::FilterBar::firstChipX);

    const int everything = driver.root->count();
    driver.click(driver.find(QStringLiteral("filterChip"), "bundleID", QStringLiteral("com.example.mail")));
    EXPECT_EQ(driver.root->feed().selectedAppBundleID(), QStringLiteral("com.example.mail"));
    EXPECT_EQ(driver.root->count(), 1);
    EXPECT_TRUE(driver.root->isFiltered());

    driver.click(driver.find(QStringLiteral("allChip")));
    EXPECT_FALSE(driver.root->feed().selectedAppBundleID().has_value());
    EXPECT_EQ(driver.root->count(), everything);
}

// A row of chips wider than the bar scrolls by the vertical wheel too (the horizontal one is
// the row's own), and an arrow at each edge where it goes on says so and scrolls on a click.
TEST_P(PanelPointer, AChipRowWiderThanTheBarScrollsByTheVerticalWheelAndShowsWhereItGoesOn)
{
    driver.preferences.setFilterBarVisibleAppLimit(8);
    driver.settle();
    QQuickItem* all = driver.find(QStringLiteral("allChip"));
    QQuickItem* scroller = chipRow();
    ASSERT_NE(scroller, nullptr);
    QQuickItem* bar = scroller->parentItem();
    // Narrow enough that the chips of five apps cannot all show.
    bar->setWidth(220);
    driver.settle();
    ASSERT_GT(scroller->property("contentWidth").toDouble(), scroller->width());
    const auto contentX = [&] { return scroller->property("contentX").toDouble(); };
    const double start = contentX();
    EXPECT_EQ(driver.find(QStringLiteral("filterBarScrollBack")), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("filterBarScrollOn")), nullptr);
    // No chip is drawn (nor clicked) under a shown arrow: what shows of a chip, inside the
    // nearest item that clips it, ends before the arrow.
    const auto noChipUnderTheArrows = [&](const char* where) {
        QList<QQuickItem*> chips = driver.all(QStringLiteral("filterChip"));
        chips.prepend(all);
        for (const char* name : { "filterBarScrollBack", "filterBarScrollOn" }) {
            QQuickItem* arrow = driver.find(QString::fromLatin1(name));
            if (!arrow)
                continue;
            const QRectF arrowRect = arrow->mapRectToScene(QRectF(0, 0, arrow->width(), arrow->height()));
            for (QQuickItem* chip : chips) {
                QRectF shown = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
                for (QQuickItem* clipper = chip->parentItem(); clipper; clipper = clipper->parentItem())
                    if (clipper->clip()) {
                        shown &= clipper->mapRectToScene(QRectF(0, 0, clipper->width(), clipper->height()));
                        break;
                    }
                EXPECT_FALSE(shown.intersects(arrowRect)) << where << ": a chip lies under " << name;
            }
        }
    };
    noChipUnderTheArrows("at the start");

    // A vertical wheel turn down over the chips moves the row on.
    const QPoint over = PanelWindowDriver::pointIn(all);
    QWheelEvent down(over, driver.view.mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&driver.view, &down);
    EXPECT_TRUE(driver.waitFor([&] { return contentX() > start + 20; })) << contentX();
    EXPECT_NE(driver.find(QStringLiteral("filterBarScrollBack")), nullptr);
    driver.settle();
    noChipUnderTheArrows("half-way");

    // The arrow takes it to the end, where the trailing arrow goes.
    for (int press = 0; press < 6 && driver.find(QStringLiteral("filterBarScrollOn")); ++press) {
        driver.click(driver.find(QStringLiteral("filterBarScrollOn")));
        driver.settle();
    }
    EXPECT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("filterBarScrollOn")) == nullptr; }));
    const QQuickItem* lastChip = driver.all(QStringLiteral("filterChip")).last();
    const double lastRight = lastChip->mapToItem(scroller, QPointF(lastChip->width(), 0)).x();
    EXPECT_LE(lastRight, scroller->width() + 0.5) << "the last chip shows whole";
    driver.click(driver.find(QStringLiteral("filterBarScrollBack")));
    EXPECT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("filterBarScrollOn")) != nullptr; }));
}

// A chip picked from "More" takes the last place of a row too narrow for every chip: the row
// scrolls until that chip shows whole, clear of the edge arrows, and "More" lists only apps
// that have no chip.
TEST_P(PanelPointer, AChipPickedFromMoreShowsWholeAndMoreListsOnlyAppsWithoutAChip)
{
    driver.preferences.setFilterBarVisibleAppLimit(4);
    driver.settle();
    QQuickItem* scroller = chipRow();
    ASSERT_NE(scroller, nullptr);
    // Narrow enough that the last of four chips lies beyond the bar's end.
    scroller->parentItem()->setWidth(220);
    driver.settle();
    const QStringList overflow = [&] {
        QStringList ids;
        for (const QVariant& app : driver.root->filter()->property("overflowApps").toList())
            ids.append(app.toMap().value(QStringLiteral("bundleID")).toString());
        return ids;
    }();
    ASSERT_FALSE(overflow.isEmpty());
    const QString picked = overflow.last();

    driver.click(driver.find(QStringLiteral("moreChip")));
    ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("moreRow"), "bundleID", picked) != nullptr; }));
    driver.click(driver.find(QStringLiteral("moreRow"), "bundleID", picked));
    ASSERT_EQ(driver.root->feed().selectedAppBundleID(), picked);
    ASSERT_TRUE(driver.waitFor([&] { return driver.all(QStringLiteral("moreRow")).isEmpty(); }));

    // What shows of the chip: its frame inside the window of the row that is drawn.
    QQuickItem* window = driver.find(QStringLiteral("filterBarChipWindow"));
    ASSERT_NE(window, nullptr);
    const auto shownWhole = [&] {
        QQuickItem* chip = driver.find(QStringLiteral("filterChip"), "bundleID", picked);
        if (!chip)
            return false;
        const QRectF frame = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height())).adjusted(0.5, 0.5, -0.5, -0.5);
        return window->mapRectToScene(QRectF(0, 0, window->width(), window->height())).contains(frame);
    };
    EXPECT_TRUE(driver.restingValue([&] { return scroller->property("contentX"); }).isValid());
    EXPECT_TRUE(driver.waitFor(shownWhole)) << "the picked chip is cut by the bar's end or its arrow";

    QStringList chips;
    for (const QQuickItem* chip : driver.all(QStringLiteral("filterChip")))
        chips.append(chip->property("bundleID").toString());
    EXPECT_TRUE(chips.contains(picked));
    const QVariantList listed = driver.root->filter()->property("overflowApps").toList();
    for (const QVariant& app : listed)
        EXPECT_FALSE(chips.contains(app.toMap().value(QStringLiteral("bundleID")).toString())) << "More lists an app with a chip";
    EXPECT_EQ(driver.root->filter()->property("overflowCount").toInt(), listed.size());
}

// With fewer chips than apps, "More" lists the rest; choosing one filters by it and closes
// the popover.
TEST_P(PanelPointer, MorePopoverChoosesAnOverflowApp)
{
    driver.preferences.setFilterBarVisibleAppLimit(3);
    driver.settle();
    QQuickItem* more = driver.find(QStringLiteral("moreChip"));
    ASSERT_NE(more, nullptr);
    const QStringList overflow = [&] {
        QStringList ids;
        for (const QVariant& app : driver.root->filter()->property("overflowApps").toList())
            ids.append(app.toMap().value(QStringLiteral("bundleID")).toString());
        return ids;
    }();
    ASSERT_EQ(overflow.size(), 2);

    driver.click(more);
    ASSERT_TRUE(driver.waitFor([&] { return driver.all(QStringLiteral("moreRow")).size() == 2; }));
    QQuickItem* row = driver.find(QStringLiteral("moreRow"), "bundleID", overflow.last());
    ASSERT_NE(row, nullptr);
    driver.click(row);
    EXPECT_EQ(driver.root->feed().selectedAppBundleID(), overflow.last());
    EXPECT_TRUE(driver.waitFor([&] { return driver.all(QStringLiteral("moreRow")).isEmpty(); })) << "the popover closed";
    EXPECT_NE(driver.find(QStringLiteral("filterChip"), "bundleID", overflow.last()), nullptr) << "the chosen app has a chip now";
}

// A pick in the "More" popover is the popover's alone: the card beneath the row neither
// opens its conversation nor takes the click.
TEST_P(PanelPointer, AMorePickOverACardOpensNoDetail)
{
    driver.preferences.setFilterBarVisibleAppLimit(3);
    driver.settle();
    QQuickItem* more = driver.find(QStringLiteral("moreChip"));
    ASSERT_NE(more, nullptr);
    driver.click(more);
    ASSERT_TRUE(driver.waitFor([&] { return driver.all(QStringLiteral("moreRow")).size() == 2; }));
    // The row that lies over a card, and that card.
    QQuickItem* row = nullptr;
    QString under;
    ASSERT_TRUE(driver.waitFor([&] {
        for (QQuickItem* candidate : driver.all(QStringLiteral("moreRow"))) {
            const QPointF at = candidate->mapToScene(QPointF(candidate->width() / 2, candidate->height() / 2));
            for (QQuickItem* card : driver.all(QStringLiteral("notificationCard")))
                if (card->mapRectToScene(QRectF(0, 0, card->width(), card->height())).contains(at)) {
                    row = candidate;
                    under = card->property("itemID").toString();
                    return true;
                }
        }
        return false;
    })) << "no row of the popover lies over a card";
    const QString chosen = row->property("bundleID").toString();
    driver.click(row);
    EXPECT_EQ(driver.root->feed().selectedAppBundleID(), chosen);
    EXPECT_TRUE(driver.waitFor([&] { return driver.all(QStringLiteral("moreRow")).isEmpty(); })) << "the popover closed";
    driver.settle();
    EXPECT_EQ(driver.selectedID(), "") << "the card beneath, " << under.toStdString() << ", was clicked too (chose " << chosen.toStdString() << ")";
    EXPECT_FALSE(driver.root->chatHost()->hasPresentedItem());
}

// A chip's tooltip shows below the chip, within the filter bar's width: it covers neither the
// panel's title nor the "More" chip, for the first chip nor for the last one beside "More".
TEST_P(PanelPointer, ChipTooltipsCoverNeitherTheTitleNorTheMoreChip)
{
    driver.preferences.setFilterBarVisibleAppLimit(3);
    driver.settle();
    QQuickItem* more = driver.find(QStringLiteral("moreChip"));
    QQuickItem* heading = driver.find(QStringLiteral("heading"));
    ASSERT_NE(more, nullptr);
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(chipRow(), nullptr);
    const QQuickItem* bar = chipRow()->parentItem();
    const auto sceneRect = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    // The shown tooltip's whole box (its background and text), once it has fully appeared.
    const auto shownTip = [&]() -> QQuickItem* {
        QQuickItem* text = driver.find(QStringLiteral("toolTipText"));
        QQuickItem* box = text ? text->parentItem() : nullptr;
        return box && box->isVisible() && box->opacity() >= 1 ? box : nullptr;
    };
    const QList<QQuickItem*> chips = driver.all(QStringLiteral("filterChip"));
    ASSERT_EQ(chips.size(), 3);
    for (QQuickItem* chip : { chips.first(), chips.last() }) {
        SCOPED_TRACE(chip->property("bundleID").toString().toStdString());
        driver.hover(chip);
        ASSERT_TRUE(driver.waitFor([&] { return shownTip() != nullptr; })) << "no tooltip shows";
        QQuickItem* tip = shownTip();
        EXPECT_EQ(driver.find(QStringLiteral("toolTipText"))->property("text").toString(), chip->property("help").toString());
        const QRectF box = driver.restingValue([&] { return QVariant(sceneRect(tip)); }).toRectF();
        EXPECT_FALSE(box.intersects(sceneRect(heading))) << "over the title";
        EXPECT_FALSE(box.intersects(sceneRect(more))) << "over More";
        EXPECT_GE(box.top(), sceneRect(chip).bottom()) << "below the chip";
        EXPECT_GE(box.left(), sceneRect(bar).left() - 0.5) << "inside the panel";
        EXPECT_LE(box.right(), sceneRect(bar).right() + 0.5) << "inside the panel";
        driver.hover(heading);
        ASSERT_TRUE(driver.waitFor([&] { return driver.find(QStringLiteral("toolTipText")) == nullptr; })) << "the tooltip stays";
    }
}

// The heading keeps its full text beside the count, "Clear All" and "More", in the
// interface font.
TEST_P(PanelPointer, HeadingFitsBesideCountClearAndMore)
{
    driver.preferences.setFilterBarVisibleAppLimit(3);
    driver.settle();
    ASSERT_NE(driver.find(QStringLiteral("moreChip")), nullptr);
    ASSERT_NE(driver.find(QStringLiteral("clearButton")), nullptr);
    QQuickItem* heading = driver.find(QStringLiteral("heading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->property("text").toString(), QStringLiteral("Notification Center"));
    EXPECT_EQ(heading->property("font").value<QFont>().family(), Typography::interfaceFamily);
    EXPECT_FALSE(heading->property("truncated").toBool()) << "elided to fit";
}

// Scrolling the docked list moves cards under nothing: the title and the filter bar above
// the list look the same before and after.
TEST_P(PanelPointer, ScrolledCardsStayBelowTheTitleAndFilterBar)
{
    if (GetParam().layout != PanelRootModel::Layout::docked)
        GTEST_SKIP() << "the floating column grows with its cards";
    auto* list = driver.find(QStringLiteral("cardList"));
    ASSERT_NE(list, nullptr);
    const QRect above(int(list->mapToScene(QPointF()).x()), 0, int(list->width()), int(list->mapToScene(QPointF()).y()) - 1);
    const QImage before = driver.view.grabWindow().copy(above);
    list->setProperty("contentY", list->property("contentY").toDouble() + 160);
    driver.settle();
    ASSERT_GT(list->property("contentY").toDouble(), 100) << "the list scrolled";
    EXPECT_EQ(driver.view.grabWindow().copy(above), before);
}

// The surface under the cards follows them: pinched at the gaps between cards in the
// card-shaped modes, plain otherwise; the floating backdrop ends below the last card, not
// at the window's bottom.
TEST_P(PanelPointer, SurfaceFollowsTheCardFrames)
{
    const bool cardShaped = GetParam().designMode == std::string("panel") || GetParam().designMode == std::string("floating");
    if (GetParam().layout == PanelRootModel::Layout::docked) {
        const QVariantList seams = driver.view.rootObject()->property("columnSeams").toList();
        if (!cardShaped) {
            EXPECT_TRUE(seams.isEmpty());
            return;
        }
        ASSERT_GE(seams.size(), 3) << "one pinch per gap between neighbouring cards";
        for (const QVariant& seam : seams)
            EXPECT_DOUBLE_EQ(seam.toMap()["lower"].toDouble() - seam.toMap()["upper"].toDouble(), 10) << "the list's spacing";
        return;
    }
    auto* registry = driver.view.rootObject()->property("islandRegistry").value<QObject*>();
    ASSERT_NE(registry, nullptr);
    ASSERT_TRUE(registry->property("hasBounds").toBool());
    const QRectF bounds = registry->property("bounds").toRectF();
    QQuickItem* last = driver.card(mailID);
    const double lastBottom = last->mapToScene(QPointF(0, last->height())).y();
    EXPECT_NEAR(bounds.bottom(), lastBottom + 4, 1) << "4 pt below the last card";
    EXPECT_LT(bounds.bottom(), driver.view.height() - 40);
    EXPECT_GE(registry->property("seams").toList().size(), 3) << "pinched between the toolbar and the cards";
    EXPECT_EQ(driver.root->navigation().contentFrameInPanel().value_or(QRectF()), registry->property("contentBounds").toRectF());
}

// Every card draws a surface of its own with floating chrome (so text never sits on the
// bare window), and none in the docked column, whose surface lies under all cards.
TEST_P(PanelPointer, CardsDrawTheirOwnSurfaceWithFloatingChrome)
{
    const bool floating = GetParam().layout == PanelRootModel::Layout::floating;
    for (QQuickItem* card : driver.all(QStringLiteral("notificationCard"))) {
        QQuickItem* surface = PanelWindowDriver::within(card, QStringLiteral("cardSurface"));
        EXPECT_EQ(surface != nullptr, floating) << card->property("itemID").toString().toStdString();
        if (surface) {
            EXPECT_GT(surface->property("layerCount").toInt(), 0);
        }
    }
}

// A card dragged far to the right flies out and is dismissed, in every design mode; a drag
// under the closing distance, released slowly, springs back and keeps the card.
TEST_P(PanelPointer, DraggingACardRightDismissesItPastTheThresholdAndSpringsBackBelowIt)
{
    // Presses on the card's text, moves right in steps 16 ms apart (a 60 Hz pointer, so the
    // release velocity is a real one) and releases there.
    const auto drag = [&](QQuickItem* card, int distance, int steps) {
        const QPoint start = PanelWindowDriver::pointIn(card, onCardText);
        QTest::mouseMove(&driver.view, start);
        QTest::mousePress(&driver.view, Qt::LeftButton, {}, start);
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(&driver.view, start + QPoint(distance * step / steps, 0), 16);
        QTest::mouseRelease(&driver.view, Qt::LeftButton, {}, start + QPoint(distance, 0), 16);
    };
    // The swipe model of the wrapper nearest around a card.
    const auto swipeOf = [](QQuickItem* item) -> const SwipeToDismissController* {
        for (; item; item = item->parentItem())
            if (auto* found = item->findChild<SwipeToDismissController*>(QString(), Qt::FindDirectChildrenOnly))
                return found;
        return nullptr;
    };
    const auto sceneX = [&](const QString& id) { return driver.card(id)->mapToScene(QPointF(0, 0)).x(); };

    const double restingX = sceneX(mailID);
    drag(driver.card(mailID), 50, 5);
    ASSERT_NE(driver.card(mailID), nullptr);
    // It followed the pointer, then comes back to where it was.
    ASSERT_TRUE(driver.waitFor([&] { return driver.card(mailID) && qAbs(sceneX(mailID) - restingX) < 0.5; }))
        << "stuck at " << sceneX(mailID) - restingX;
    const SwipeToDismissController* swipe = swipeOf(driver.card(mailID));
    ASSERT_NE(swipe, nullptr);
    EXPECT_EQ(swipe->animation(), SwipeToDismissController::Animation::SpringBack);
    EXPECT_FALSE(swipe->isClosing()) << "a short drag keeps the card";

    const int before = driver.root->count();
    drag(driver.card(mailID), 320, 8);
    ASSERT_TRUE(driver.waitFor([&] { return driver.card(mailID) == nullptr; }));
    EXPECT_EQ(driver.root->count(), before - 1);
    EXPECT_NE(driver.card(updateID), nullptr) << "only the dragged card goes";
}

// A card that leaves the list while the pointer holds it (a poll removed its notification,
// or its group changed) goes without a word, whichever button holds it and whether the press
// has become a drag; the release lands on what is there now and the list goes on answering.
TEST_P(PanelPointer, ACardLeavingWhileHeldGoesQuietly)
{
    const struct {
        const char* what;
        Qt::MouseButton button;
        int dragged;
        bool inExpandedGroup;
    } cases[] = {
        { "pressed", Qt::LeftButton, 0, false },
        { "pressed with the secondary button", Qt::RightButton, 0, false },
        { "dragged sideways", Qt::LeftButton, 60, false },
        { "pressed in an open group", Qt::LeftButton, 0, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.inExpandedGroup && driver.root->list()->expandedGroupIDs().isEmpty()) {
            driver.click(PanelWindowDriver::within(driver.groupHeader(chatGroup), QStringLiteral("groupToggle")));
            ASSERT_TRUE(driver.waitFor([&] { return driver.root->list()->expandedGroupIDs() == QStringList { chatGroup }; }));
            driver.settle();
        }
        // A card shown whole in the window, in the open group or not, other than the one
        // clicked afterwards.
        const QList<QQuickItem*> cards = driver.all(QStringLiteral("notificationCard"));
        const auto held = std::find_if(cards.cbegin(), cards.cend(), [&](QQuickItem* card) {
            const QString id = card->property("itemID").toString();
            const QRectF frame = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            return id != updateID && id.startsWith(chatGroup) == c.inExpandedGroup && frame.top() >= 0
                && frame.bottom() <= driver.view.height();
        });
        ASSERT_NE(held, cards.cend());
        QQuickItem* card = *held;
        const QString id = card->property("itemID").toString();
        const QPoint start = PanelWindowDriver::pointIn(card, onCardText);
        QTest::mouseMove(&driver.view, start);
        QTest::mousePress(&driver.view, c.button, {}, start);
        for (int step = 1; step <= 4 && c.dragged; ++step)
            QTest::mouseMove(&driver.view, start + QPoint(c.dragged * step / 4, 0), 16);

        // The release comes before the card's deletion has run, as it can in the program
        // when both wait in the same pass of the event loop: the card has left the window
        // but still exists.
        const QPointer<QQuickItem> leaving = card;
        QList<NotificationItem> items = driver.root->list()->items();
        items.removeIf([&](const NotificationItem& item) { return item.id() == id; });
        driver.root->list()->setItems(items);
        QMetaObject::invokeMethod(driver.find(QStringLiteral("cardList")), "forceLayout");
        ASSERT_FALSE(leaving.isNull());
        EXPECT_EQ(leaving->window(), nullptr);
        QTest::mouseRelease(&driver.view, c.button, {}, start + QPoint(c.dragged, 0));
        EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
        QmlWarnings::lines().clear();
        ASSERT_TRUE(driver.waitFor([&] { return leaving.isNull(); }));

        // The list still answers the pointer: a click selects the card under it, once the
        // rows that moved up in its place have come to rest.
        ASSERT_NE(driver.card(updateID), nullptr);
        ASSERT_FALSE(Waiting::restingFrame(*driver.card(updateID)).isEmpty()) << "the card never came to rest";
        driver.click(driver.card(updateID), onCardText);
        EXPECT_EQ(driver.selectedID(), updateID.toStdString());
        driver.root->navigation().clearSelection();
        driver.settle();
    }
}

// A group that leaves while the pointer holds its header, on the header itself or on its
// Show capsule (which takes the press for itself), goes without a word too.
TEST_P(PanelPointer, AGroupLeavingWhileItsHeaderIsHeldGoesQuietly)
{
    for (const bool onCapsule : { false, true }) {
        SCOPED_TRACE(onCapsule ? "on the Show capsule" : "on the header");
        QQuickItem* header = driver.groupHeader(chatGroup);
        ASSERT_NE(header, nullptr);
        ASSERT_FALSE(Waiting::restingFrame(*header).isEmpty()) << "the header never came to rest";
        QQuickItem* target = onCapsule ? PanelWindowDriver::within(header, QStringLiteral("groupToggle")) : header;
        ASSERT_NE(target, nullptr);
        const QPoint at = onCapsule ? PanelWindowDriver::pointIn(target) : PanelWindowDriver::pointIn(header, QPointF(200, 20));
        QTest::mouseMove(&driver.view, at);
        QTest::mousePress(&driver.view, Qt::LeftButton, {}, at);

        const QPointer<QQuickItem> leaving = header;
        const QList<NotificationItem> before = driver.root->list()->items();
        QList<NotificationItem> items = before;
        items.removeIf([](const NotificationItem& item) { return item.appBundleID() == chatGroup; });
        driver.root->list()->setItems(items);
        QMetaObject::invokeMethod(driver.find(QStringLiteral("cardList")), "forceLayout");
        ASSERT_FALSE(leaving.isNull());
        EXPECT_EQ(leaving->window(), nullptr);
        QTest::mouseRelease(&driver.view, Qt::LeftButton, {}, at);
        EXPECT_TRUE(QmlWarnings::lines().isEmpty()) << QmlWarnings::lines().join(u'\n').toStdString();
        QmlWarnings::lines().clear();
        ASSERT_TRUE(driver.waitFor([&] { return leaving.isNull(); }));
        EXPECT_TRUE(driver.root->list()->expandedGroupIDs().isEmpty()) << "the release toggled nothing";

        // The group comes back for the next case.
        driver.root->list()->setItems(before);
        ASSERT_TRUE(driver.waitFor([&] { return driver.groupHeader(chatGroup) != nullptr; }));
        driver.settle();
    }
}

// A card's context menu follows the arrow keys (the highlighted entry moves down and back)
// and Escape closes it; keyboard navigation must not make the menu's list warn.
TEST_P(PanelPointer, ContextMenuFollowsTheArrowKeys)
{
    // The entries of the open menu, in order (popups live in the window's overlay).
    const auto entries = [&] {
        QList<QQuickItem*> found;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (item->inherits("QQuickMenuItem"))
                found.append(item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(driver.view.contentItem());
        return found;
    };
    const auto highlighted = [&] {
        const QList<QQuickItem*> shown = entries();
        for (qsizetype i = 0; i < shown.size(); ++i)
            if (shown[i]->property("highlighted").toBool())
                return int(i);
        return -1;
    };
    driver.click(driver.card(mailID), onCardText, Qt::RightButton);
    ASSERT_TRUE(driver.waitFor([&] { return entries().size() >= 2 && entries().first()->isVisible(); }));
    EXPECT_EQ(highlighted(), -1) << "no entry is current before a key";
    QTest::keyClick(&driver.view, Qt::Key_Down);
    const int first = highlighted();
    EXPECT_GE(first, 0);
    QTest::keyClick(&driver.view, Qt::Key_Down);
    EXPECT_GT(highlighted(), first);
    QTest::keyClick(&driver.view, Qt::Key_Up);
    EXPECT_EQ(highlighted(), first);
    QTest::keyClick(&driver.view, Qt::Key_Escape);
    ASSERT_TRUE(driver.waitFor([&] {
        const QList<QQuickItem*> left = entries();
        return std::none_of(left.cbegin(), left.cend(), [](const QQuickItem* entry) { return entry->isVisible(); });
    }));
    EXPECT_NE(driver.card(mailID), nullptr) << "closing the menu triggers nothing";
}

// A reply opened from outside the list (a banner's Reply) points the conversation at its
// notification's card, not at whatever card stands where a conversation without a card would
// point: a card inside a collapsed group opens that group, a card already shown is pointed at.
// Each reply comes to a list at rest: a card that no longer moves reports no new frame, and
// the conversation points at it all the same.
TEST_P(PanelPointer, AReplyFromOutsidePointsAtItsCard)
{
    ASSERT_TRUE(driver.root->list()->expandedGroupIDs().isEmpty());
    const QList<NotificationItem> chats = driver.root->list()->groupItems(chatGroup);
    ASSERT_GE(chats.size(), 2);
    const struct {
        const char* name;
        QString replied;
        QStringList expandedGroups;
    } cases[] = {
        { "inACollapsedGroup", chats.last().id(), { chatGroup } }, // not the card the group shows on top
        { "shownAlone", mailID, { chatGroup } }, // another group's opening stays as it was
    };
    for (const auto& reply : cases) {
        SCOPED_TRACE(reply.name);
        ASSERT_FALSE(Waiting::restingFrame(*driver.card(mailID)).isEmpty()) << "the list never came to rest";
        driver.root->navigation().showReply(reply.replied);
        driver.settle();
        EXPECT_EQ(driver.root->list()->expandedGroupIDs(), reply.expandedGroups);
        ASSERT_TRUE(driver.waitFor([&] { return driver.card(reply.replied) != nullptr; })) << "the replied card shows";
        EXPECT_EQ(driver.selectedID(), reply.replied.toStdString());

        const auto anchorOnCard = [&] {
            const std::optional<QRectF> anchor = driver.root->navigation().anchorInPanel();
            QQuickItem* card = driver.card(reply.replied);
            if (!anchor || anchor->isEmpty() || !card)
                return false;
            const QRectF frame = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            return qAbs(anchor->center().y() - frame.center().y()) < 2 && qAbs(anchor->height() - frame.height()) < 2;
        };
        EXPECT_TRUE(driver.waitFor(anchorOnCard)) << "the conversation points at the replied card";
        const QRectF chat = driver.root->chatHost()->chatFrame();
        EXPECT_NEAR(driver.root->chatHost()->caretCenterY(), driver.root->navigation().anchorInPanel().value_or(QRectF()).center().y() - chat.top(), 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(PanelViews, PanelPointer, layouts, layoutName);

namespace {

NotificationItem calendarEvent(const QString& id, QList<NotificationAction> actions = {})
{
    NotificationItemFields fields;
    fields.id = id;
    fields.appBundleID = QStringLiteral("com.apple.iCal");
    fields.appName = QStringLiteral("Calendar");
    fields.title = QStringLiteral("Design review");
    fields.body = QStringLiteral("In 5 minutes");
    fields.timestamp = Date::fromQDateTime(PanelViewScenes::sceneNow().addSecs(-60));
    fields.actions = std::move(actions);
    return NotificationItem(std::move(fields));
}

}

// A calendar card loads its event through its own model when it appears; with a meeting
// link and nothing else to press, the bar offers "Join".
TEST(PanelPointerCard, CalendarCardLoadsItsEventAndOffersJoin)
{
    QList<ScriptedCalendarCardModel*> models;
    const auto uninstall = qScopeGuard([] { CardDetailModels::install(nullptr, nullptr); });
    CardDetailModels::install(
        [&](QObject* parent) {
            auto* model = new ScriptedCalendarCardModel(parent);
            EventDetails details;
            details.title = QStringLiteral("Design review");
            details.meeting = MeetingLink { QUrl(QStringLiteral("https://meet.example.com/abc")), QStringLiteral("Meet") };
            model->scriptedDetails = details;
            models.append(model);
            return model;
        },
        nullptr);
    {
        PanelWindowDriver driver(PanelRootModel::Layout::docked, QStringLiteral("panel"),
                                 QList<NotificationItem> { calendarEvent(QStringLiteral("com.apple.iCal-1-800000000.0")) });
        ASSERT_TRUE(driver.errors().isEmpty()) << driver.errors().toStdString();
        QQuickItem* card = driver.card(QStringLiteral("com.apple.iCal-1-800000000.0"));
        ASSERT_NE(card, nullptr);
        const bool loaded = std::any_of(models.begin(), models.end(), [](ScriptedCalendarCardModel* model) {
            return model->loadedItemIDs == QStringList { QStringLiteral("com.apple.iCal-1-800000000.0") };
        });
        EXPECT_TRUE(loaded) << "the card's model loaded its event";
        QQuickItem* join = PanelWindowDriver::within(card, QStringLiteral("joinButton"));
        ASSERT_NE(join, nullptr) << "Join is shown; the plan: "
                                 << QJsonDocument::fromVariant(card->property("plan").value<QJSValue>().toVariant()).toJson().toStdString();
        EXPECT_EQ(join->property("text").toString(), QStringLiteral("Join Meet"));
    }
}
