/*
 * Tests the windows that draw a simulated notification center's banners on screen. A test delivers
 * or retracts notifications in the simulation, lets the event loop run, and then inspects the
 * labels that SampleSystemBanners reports as visible. The cases cover position and hiding by the
 * interceptor, a limit on the text drawn, and the release of windows whose banners are gone.
 * Results are read after processEvents(), since the drawing is expected to have caught up by then
 * and not necessarily sooner.
 */
#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/SystemBannerInterceptor.h"
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"
#include "System/SampleSystemBanners.h"
#include "Workspace/Workspace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SampleSystemBannersTest : public ::testing::Test {
protected:
    // The cached permission is reset here and again in TearDown, so an answer read in one test
    // does not carry over into the next.
    void SetUp() override
    {
        AccessibilityPermission::cache().reset();
        simulation->install();
    }
    void TearDown() override
    {
        simulation->uninstall();
        Workspace::shared().setRunningApplications({});
        AccessibilityPermission::cache().reset();
    }

    void deliver(const QString& id, const QString& title)
    {
        SimulatedNotificationCenter::Notification n;
        n.id = id;
        n.appName = QStringLiteral("Mail");
        n.title = title;
        n.body = QStringLiteral("Due on Friday");
        simulation->deliver(n);
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with its own
    // simulation. The drawers in the test bodies refer to it and are destroyed before TearDown
    // uninstalls it.
    std::shared_ptr<SimulatedNotificationCenter> simulation = std::make_shared<SimulatedNotificationCenter>();
};

// The banner windows that exist, shown or not.
qsizetype bannerWindowCount()
{
    // topLevelWidgets() includes hidden windows, so this count exposes a window that was merely
    // hidden, which visibleWindows() would not show. The match relies on the exact window title.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::count_if(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return window->windowTitle() == QStringLiteral("System banner (sample run)");
    });
}

TEST_F(SampleSystemBannersTest, DrawsTheSystemsBannerWhereItIsAndFollowsTheInterceptor)
{
    SampleSystemBanners drawn(*simulation);
    deliver(QStringLiteral("n1"), QStringLiteral("Invoice 4411"));
    QCoreApplication::processEvents();
    ASSERT_EQ(drawn.visibleWindows().size(), 1);
    // The same pointer is read through the whole interceptor sequence below, so the label has to
    // be moved, not replaced, while its banner lives.
    QLabel* window = drawn.visibleWindows().first();
    EXPECT_TRUE(window->text().contains(QStringLiteral("Invoice 4411")));
    // QRect::right() is left + width - 1, so the last pixel column is 1423 and the edge lies at
    // 1424.
    EXPECT_EQ(window->geometry().right() + 1, 1440 - 16); // 16 from the right of the simulated display
    EXPECT_EQ(window->geometry().top(), 40);

    // The program's banners on: the system's banner goes out of sight, and comes back when off.
    SystemBannerInterceptor interceptor([](const QList<SystemBanner>&) {});
    interceptor.setEnabled(true);
    QCoreApplication::processEvents();
    // Out of sight means pushed past the right edge of the 1440 wide display; the window itself
    // still exists.
    EXPECT_GE(window->geometry().left(), 1440);
    interceptor.setEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->geometry().top(), 40);
    EXPECT_LT(window->geometry().left(), 1440);

    // Its time up, the system's banner is no longer drawn.
    simulation->retractBanner(QStringLiteral("n1"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(drawn.visibleWindows().isEmpty());
}

TEST_F(SampleSystemBannersTest, DrawsOnlyTheStartOfAHugeNotification)
{
    // A label lays its whole text out: 20 MB held the GUI thread for seconds and took
    // hundreds of megabytes.
    const QString huge = QStringLiteral("short line\n").repeated(1'800'000);
    // The huge text is 11 characters times 1,800,000, or 19.8 million. It goes once into the body
    // and once into the title, because a limit on one field alone would let the other through.
    const struct {
        const char* name;
        QString title;
        QString body;
    } cases[] = {
        { "body", QStringLiteral("Invoice 4411"), huge },
        { "title", huge, QStringLiteral("Due on Friday") },
    };
    for (const auto& c : cases) {
        SampleSystemBanners drawn(*simulation);
        SimulatedNotificationCenter::Notification n;
        n.id = QString::fromUtf8(c.name);
        n.appName = QStringLiteral("Mail");
        n.title = c.title;
        n.body = c.body;
        simulation->deliver(n);
        QCoreApplication::processEvents();
        ASSERT_EQ(drawn.visibleWindows().size(), 1) << c.name;
        const QString text = drawn.visibleWindows().first()->text();
        // The bound covers the label's whole text, with application name, title and body together.
        EXPECT_LE(text.size(), 4000) << c.name;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Mail\n"))) << c.name;
        // In both cases these words occur in the huge field alone, so finding them shows that its
        // start was kept and not dropped altogether.
        EXPECT_TRUE(text.contains(QStringLiteral("short line"))) << c.name;
        // Retracted so that the next case, which uses the same simulation, finds just its own
        // banner.
        simulation->retractBanner(n.id);
        QCoreApplication::processEvents();
    }
}

TEST_F(SampleSystemBannersTest, LetsGoOfTheWindowsOfABurstOnceItsBannersAreGone)
{
    SampleSystemBanners drawn(*simulation);
    // Delivers b0 to b5; b3, b4 and b5 stay on show, the oldest of them first in visibleWindows().
    for (int i = 0; i < 6; ++i)
        deliver(QStringLiteral("b%1").arg(i), QStringLiteral("Burst %1").arg(i));
    QCoreApplication::processEvents();
    // The system shows a burst's newest three.
    ASSERT_EQ(drawn.visibleWindows().size(), 3);
    EXPECT_EQ(bannerWindowCount(), 3);
    EXPECT_TRUE(drawn.visibleWindows().first()->text().contains(QStringLiteral("Burst 3")));

    simulation->retractBanner(QStringLiteral("b3"));
    QCoreApplication::processEvents();
    // Taking b3 away leaves b4 and b5: the older b0 to b2 do not move up into the free place.
    ASSERT_EQ(drawn.visibleWindows().size(), 2);
    EXPECT_EQ(bannerWindowCount(), 2);
    EXPECT_TRUE(drawn.visibleWindows().first()->text().contains(QStringLiteral("Burst 4")));

    for (int i = 4; i < 6; ++i)
        simulation->retractBanner(QStringLiteral("b%1").arg(i));
    QCoreApplication::processEvents();
    // b0 to b2 were never retracted, yet no window may remain for them, not even a hidden one.
    EXPECT_EQ(bannerWindowCount(), 0);

    // A later banner is drawn again.
    deliver(QStringLiteral("late"), QStringLiteral("After the burst"));
    QCoreApplication::processEvents();
    ASSERT_EQ(drawn.visibleWindows().size(), 1);
    EXPECT_TRUE(drawn.visibleWindows().first()->text().contains(QStringLiteral("After the burst")));
}

}
