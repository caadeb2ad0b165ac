#include "SettingsWindowFixture.h"

#include "DesignSystem/Appearance/Appearance.h"
#include "Settings/SettingsWindowPlacement.h"
#include "WindowRelease/WindowMemoryRelease.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineF>
#include <QWindow>

#include <cerrno>
#include <cstring>

using Companion = SettingsCompanionPanel;

TEST(SettingsWindowPlacement, TheWindowFitsBesideEachCompanionOnEveryCommonScreen)
{
    // The notification panel's column covers 428 at the right, the widgets panel 400 at the
    // left; the window (900 x 660, at least 840 x 540) keeps a gap of 24 where it can.
    EXPECT_DOUBLE_EQ(SettingsWindowPlacement::companionWidth(Companion::notifications), 428);
    EXPECT_DOUBLE_EQ(SettingsWindowPlacement::companionWidth(Companion::widgets), 400);
    struct Case { QSizeF screen; Companion companion; double x; double width; };
    const Case cases[] = {
        { { 1280, 800 }, Companion::notifications, 0, 840 },     // shrunk to its minimum; the gap narrows to 12
        { { 1440, 900 }, Companion::notifications, 44, 900 },    // centred in 988
        { { 1920, 1080 }, Companion::notifications, 284, 900 },
        { { 2560, 1440 }, Companion::notifications, 604, 900 },
        { { 1280, 800 }, Companion::widgets, 424, 856 },         // shrunk to the room
        { { 1440, 900 }, Companion::widgets, 482, 900 },         // centred in 424 ... 1440
        { { 1920, 1080 }, Companion::widgets, 722, 900 },
        { { 2560, 1440 }, Companion::widgets, 1042, 900 },
    };
    for (const Case& c : cases) {
        const QRectF visible(0, 0, c.screen.width(), c.screen.height() - 25);
        const QRectF placed = SettingsWindowPlacement::placeBeside(c.companion, QRectF(300, 100, 900, 660), QSizeF(840, 540), visible);
        const std::string label = std::to_string(int(c.screen.width())) + (c.companion == Companion::widgets ? " widgets" : " notifications");
        EXPECT_DOUBLE_EQ(placed.x(), c.x) << label;
        EXPECT_DOUBLE_EQ(placed.width(), c.width) << label;
        EXPECT_EQ(placed.height(), 660) << label;
        EXPECT_EQ(placed.y(), 100) << label;
        EXPECT_TRUE(visible.contains(placed)) << label;
        EXPECT_DOUBLE_EQ(SettingsWindowPlacement::overlap(c.companion, placed, visible), 0) << label;
    }
}

TEST(SettingsWindowPlacement, WhereEvenTheMinimumCannotFitTheWindowStandsAtTheFarEdge)
{
    struct Case { Companion companion; QRectF visible; QRectF frame; QRectF expected; double overlap; };
    const Case cases[] = {
        // 1024 wide: 572 of room beside the notification panel, 600 beside the widgets panel.
        { Companion::notifications, QRectF(0, 0, 1024, 743), QRectF(80, 50, 900, 660), QRectF(0, 50, 840, 660), 244 },
        { Companion::widgets, QRectF(0, 0, 1024, 743), QRectF(80, 50, 900, 660), QRectF(184, 50, 840, 660), 216 },
        // A short screen shortens the window, not below its minimum, and keeps it on the screen.
        { Companion::notifications, QRectF(0, 0, 1440, 575), QRectF(44, 200, 900, 660), QRectF(44, 0, 900, 575), 0 },
        { Companion::notifications, QRectF(0, 0, 1440, 500), QRectF(44, 200, 900, 660), QRectF(44, 0, 900, 540), 0 },
        // A second screen to the right of the first.
        { Companion::widgets, QRectF(1440, 0, 1920, 1055), QRectF(0, 100, 900, 660), QRectF(1440 + 722, 100, 900, 660), 0 },
    };
    for (const Case& c : cases) {
        const QRectF placed = SettingsWindowPlacement::placeBeside(c.companion, c.frame, QSizeF(840, 540), c.visible);
        EXPECT_EQ(placed, c.expected) << c.visible.width() << " x " << c.visible.height();
        EXPECT_DOUBLE_EQ(SettingsWindowPlacement::overlap(c.companion, placed, c.visible), c.overlap);
    }
}

// First placed between both companions where the screen has room, so that no page moves it;
// later the window moves only as far as a companion that would cover it asks (the gap kept),
// and a window already clear of it stays where it is.
TEST(SettingsWindowPlacement, TheWindowMovesOnlyWhereACompanionWouldCoverIt)
{
    struct Case {
        const char* name;
        bool first;
        double screenWidth;
        Companion companion;
        QRectF frame;
        double x;
        double width;
    };
    const Case cases[] = {
        { "first, between both on 1920", true, 1920, Companion::notifications, QRectF(300, 100, 900, 660), 496, 900 },
        { "first, between both on 1920, at Widgets", true, 1920, Companion::widgets, QRectF(300, 100, 900, 660), 496, 900 },
        { "first, between both on 2560", true, 2560, Companion::notifications, QRectF(300, 100, 900, 660), 816, 900 },
        { "first, no room between both on 1440", true, 1440, Companion::notifications, QRectF(300, 100, 900, 660), 44, 900 },
        { "clear of the widgets panel on 1920", false, 1920, Companion::widgets, QRectF(496, 100, 900, 660), 496, 900 },
        { "clear of the notification panel on 1920", false, 1920, Companion::notifications, QRectF(496, 100, 900, 660), 496, 900 },
        { "clear of the notification panel on 1440", false, 1440, Companion::notifications, QRectF(44, 100, 900, 660), 44, 900 },
        { "covered by the widgets panel on 1440", false, 1440, Companion::widgets, QRectF(44, 100, 900, 660), 424, 900 },
        { "covered by the notification panel on 1440", false, 1440, Companion::notifications, QRectF(424, 100, 900, 660), 88, 900 },
        { "covered on 1280, room at its width", false, 1280, Companion::widgets, QRectF(0, 100, 840, 660), 424, 840 },
        { "covered on 1280, no room at its width", false, 1280, Companion::notifications, QRectF(424, 100, 840, 660), 0, 840 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF visible(0, 0, c.screenWidth, 875);
        const auto place = c.first ? &SettingsWindowPlacement::placeFirst : &SettingsWindowPlacement::keepClear;
        const QRectF placed = place(c.companion, c.frame, QSizeF(840, 540), visible);
        EXPECT_DOUBLE_EQ(placed.x(), c.x);
        EXPECT_DOUBLE_EQ(placed.width(), c.width);
        EXPECT_EQ(placed.y(), 100);
        EXPECT_EQ(placed.height(), 660);
    }
}

TEST(SettingsPages, TheNinePagesInSidebarOrderAndTheirCompanions)
{
    QStringList names;
    for (SettingsPage page : SettingsPages::all())
        names.append(SettingsPages::rawValue(page));
    EXPECT_EQ(names, QStringList({ "general", "appearance", "notifications", "opening", "widgetsPanel", "apps", "permissions",
                                   "feedback", "about" }));
    for (SettingsPage page : SettingsPages::all()) {
        const bool widgets = page == SettingsPage::widgetsPanel;
        const bool quiet = page == SettingsPage::permissions || page == SettingsPage::feedback || page == SettingsPage::about;
        EXPECT_EQ(SettingsPages::companionWhenShown(page), widgets ? Companion::widgets : Companion::notifications);
        EXPECT_EQ(SettingsPages::companionOnChange(page).has_value(), !quiet);
        EXPECT_EQ(SettingsPages::fromRawValue(SettingsPages::rawValue(page)), page);
    }
    EXPECT_FALSE(SettingsPages::fromRawValue("sideways"));

    SettingsNavigation navigation;
    int changes = 0;
    QObject::connect(&navigation, &SettingsNavigation::pageChanged, [&] { ++changes; });
    navigation.setPage(SettingsPage::general);
    EXPECT_EQ(changes, 0);
    navigation.setPage(SettingsPage::about);
    EXPECT_EQ(changes, 1);
}

using SettingsWindow = SettingsWindowFixture;

TEST_F(SettingsWindow, OpensAtGeneralBesideTheNotificationPanelAndReopensAtTheLastPage)
{
    open();
    EXPECT_EQ(navigation.page(), SettingsPage::general);
    EXPECT_EQ(companions, QList<Companion>({ Companion::notifications }));
    EXPECT_EQ(host->window()->position().x(), 44);
    EXPECT_EQ(host->window()->size(), QSize(900, 660));
    EXPECT_EQ(host->window()->minimumSize(), QSize(840, 540));
    EXPECT_TRUE(activation.isRegular());

    // Another page beside the same companion leaves the window where the user put it.
    host->window()->setX(60);
    ASSERT_TRUE(click("pageRow_appearance"));
    Waiting::queuedWorkRun();
    EXPECT_EQ(companions.size(), 2);
    EXPECT_EQ(host->window()->position().x(), 60);

    // Choosing Widgets in the sidebar: the widgets panel is asked for and the window slides
    // just clear of it (the screen has no room beside both panels).
    ASSERT_TRUE(click("pageRow_widgetsPanel"));
    EXPECT_EQ(navigation.page(), SettingsPage::widgetsPanel);
    ASSERT_TRUE(Waiting::until([&] { return host->window()->position().x() == 424; }));
    EXPECT_EQ(companions.last(), Companion::widgets);

    // Feedback asks for nothing and leaves the window where it is.
    const qsizetype asked = companions.size();
    navigation.setPage(SettingsPage::feedback);
    Waiting::queuedWorkRun();
    EXPECT_EQ(companions.size(), asked);
    EXPECT_EQ(host->window()->position().x(), 424);

    // Back on General the notification panel is asked for: the window moves just clear of it.
    navigation.setPage(SettingsPage::general);
    Waiting::queuedWorkRun();
    EXPECT_EQ(companions.last(), Companion::notifications);
    ASSERT_TRUE(Waiting::until([&] { return host->window()->position().x() == 88; }));

    // Closed: page changes are ignored; reopened at the page it showed, where it was left.
    navigation.setPage(SettingsPage::apps);
    QCloseEvent close;
    QCoreApplication::sendEvent(host->window(), &close);
    host->window()->hide();
    EXPECT_FALSE(activation.isRegular());
    const qsizetype whileClosed = companions.size();
    navigation.setPage(SettingsPage::opening);
    Waiting::queuedWorkRun();
    EXPECT_EQ(companions.size(), whileClosed);
    open();
    EXPECT_EQ(navigation.page(), SettingsPage::opening);
    EXPECT_TRUE(shows("page_opening"));
    EXPECT_EQ(host->window()->position().x(), 88);
    EXPECT_TRUE(activation.isRegular());
}

// On a screen with room beside both panels the window stands between them: opening the
// Widgets page and leaving it again never moves it, so the sidebar row under the pointer stays.
TEST_F(SettingsWindow, OnAWideScreenTheWidgetsPageNeverMovesTheWindow)
{
    screens.setScreens({ ScriptedScreens::screen(QStringLiteral("desk"), QRectF(0, 0, 1920, 1080), 25) });
    open();
    const QPoint placed = host->window()->position();
    EXPECT_EQ(placed.x(), 496);
    for (const char* row : { "pageRow_widgetsPanel", "pageRow_general", "pageRow_widgetsPanel", "pageRow_apps" }) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(click(row));
        Waiting::queuedWorkRun();
        EXPECT_EQ(host->targetFrame().topLeft().toPoint(), placed);
        EXPECT_EQ(host->window()->position(), placed);
    }
    EXPECT_EQ(companions, QList<Companion>({ Companion::notifications, Companion::widgets, Companion::notifications,
                                             Companion::widgets, Companion::notifications }));
}

// Where the screen has no room beside both panels, leaving the Widgets page moves the window
// clear of the notification panel only once the pointer has left it: never under a pointer
// resting on its sidebar.
TEST_F(SettingsWindow, BackBesideTheNotificationPanelItMovesOnlyOnceThePointerLeftIt)
{
    open();
    ASSERT_TRUE(click("pageRow_widgetsPanel"));
    ASSERT_TRUE(Waiting::until([&] { return host->window()->position().x() == 424; }));

    // The pointer on the sidebar's General row, chosen: the window stays.
    screens.setMouseLocation(QPointF(host->window()->position()) + QPointF(100, 200));
    ASSERT_TRUE(click("pageRow_general"));
    Waiting::queuedWorkRun();
    EXPECT_EQ(companions.last(), Companion::notifications);
    EXPECT_EQ(host->targetFrame().x(), 424);
    QTest::qWait(SettingsWindowHost::moveMilliseconds + 50);
    EXPECT_EQ(host->window()->position().x(), 424);

    // Gone from the window, the pointer lets it move clear of the notification panel.
    screens.setMouseLocation(QPointF(1300, 880));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(host->window(), &leave);
    EXPECT_TRUE(Waiting::until([&] { return host->window()->position().x() == 88; }));
}

TEST_F(SettingsWindow, ANewlyChosenPageStartsAtItsTop)
{
    open(SettingsPage::notifications);
    QQuickItem* title = find("pageTitle");
    ASSERT_TRUE(title);
    const double top = title->mapToScene(QPointF(0, 0)).y();
    QQuickItem* reset = find("resetToDefaultsButton");
    ASSERT_TRUE(reset);
    bringIntoView(reset);
    ASSERT_LT(title->mapToScene(QPointF(0, 0)).y(), 0);
    ASSERT_TRUE(click("pageRow_opening"));
    ASSERT_TRUE(pageLoaded(SettingsPage::opening));
    EXPECT_EQ(title->mapToScene(QPointF(0, 0)).y(), top);
}

TEST_F(SettingsWindow, ShowingAtTheWidgetsPageAsksForTheWidgetsPanelAndStandsInItsRoom)
{
    open(SettingsPage::widgetsPanel);
    EXPECT_EQ(companions.first(), Companion::widgets);
    EXPECT_EQ(host->window()->position().x(), 482);
    EXPECT_TRUE(shows("page_widgetsPanel"));
}

// Each time the window gets the keyboard it says so, so that a conversation shown beside it
// (over its right part) closes instead of hiding the control with the keyboard.
TEST_F(SettingsWindow, GettingTheKeyboardIsToldEachTime)
{
    int told = 0;
    open();
    host->onTakesKeyboard = [&] { ++told; };
    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(told, 0);
    host->window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->window()));
    EXPECT_EQ(told, 1);
}

TEST_F(SettingsWindow, ClosingLeavesTheProgramRegularWhileAnotherRegularWindowIsOpen)
{
    activation.windowOpened(QStringLiteral("setup"));
    open();
    QCloseEvent close;
    QCoreApplication::sendEvent(host->window(), &close);
    EXPECT_TRUE(activation.isRegular());
    activation.windowClosed(QStringLiteral("setup"));
    EXPECT_FALSE(activation.isRegular());
}

TEST_F(SettingsWindow, TheSidebarListsTheNinePagesAndItsShortcutOpensSetup)
{
    open();
    const QStringList titles = { "General", "Appearance", "Notifications", "Opening Kestovan", "Widgets", "Apps",
                                 "Permissions", "Feedback", "About & Updates" };
    double lastY = -1;
    for (qsizetype index = 0; index < titles.size(); ++index) {
        const QString id = SettingsPages::rawValue(SettingsPages::all()[index]);
        QQuickItem* row = find("pageRow_" + id);
        ASSERT_TRUE(row) << id.toStdString();
        const double y = row->mapToScene(QPointF(0, 0)).y();
        EXPECT_GT(y, lastY);
        lastY = y;
        ASSERT_TRUE(clickItem(row));
        EXPECT_TRUE(pageLoaded(SettingsPages::all()[index])) << id.toStdString();
        EXPECT_EQ(textOf("pageTitle"), titles[index]);
        EXPECT_TRUE(shows("page_" + id));
    }
    EXPECT_EQ(textOf("pageSubtitle"), "Your version of Kestovan, software updates and helpful links.");

    ASSERT_TRUE(click("setupShortcut"));
    EXPECT_EQ(onboarding.shown, 1);
    ASSERT_TRUE(click("pageRow_permissions"));
    ASSERT_TRUE(click("openSetupButton"));
    EXPECT_EQ(onboarding.shown, 2);
}

TEST_F(SettingsWindow, TheOpenPagesCardsFollowASwitchOfSchemeAtOnce)
{
    Appearance::shared().setColorScheme(ColorScheme::Light);
    open(SettingsPage::general);
    QQuickItem* title = find("pageTitle");
    ASSERT_TRUE(title);
    const QPoint inCard = title->mapRectToScene(QRectF(0, 0, title->width(), title->height())).toRect().bottomLeft() + QPoint(30, 60);
    const auto cardLightness = [&] {
        Waiting::frameDrawn(*host->window());
        return host->window()->grabWindow().pixelColor(inCard * host->window()->devicePixelRatio()).lightness();
    };
    EXPECT_GT(cardLightness(), 200);
    Appearance::shared().setColorScheme(ColorScheme::Dark);
    EXPECT_TRUE(Waiting::until([&] { return cardLightness() < 128; })) << "the card stays light";
    Appearance::shared().setColorScheme(ColorScheme::Light);
    EXPECT_TRUE(Waiting::until([&] { return cardLightness() > 200; }));
    Appearance::shared().followSystem();
}

TEST_F(SettingsWindow, TheChosenLayoutsTickStandsOutOfItsDiscInBothSchemes)
{
    for (const ColorScheme scheme : { ColorScheme::Light, ColorScheme::Dark }) {
        Appearance::shared().setColorScheme(scheme);
        open(SettingsPage::appearance);
        QQuickItem* mark = nullptr;
        ASSERT_TRUE(Waiting::until([&] { return (mark = find("checkMark")) && mark->scale() == 1; }));
        ASSERT_TRUE(Waiting::frameDrawn(*host->window()));
        const qreal ratio = host->window()->devicePixelRatio();
        const QImage image = host->window()->grabWindow();
        const QRectF box = mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()));
        // The disc is drawn in the page's primary text colour; the tick must differ from it.
        const int disc = scheme == ColorScheme::Dark ? 255 : 0;
        int tick = 0;
        for (int y = int(box.top() * ratio); y < int(box.bottom() * ratio); ++y)
            for (int x = int(box.left() * ratio); x < int(box.right() * ratio); ++x)
                if (QLineF(QPointF(x, y), box.center() * ratio).length() < box.width() * ratio * 0.35
                    && std::abs(image.pixelColor(x, y).lightness() - disc) > 100)
                    ++tick;
        EXPECT_GE(tick, 4) << (scheme == ColorScheme::Dark ? "dark" : "light");
    }
    Appearance::shared().followSystem();
}

TEST_F(SettingsWindow, RendersEveryPageInBothSchemes)
{
    struct Case { ColorScheme scheme; bool lightSidebar; };
    for (const Case& c : { Case { ColorScheme::Light, true }, Case { ColorScheme::Dark, false } }) {
        Appearance::shared().setColorScheme(c.scheme);
        for (SettingsPage page : SettingsPages::all()) {
            const std::string name = SettingsPages::rawValue(page).toStdString() + (c.lightSidebar ? " light" : " dark");
            open(page);
            ASSERT_TRUE(Waiting::frameDrawn(*host->window())) << name;
            const QImage image = host->window()->grabWindow();
            ASSERT_EQ(image.size(), QSize(900, 660) * host->window()->devicePixelRatio()) << name;
            const QColor sidebar = image.pixelColor(QPoint(5, image.height() / 2));
            EXPECT_EQ(sidebar.lightness() > 128, c.lightSidebar) << name << " " << sidebar.name().toStdString();
            // The page title is drawn in the primary text colour, which stands out from the detail area.
            QQuickItem* title = find("pageTitle");
            ASSERT_TRUE(title) << name;
            const QRect titleArea = title->mapRectToScene(QRectF(0, 0, title->width(), title->height())).toRect();
            const QColor background = image.pixelColor(titleArea.right() + 20, titleArea.top() - 8);
            int inked = 0;
            for (int x = titleArea.left(); x < titleArea.left() + 100; ++x) {
                for (int y = titleArea.top(); y < titleArea.bottom(); ++y)
                    inked += std::abs(image.pixelColor(x, y).lightness() - background.lightness()) > 80 ? 1 : 0;
            }
            EXPECT_GT(inked, 40) << name;
            // Below the header the page's first card is drawn: its surface differs from the area
            // around it (the Apps page, without connectors here, opens with its privacy note instead).
            const QPoint inCard = titleArea.bottomLeft() + QPoint(30, 60);
            if (page != SettingsPage::apps) {
                EXPECT_NE(image.pixelColor(inCard), image.pixelColor(titleArea.bottomLeft() + QPoint(-60, 60))) << name;
            }
        }
        host.reset();
    }
    Appearance::shared().followSystem();
}

TEST_F(SettingsWindow, SaysAboveEveryPageWhileSettingsCannotBeSavedAndWhy)
{
    open(SettingsPage::general);
    EXPECT_FALSE(shows("saveProblemLine"));

    // The preferences folder turns into a file: the next change cannot be written.
    const QString folder = QFileInfo(home.defaults().filePath()).absolutePath();
    home.defaults().flush();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ASSERT_TRUE(click("rowSwitch", find("menuBarRow")));
    home.defaults().flush();
    ASSERT_TRUE(Waiting::until([&] { return shows("saveProblemLine"); }));
    const QString expected = QStringLiteral("Settings can't be saved: %1.").arg(QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    EXPECT_EQ(find("saveProblemLine")->property("text").toString(), expected);
    EXPECT_FALSE(preferences.showsMenuBarIcon()) << "the change holds for the session";

    navigation.setPage(SettingsPage::appearance);
    ASSERT_TRUE(pageLoaded(SettingsPage::appearance));
    EXPECT_TRUE(shows("saveProblemLine")) << "on every page";

    // Writable again: the next change saves every value and the line goes.
    ASSERT_TRUE(QFile::remove(folder));
    navigation.setPage(SettingsPage::general);
    ASSERT_TRUE(pageLoaded(SettingsPage::general));
    ASSERT_TRUE(click("rowSwitch", find("menuBarRow")));
    home.defaults().flush();
    EXPECT_TRUE(Waiting::until([&] { return !shows("saveProblemLine"); }));
    EXPECT_TRUE(QFileInfo::exists(home.defaults().filePath()));
}

// Closed, the window lets go of the shown page and keeps its sidebar; reopened, it shows the
// same page at the same scroll position, and the page works as before.
TEST_F(SettingsWindow, ClosedItReleasesThePageAndReopensAtTheSamePageAndPlace)
{
    open(SettingsPage::notifications);
    QQuickItem* reset = find("resetToDefaultsButton");
    ASSERT_TRUE(reset);
    bringIntoView(reset);
    QQuickItem* title = find("pageTitle");
    ASSERT_TRUE(title);
    const double titleY = title->mapToScene(QPointF(0, 0)).y();
    const double resetY = reset->mapToScene(QPointF(0, 0)).y();
    ASSERT_LT(titleY, 0) << "scrolled down";

    QCloseEvent close;
    QCoreApplication::sendEvent(host->window(), &close);
    host->window()->hide();
    ASSERT_NE(host->memoryRelease(), nullptr);
    ASSERT_TRUE(Waiting::until([&] { return host->memoryRelease()->releases() == 1; }));
    QQuickItem* loader = findAny("page_notifications");
    ASSERT_TRUE(loader);
    EXPECT_FALSE(loader->property("active").toBool());
    EXPECT_EQ(findAny("resetToDefaultsButton"), nullptr) << "the page's items are gone";
    EXPECT_NE(findAny("pageRow_general"), nullptr) << "the sidebar stays";

    open();
    EXPECT_EQ(navigation.page(), SettingsPage::notifications);
    Waiting::frameDrawn(*host->window());
    EXPECT_EQ(title->mapToScene(QPointF(0, 0)).y(), titleY);
    QQuickItem* again = find("resetToDefaultsButton");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->mapToScene(QPointF(0, 0)).y(), resetY);
    EXPECT_EQ(host->window()->minimumSize(), QSize(840, 540));

    // Another page after a release starts at its top, as always.
    ASSERT_TRUE(click("pageRow_opening"));
    ASSERT_TRUE(pageLoaded(SettingsPage::opening));
    EXPECT_GE(title->mapToScene(QPointF(0, 0)).y(), 0);
}
