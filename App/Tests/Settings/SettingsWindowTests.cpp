#include "SettingsWindowFixture.h"

#include "DesignSystem/Appearance/Appearance.h"
#include "Settings/SettingsWindowPlacement.h"

#include <QCloseEvent>
#include <QCoreApplication>

using Companion = SettingsCompanionPanel;

TEST(SettingsWindowPlacement, ANewWindowIsCentredLeftOfTheNotificationPanelWhenItFits)
{
    struct Case { QRectF visible; double expectedX; };
    const Case cases[] = {
        { QRectF(0, 0, 1440, 875), 48 },      // (1440 - 444 - 900) / 2
        { QRectF(0, 0, 1280, 775), 190 },     // too narrow: stays centred, moveClear pushes it on
        { QRectF(1440, 0, 1920, 1055), 1440 + 288 },
    };
    for (const Case& c : cases) {
        const QRectF placed = SettingsWindowPlacement::placeBesideNotificationCenter(QRectF(0, 0, 900, 660), c.visible);
        EXPECT_DOUBLE_EQ(placed.x(), c.expectedX) << c.visible.width();
        EXPECT_DOUBLE_EQ(placed.center().y(), c.visible.center().y());
    }
    EXPECT_EQ(SettingsWindowPlacement::placeBesideNotificationCenter(QRectF(5, 6, 900, 660), std::nullopt), QRectF(5, 6, 900, 660));
}

TEST(SettingsWindowPlacement, MovingClearGoesOnlyAwayFromTheCompanionAndNeverPastTheFarEdge)
{
    const QRectF wide(0, 0, 1440, 875);
    struct Case { Companion companion; QRectF visible; double x; std::optional<double> expected; };
    const Case cases[] = {
        { Companion::widgets, wide, 48, 396 },                    // into the widgets band: out to 396
        { Companion::widgets, wide, 396, std::nullopt },          // already clear
        { Companion::widgets, wide, 500, std::nullopt },          // never back towards the panel
        { Companion::widgets, QRectF(0, 0, 1200, 800), 48, 300 }, // the right edge stops it
        { Companion::notifications, wide, 48, std::nullopt },     // right edge at 948 < 996
        { Companion::notifications, wide, 396, 96 },              // right edge 1296 > 996: to 996 - 900
        { Companion::notifications, QRectF(0, 0, 1280, 775), 190, 0 }, // 1280 - 444 - 900 < 0: the left edge
        { Companion::notifications, QRectF(0, 0, 1280, 775), 0, std::nullopt },
    };
    for (const Case& c : cases) {
        const std::optional<double> x = SettingsWindowPlacement::moveClear(c.companion, QRectF(c.x, 100, 900, 660), c.visible);
        EXPECT_EQ(x, c.expected) << int(c.companion) << " from " << c.x << " on " << c.visible.width();
    }
    EXPECT_FALSE(SettingsWindowPlacement::moveClear(Companion::widgets, QRectF(0, 0, 900, 660), std::nullopt));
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
    EXPECT_EQ(host->window()->position().x(), 48);
    EXPECT_EQ(host->window()->size(), QSize(900, 660));
    EXPECT_EQ(host->window()->minimumSize(), QSize(840, 540));
    EXPECT_TRUE(activation.isRegular());

    // Choosing Widgets in the sidebar: the widgets panel is asked for and the window slides clear.
    ASSERT_TRUE(click("pageRow_widgetsPanel"));
    EXPECT_EQ(navigation.page(), SettingsPage::widgetsPanel);
    ASSERT_TRUE(Waiting::until([&] { return host->window()->position().x() == 396; }));
    EXPECT_EQ(companions.last(), Companion::widgets);

    // Feedback asks for nothing and leaves the window where it is.
    const qsizetype asked = companions.size();
    navigation.setPage(SettingsPage::feedback);
    Waiting::queuedWorkRun();
    EXPECT_EQ(companions.size(), asked);
    EXPECT_EQ(host->window()->position().x(), 396);

    // Back on General the notification panel is asked for; the window's right edge (1296)
    // lies in its band, so it moves left to 996 - 900.
    navigation.setPage(SettingsPage::general);
    Waiting::queuedWorkRun();
    EXPECT_EQ(companions.last(), Companion::notifications);
    ASSERT_TRUE(Waiting::until([&] { return host->window()->position().x() == 96; }));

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
    EXPECT_EQ(host->window()->position().x(), 96);
    EXPECT_TRUE(activation.isRegular());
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

TEST_F(SettingsWindow, ShowingAtTheWidgetsPageAsksForTheWidgetsPanelAndSlidesTo396)
{
    open(SettingsPage::widgetsPanel);
    EXPECT_EQ(companions.first(), Companion::widgets);
    ASSERT_TRUE(Waiting::until([&] { return host->window()->position().x() == 396; }));
    EXPECT_TRUE(shows("page_widgetsPanel"));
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
