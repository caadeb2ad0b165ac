#include "BannerTestbed.h"

#include "Banners/BannerWindow.h"
#include "CalendarKit/CalendarService.h"
#include "CalendarKit/EventAlertID.h"
#include "CalendarKit/EventAlertMonitor.h"
#include "CalendarStore/ScriptedCalendarStore.h"
#include "PanelUI/Calendar/CalendarCardModel.h"
#include "PanelUI/Calendar/CalendarServiceCardModel.h"
#include "PanelUI/Components/Card/CardDetailModels.h"
#include "TestSupport/ForeignText.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/ShownText.h"
#include "TestSupport/Waiting.h"

#include <QQuickItem>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickWindow>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <QTest>

namespace {

// How far a banner's card stands right of its place while it slides.
double slideOffset(const QQuickItem* card)
{
    return card->property("slideOffset").toDouble();
}

class BannerWindowView : public BannerTestbed {
protected:
    void SetUp() override
    {
        usesRealWindow = true;
        start();
    }

    BannerWindow& window() { return static_cast<BannerWindow&>(controller->window()); }

public:
    BannerWindow& windowForTests() { return window(); }
    BannerController* controllerForTests() { return controller.get(); }

protected:

    void showAndExpose(const NotificationItem& item, const std::optional<SystemBanner>& caught)
    {
        ASSERT_TRUE(window().errors().isEmpty()) << window().errors().toStdString();
        controller->show(item, false, caught);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window().view()));
        // The first layout pass reports the stack's size to the controller.
        ASSERT_TRUE(Waiting::until([&] { return window().frame().height() > 50; }));
        // The banner moves in from the screen's edge: clicks wait until it is in place.
        ASSERT_TRUE(Waiting::until([&] { return bannerIsInPlace(); }));
    }

    // The newest banner stands at its place at the top of the stack, fully drawn.
    bool bannerIsInPlace()
    {
        const auto* stack = window().view().rootObject()->findChild<QQuickItem*>(QStringLiteral("bannerStack"));
        const auto* content = stack ? stack->property("contentItem").value<QQuickItem*>() : nullptr;
        if (!content)
            return false;
        const QList<QQuickItem*> cards = content->childItems();
        return std::any_of(cards.cbegin(), cards.cend(), [](const QQuickItem* card) {
            return card->property("slotID").isValid() && card->y() == 0 && slideOffset(card) == 0 && card->opacity() == 1;
        });
    }
};

TEST_F(BannerWindowView, ClickingABannerPressesTheSystemsBannerAndTheWindowGoes)
{
    const NotificationItem item = makeItem({ .id = QStringLiteral("a"), .title = QStringLiteral("Build finished"),
                                             .body = QStringLiteral("All 212 tests passed") });
    showAndExpose(item, bannerFor(QStringLiteral("Build finished")));

    // The window hugs the top right of the screen's available area and is as tall as the stack.
    const QRect available = window().mainScreenAvailableFrame().value();
    EXPECT_EQ(window().frame().right(), available.right());
    EXPECT_EQ(window().frame().top(), available.top() + 4);
    EXPECT_EQ(window().frame().width(), 414);
    EXPECT_EQ(window().frame().height(), int(std::ceil(window().view().rootObject()->implicitHeight())));

    QTest::mouseClick(&window().view(), Qt::LeftButton, {}, QPoint(200, 40));
    EXPECT_EQ(interceptor->opened.size(), 1);
    EXPECT_TRUE(queue().isEmpty());
    advance(0.35);
    EXPECT_FALSE(window().isVisible());
}

TEST_F(BannerWindowView, ClickingAMessagesBannerOpensTheReplyViewInsteadOfTheApp)
{
    const NotificationItem item = makeItem({ .id = QStringLiteral("m"), .app = QStringLiteral("com.apple.MobileSMS"),
                                             .title = QStringLiteral("Ana"), .body = QStringLiteral("lunch?"),
                                             .reply = ReplyCapability::appleScript(), .appName = QStringLiteral("Messages") });
    showAndExpose(item, std::nullopt);
    QTest::mouseClick(&window().view(), Qt::LeftButton, {}, QPoint(200, 40));
    ASSERT_EQ(center.replies.size(), 1);
    EXPECT_EQ(center.replies[0].first, QStringLiteral("m"));
    EXPECT_TRUE(actionService.opened.isEmpty());
    EXPECT_TRUE(interceptor->opened.isEmpty());
}

// A banner whose title and body look like markup shows them as written; no link is live.
TEST_F(BannerWindowView, ForeignTextIsShownAsWritten)
{
    const NotificationItem item = makeItem({ .id = QStringLiteral("h"), .title = ForeignText::title, .body = ForeignText::body,
                                             .appName = ForeignText::appName });
    showAndExpose(item, std::nullopt);
    QQuickItem* root = window().view().rootObject();
    for (const QString& raw : { ForeignText::title, ForeignText::body }) {
        const QList<QQuickItem*> shown = ShownText::showing(root, raw);
        ASSERT_FALSE(shown.isEmpty()) << raw.toStdString();
        for (QQuickItem* text : shown)
            EXPECT_EQ(ShownText::linkUnder(text).toStdString(), "") << raw.toStdString();
    }
    EXPECT_EQ(ShownText::readingMarkup(root).join(u'\n').toStdString(), "");
}

// A calendar banner's card grows once its event has loaded, after the banner came in: the
// window grows with it instead of cutting off the card's buttons.
TEST_F(BannerWindowView, TheWindowFollowsACardThatGrowsAfterComingIn)
{
    const auto uninstall = qScopeGuard([] { CardDetailModels::install(nullptr, nullptr); });
    CardDetailModels::install(
        [](QObject* parent) -> CalendarCardModel* {
            auto* model = new ScriptedCalendarCardModel(parent);
            EventDetails details;
            details.calendarName = QStringLiteral("Work");
            details.location = QStringLiteral("Room 4");
            details.meeting = MeetingLink { QUrl(QStringLiteral("https://acme.zoom.us/j/42")), QStringLiteral("Zoom") };
            model->scriptedDetails = details;
            return model;
        },
        nullptr);
    const NotificationItem item = makeItem({ .id = QStringLiteral("c"), .app = QStringLiteral("com.apple.iCal"),
                                             .title = QStringLiteral("Team standup"), .body = QStringLiteral("Starts in 3 min"),
                                             .appName = QStringLiteral("Calendar") });
    showAndExpose(item, std::nullopt);
    QQuickItem* root = window().view().rootObject();
    // The cards are the list's delegates: found through the visual tree.
    ASSERT_TRUE(Waiting::until([&] { return QuickItems::named(root, QStringLiteral("calendarEventDetails"), QuickItems::Among::shown); }));
    const QQuickItem* card = QuickItems::named(root, QStringLiteral("notificationCard"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Waiting::until([&] { return window().frame().height() >= int(card->height()) + 20; }))
        << "window " << window().frame().height() << ", card " << card->height();
}


// What keeps an invitation's details from the card when its alert comes in.
struct LateDetails {
    const char* name;
    // Before the alert: the calendar store as it is then.
    std::function<void(ScriptedCalendarStore&, QList<ScriptedCalendarStore::ScriptedEvent>& heldBack)> before;
};

void PrintTo(const LateDetails& details, std::ostream* out)
{
    *out << details.name;
}

class EventAlertBanner : public BannerWindowView, public testing::WithParamInterface<LateDetails> {};

// An event alert that comes in before the calendar store can tell its event (its access not
// decided yet, its calendars still being read) shows the event's calendar, organizer and
// answer buttons as soon as the store has them.
TEST_P(EventAlertBanner, AnAlertShownBeforeItsEventIsReadGetsItsDetailsWhenTheyArrive)
{
    const Date start = clock.now().addingSeconds(300);
    auto made = ScriptedCalendarStore::fromJson(QJsonDocument::fromJson(R"({
        "calendars": [{"id": "work", "title": "Work", "color": "#3478F6"}],
        "events": [{"id": "review", "calendar": "work", "title": "Design review", "start": 300, "end": 3900,
                    "organizer": {"name": "Anna Berg"},
                    "attendees": [{"isCurrentUser": true, "status": 1}, {"isCurrentUser": false, "status": 2}]}]
    })").object(), clock.now());
    ScriptedCalendarStore& store = *made;
    QList<ScriptedCalendarStore::ScriptedEvent> heldBack;
    GetParam().before(store, heldBack);
    CalendarService calendar(std::move(made), clock);
    const auto uninstall = qScopeGuard([] { CardDetailModels::install(nullptr, nullptr); });
    CardDetailModels::install([&](QObject* parent) -> CalendarCardModel* { return new CalendarServiceCardModel(calendar, CardFinish::timers(), parent); },
                              nullptr);
    CalendarEvent event;
    event.title = QStringLiteral("Design review");
    event.startDate = start;
    const NotificationItem alert = EventAlertMonitor::item(EventAlertID::make(QStringLiteral("review"), start), event, clock.now());

    ASSERT_TRUE(window().errors().isEmpty()) << window().errors().toStdString();
    controller->showEventAlert(alert, false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window().view()));
    ASSERT_TRUE(Waiting::until([&] { return bannerIsInPlace(); }));
    QQuickItem* root = window().view().rootObject();
    const auto shown = [&](const char* name) { return QuickItems::named(root, QLatin1String(name), QuickItems::Among::shown); };
    settle();
    ASSERT_EQ(shown("answer-accepted"), nullptr) << "the store had no details to give yet";

    store.eventsAuthorization = CalendarAuthorization::fullAccess;
    store.scriptedEvents += heldBack;
    store.notifyChanged();
    ASSERT_TRUE(Waiting::until([&] { return shown("answer-accepted") && shown("answer-declined"); })) << "the answer buttons never came";
    ASSERT_NE(shown("calendarName"), nullptr);
    EXPECT_EQ(shown("calendarName")->property("text").toString(), QStringLiteral("Work"));
    ASSERT_NE(shown("calendarOrganizer"), nullptr);
    EXPECT_EQ(shown("calendarOrganizer")->property("text").toString(), QStringLiteral("From Anna Berg"));
    const QQuickItem* decline = shown("answer-declined");
    EXPECT_TRUE(Waiting::until([&] {
        return decline->mapRectToScene(QRectF(0, 0, decline->width(), decline->height())).bottom() <= window().frame().height();
    })) << "the window holds the answer buttons";
}

INSTANTIATE_TEST_SUITE_P(
    BannerWindowView, EventAlertBanner,
    testing::Values(LateDetails { "AccessNotDecidedYet",
                                  [](ScriptedCalendarStore& store, QList<ScriptedCalendarStore::ScriptedEvent>&) {
                                      store.eventsAuthorization = CalendarAuthorization::notDetermined;
                                  } },
                    LateDetails { "CalendarsStillBeingRead",
                                  [](ScriptedCalendarStore& store, QList<ScriptedCalendarStore::ScriptedEvent>& heldBack) {
                                      heldBack = std::exchange(store.scriptedEvents, {});
                                  } }),
    [](const testing::TestParamInfo<LateDetails>& info) { return std::string(info.param.name); });

}

namespace {

// The delegates of the stack that show a banner, by slot id.
QHash<QString, QQuickItem*> bannerCards(QQuickWindow& window)
{
    QHash<QString, QQuickItem*> cards;
    const auto* stack = window.contentItem()->findChild<QQuickItem*>(QStringLiteral("bannerStack"));
    const auto* content = stack ? stack->property("contentItem").value<QQuickItem*>() : nullptr;
    for (QQuickItem* child : content ? content->childItems() : QList<QQuickItem*>())
        if (child->property("slotID").isValid())
            cards.insert(child->property("slotID").toString(), child);
    return cards;
}

// Banners that come together, or while the ones before them still slide in, each come in
// whole: once the stack rests, every card stands at its place, fully drawn inside the window,
// newest on top and 8 pt apart. A card pushed down by a newer one used to stop where its own
// slide stood, dimmed and mostly beyond the screen's edge.
void expectBannersComeInWholeAndStack(BannerWindowView& test, int apartMs)
{
    BannerController& controller = *test.controllerForTests();
    QQuickWindow& view = test.windowForTests().view();
    for (const QString& id : { QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third") }) {
        controller.show(makeItem({ .id = id, .title = QStringLiteral("Title ") + id, .body = QStringLiteral("Body") }), false,
                        std::nullopt);
        if (apartMs > 0)
            QTest::qWait(apartMs);
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const auto* stack = view.contentItem()->findChild<QQuickItem*>(QStringLiteral("bannerStack"));
    ASSERT_NE(stack, nullptr);
    const auto atRest = [&] {
        const auto cards = bannerCards(view);
        return cards.size() == 3 && !stack->property("isMoving").toBool()
            && std::all_of(cards.cbegin(), cards.cend(), [](const QQuickItem* card) {
                   return slideOffset(card) == 0 && card->opacity() == 1;
               });
    };
    const auto describe = [&] {
        QStringList lines;
        const auto cards = bannerCards(view);
        for (auto it = cards.cbegin(); it != cards.cend(); ++it)
            lines.append(QStringLiteral("%1 at y %2, shifted %3, opacity %4").arg(it.key()).arg(it.value()->y())
                             .arg(slideOffset(it.value())).arg(it.value()->opacity()));
        return lines.join(QStringLiteral("; ")).toStdString();
    };
    EXPECT_TRUE(Waiting::until(atRest)) << describe();
    const auto cards = bannerCards(view);
    const QQuickItem* top = cards.value(QStringLiteral("third"));
    const QQuickItem* middle = cards.value(QStringLiteral("second"));
    const QQuickItem* bottom = cards.value(QStringLiteral("first"));
    ASSERT_TRUE(top && middle && bottom) << describe();
    EXPECT_EQ(top->y(), 0);
    EXPECT_DOUBLE_EQ(middle->y(), top->y() + top->height() + 8) << describe();
    EXPECT_DOUBLE_EQ(bottom->y(), middle->y() + middle->height() + 8) << describe();
    for (const QQuickItem* card : { top, middle, bottom }) {
        const QRectF drawn = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        EXPECT_GE(drawn.left(), 0) << describe();
        EXPECT_LE(drawn.right(), view.width()) << describe();
    }
    EXPECT_TRUE(Waiting::until([&] { return test.windowForTests().frame().height() >= int(bottom->y() + bottom->height()) + 20; }))
        << "the window holds the lowest banner";
}

// Banners that come together, or while the ones before them still slide in, each come in
// whole: once the stack rests, every card stands at its place, fully drawn inside the window,
// newest on top and 8 pt apart. A card pushed down by a newer one used to stop where its own
// slide stood, dimmed and mostly beyond the screen's edge.
TEST_F(BannerWindowView, BannersThatComeInOneGoAllComeInWholeAndStack)
{
    expectBannersComeInWholeAndStack(*this, 0);
}

TEST_F(BannerWindowView, BannersThatComeAMomentApartAllComeInWholeAndStack)
{
    expectBannersComeInWholeAndStack(*this, 40);
}

TEST_F(BannerWindowView, BannersThatComeWhileTheFormerStillSlideAllComeInWholeAndStack)
{
    expectBannersComeInWholeAndStack(*this, 150);
}

// A clicked banner leaves by sliding out whole to the screen's edge, also while the banner
// below it moves up into its place (the list used to drop it a frame after it began to move).
TEST_F(BannerWindowView, AClickedBannerSlidesOutWholeWhileTheOneBelowMovesUp)
{
    const NotificationItem below = makeItem({ .id = QStringLiteral("b"), .title = QStringLiteral("Backup done"),
                                              .body = QStringLiteral("412 files") });
    const NotificationItem top = makeItem({ .id = QStringLiteral("a"), .title = QStringLiteral("Build finished"),
                                            .body = QStringLiteral("All 212 tests passed") });
    showAndExpose(below, bannerFor(QStringLiteral("Backup done")));
    controller->show(top, false, bannerFor(QStringLiteral("Build finished")));
    ASSERT_TRUE(Waiting::until([&] {
        const auto cards = bannerCards(window().view());
        return cards.size() == 2 && slideOffset(cards.value(QStringLiteral("a"))) == 0 && cards.value(QStringLiteral("a"))->opacity() == 1
            && cards.value(QStringLiteral("b"))->y() > 50;
    }));

    QTest::mouseClick(&window().view(), Qt::LeftButton, {}, QPoint(200, 40));
    EXPECT_EQ(interceptor->opened.size(), 1);
    QPointer<QQuickItem> leaving = bannerCards(window().view()).value(QStringLiteral("a"));
    QPointer<QQuickItem> staying = bannerCards(window().view()).value(QStringLiteral("b"));
    ASSERT_TRUE(leaving && staying);
    // Half way out and still there, with the other card on its way up.
    EXPECT_TRUE(Waiting::until([&] { return !leaving || slideOffset(leaving) > 200; }));
    EXPECT_TRUE(leaving) << "the leaving banner went before it was half way out";
    EXPECT_TRUE(Waiting::until([&] { return !leaving; })) << "the leaving banner never went";
    EXPECT_TRUE(Waiting::until([&] { return staying && staying->y() == 0; }));
}

}

namespace {

// Whether a banner's card is drawn as one picture (its layer) rather than shape by shape.
bool isLayered(const QQuickItem* card)
{
    const auto* layer = card->property("layer").value<QObject*>();
    return layer && layer->property("enabled").toBool();
}

// A banner slides in as a picture of the finished card, moved in whole pixels, so the spring's
// last creeping fractions draw no frame; once it rests it is drawn as shapes again, and while
// it stays nothing is drawn at all.
TEST_F(BannerWindowView, ABannerSlidesInWholePixelsAsOnePictureAndNothingDrawsWhileItStays)
{
    const NotificationItem item = makeItem({ .id = QStringLiteral("a"), .title = QStringLiteral("Build finished"),
                                             .body = QStringLiteral("All 212 tests passed") });
    QQuickWindow& view = window().view();
    struct Drawn {
        double x;
        double opacity;
        bool layered;
        bool titleShown;
    };
    QList<Drawn> drawn;
    const auto recording = QObject::connect(&view, &QQuickWindow::afterRendering, &view, [&] {
        QQuickItem* card = bannerCards(view).value(QStringLiteral("a"));
        if (!card)
            return;
        const QQuickItem* title = ShownText::showing(card, QStringLiteral("Build finished")).value(0);
        drawn.append({ card->mapToScene(QPointF(0, 0)).x(), card->opacity(), isLayered(card), title && title->width() > 0 });
    }, Qt::DirectConnection);
    controller->show(item, false, std::nullopt);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(Waiting::until([&] { return bannerIsInPlace(); }));
    const QQuickItem* card = bannerCards(view).value(QStringLiteral("a"));
    ASSERT_TRUE(card);
    ASSERT_TRUE(Waiting::until([&] { return !isLayered(card); })) << "the card stays a picture at rest";
    QTest::qWait(100); // the frame that draws the card as shapes again
    QObject::disconnect(recording);

    ASSERT_GE(drawn.size(), 3);
    const double restingX = card->mapToScene(QPointF(0, 0)).x();
    int frames = 0;
    for (const Drawn& frame : drawn) {
        if (frame.opacity == 0)
            continue;
        ++frames;
        EXPECT_EQ(frame.x, std::round(frame.x)) << "a frame drew the card between pixels";
        EXPECT_TRUE(frame.titleShown) << "a frame drew the card before its text was laid out";
        if (frame.x != restingX) {
            EXPECT_TRUE(frame.layered) << "the moving card was drawn shape by shape at " << frame.x;
        }
    }
    // The spring (0.7 s, 42 steps at 60 Hz) lands within half a pixel after about 30 of them.
    EXPECT_LT(frames, 36) << "frames drawn while the card crept by fractions of a pixel";

    int framesAtRest = 0;
    const auto counting = QObject::connect(&view, &QQuickWindow::afterRendering, &view, [&] { ++framesAtRest; }, Qt::DirectConnection);
    QTest::qWait(500);
    QObject::disconnect(counting);
    EXPECT_EQ(framesAtRest, 0) << "frames drawn while the banner stayed";
}

}

namespace {

// The banner cards follow the chosen design mode, also when it changes while they show.
TEST_F(BannerWindowView, BannerCardsFollowTheDesignModesCardShape)
{
    using Mode = NotificationDesignMode;
    preferences.setDesignMode(Mode::panelClassic);
    showAndExpose(makeItem({ .id = QStringLiteral("a"), .title = QStringLiteral("Build finished") }), std::nullopt);
    const QQuickItem* card = QuickItems::named(window().view().rootObject(), QStringLiteral("notificationCard"));
    ASSERT_NE(card, nullptr);
    const QList<std::pair<Mode, bool>> cases = {
        { Mode::panelClassic, false }, { Mode::panel, true }, { Mode::floatingPlain, false }, { Mode::floating, true }
    };
    for (const auto& [mode, usesCardShape] : cases) {
        preferences.setDesignMode(mode);
        EXPECT_EQ(card->property("usesCardShapedOutlines").toBool(), usesCardShape) << NotificationDesignModes::rawValue(mode).toStdString();
    }
}

}

namespace {

// A calendar card model whose event arrives when the test says so, as a store's answer does
// some time after the card came in.
class LateCalendarCardModel final : public CalendarCardModel {
public:
    using CalendarCardModel::CalendarCardModel;

    QString itemID;
    const std::optional<EventDetails>& details() const override { return m_details; }
    Phase phase() const override { return {}; }
    bool isUnmatched() const override { return false; }
    bool usesSmartActions() const override { return false; }
    bool bannerOffersRSVP() const override { return false; }
    QFuture<void> load(const NotificationItem& item) override
    {
        itemID = item.id();
        return QtFuture::makeReadyFuture();
    }
    void respond(CalendarRSVPStatus, const NotificationItem&, std::function<void()>) override { }
    void arrive(const EventDetails& details)
    {
        m_details = details;
        emit changed();
    }

private:
    std::optional<EventDetails> m_details;
};

// A banner whose card grows after it came in (its event arrived) pushes the banner below it
// down, whether it grows while the stack still slides or once everything rests.
TEST_F(BannerWindowView, ABannerThatGrowsPushesTheOneBelowIt)
{
    QList<QPointer<LateCalendarCardModel>> models;
    const auto uninstall = qScopeGuard([] { CardDetailModels::install(nullptr, nullptr); });
    CardDetailModels::install(
        [&models](QObject* parent) -> CalendarCardModel* {
            auto* model = new LateCalendarCardModel(parent);
            models.append(model);
            return model;
        },
        nullptr);
    const auto modelOf = [&](const QString& itemID) -> LateCalendarCardModel* {
        for (const QPointer<LateCalendarCardModel>& model : models)
            if (model && model->itemID == itemID)
                return model;
        return nullptr;
    };
    const auto calendarItem = [](const QString& id, const QString& title) {
        return makeItem({ .id = id, .app = QStringLiteral("com.apple.iCal"), .title = title,
                          .body = QStringLiteral("Starts in 3 min"), .appName = QStringLiteral("Calendar") });
    };
    const auto stack = [&] { return window().view().contentItem()->findChild<QQuickItem*>(QStringLiteral("bannerStack")); };
    // Where a card is drawn in the window.
    const auto drawnTop = [](const QQuickItem* card) { return card->mapToScene(QPointF(0, 0)).y(); };
    // The card below is drawn at least a gap under the card above.
    const auto stacked = [&] {
        const auto cards = bannerCards(window().view());
        const QQuickItem* top = cards.value(QStringLiteral("standup"));
        const QQuickItem* below = cards.value(QStringLiteral("climbing"));
        return top && below && drawnTop(below) >= drawnTop(top) + top->height() + 8 - 0.5;
    };
    const auto describe = [&] {
        const auto cards = bannerCards(window().view());
        const QQuickItem* top = cards.value(QStringLiteral("standup"));
        const QQuickItem* below = cards.value(QStringLiteral("climbing"));
        return top && below ? QStringLiteral("top at %1, %2 high; below at %3").arg(drawnTop(top)).arg(top->height()).arg(drawnTop(below)).toStdString()
                            : std::string("cards missing");
    };
    EventDetails event;
    event.calendarName = QStringLiteral("Work");
    event.meeting = MeetingLink { QUrl(QStringLiteral("https://acme.zoom.us/j/42")), QStringLiteral("Zoom") };

    showAndExpose(calendarItem(QStringLiteral("climbing"), QStringLiteral("Climbing")), std::nullopt);
    controller->show(calendarItem(QStringLiteral("standup"), QStringLiteral("Team standup")), false, std::nullopt);
    ASSERT_TRUE(Waiting::until([&] { return modelOf(QStringLiteral("standup")) != nullptr; }));
    const double before = bannerCards(window().view()).value(QStringLiteral("standup"))->height();
    // While the new banner slides in and the older one moves down for it.
    modelOf(QStringLiteral("standup"))->arrive(event);
    ASSERT_TRUE(Waiting::until([&] { return bannerCards(window().view()).value(QStringLiteral("standup"))->height() > before; }));
    // Every slide of the stack ends; then the cards stand apart.
    ASSERT_TRUE(Waiting::until([&] {
        const QQuickItem* top = bannerCards(window().view()).value(QStringLiteral("standup"));
        return !stack()->property("isMoving").toBool() && slideOffset(top) == 0 && top->opacity() == 1;
    }));
    EXPECT_TRUE(Waiting::until(stacked)) << "grown while sliding: " << describe();

    // Once everything rests: the notes come in too.
    const double grown = bannerCards(window().view()).value(QStringLiteral("standup"))->height();
    event.location = QStringLiteral("Room 4");
    event.notes = QStringLiteral("Agenda: the release\nand the open bugs");
    modelOf(QStringLiteral("standup"))->arrive(event);
    ASSERT_TRUE(Waiting::until([&] { return bannerCards(window().view()).value(QStringLiteral("standup"))->height() > grown; }));
    EXPECT_TRUE(Waiting::until(stacked)) << "grown at rest: " << describe();
    EXPECT_TRUE(Waiting::until([&] {
        const QQuickItem* below = bannerCards(window().view()).value(QStringLiteral("climbing"));
        return window().frame().height() >= int(below->y() + below->height()) + 20;
    })) << "the window holds the pushed banner";
}

}
