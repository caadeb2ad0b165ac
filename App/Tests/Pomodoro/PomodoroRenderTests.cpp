#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "DesignSystem/Palette/KestovanColor.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Pomodoro/Data/PomodoroSession.h"
#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"

#include <QtMath>

#include <gtest/gtest.h>

namespace {

QImage render(const QString& name)
{
    WidgetsPanelScenes::add();
    const auto scene = GalleryScenes::find(name);
    if (!scene)
        return {};
    const SceneRenderer::Result result = SceneRenderer::render(scene->source, scene->prepare());
    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    return result.image;
}

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The point at `degrees` clockwise from 12 o'clock, `radius` from `centre`.
QPoint around(QPointF centre, double radius, double degrees)
{
    const double radians = qDegreesToRadians(degrees - 90);
    return (centre + QPointF(radius * std::cos(radians), radius * std::sin(radians))).toPoint();
}

// How close the pixels along a ray from `centre` (36 to 56 pt out) come to `color`.
int closestOnRay(const QImage& image, QPointF centre, double degrees, QColor color)
{
    int best = 1000;
    for (double radius = 36; radius <= 56; radius += 1)
        best = std::min(best, distance(image.pixelColor(around(centre, radius, degrees)), color));
    return best;
}

const QColor brown = PomodoroSessions::color(PomodoroSession::work);
const QColor green = PomodoroSessions::color(PomodoroSession::shortBreak);

}

TEST(PomodoroRender, CardsInEveryStateAndScheme)
{
    TemporaryHome home;
    const QImage image = render("pomodoro-cards");
    ASSERT_EQ(image.size(), QSize(784, 712));
    // Each cell is 392 x 178 with the card at (20, 10); the ring's centre lies 16 pt in and
    // about 46 pt under the header.
    const auto ringCentre = [&](int row, int column) {
        return QPointF(column * 392 + 20 + 16 + 46, row * 178 + 10 + 16 + 17 + 8 + 50);
    };
    for (int column = 0; column < 2; ++column) {
        // Idle: no arc yet. Running and paused ten minutes into 25: the arc to 144 degrees.
        EXPECT_GT(closestOnRay(image, ringCentre(0, column), 60, brown), 60) << column;
        for (int row : { 1, 2 }) {
            EXPECT_LT(closestOnRay(image, ringCentre(row, column), 60, brown), 40) << row << column;
            EXPECT_GT(closestOnRay(image, ringCentre(row, column), 200, brown), 60) << row << column;
        }
        // Awaiting: a full arc, and the capsule offering the short break in its green.
        EXPECT_LT(closestOnRay(image, ringCentre(3, column), 300, brown), 40) << column;
        int greenPixels = 0;
        for (int y = 3 * 178 + 100; y < 4 * 178; ++y)
            for (int x = column * 392 + 150; x < column * 392 + 300; ++x)
                if (distance(image.pixelColor(x, y), green) < 30)
                    ++greenPixels;
        EXPECT_GT(greenPixels, 200) << column;
    }
}

// The timer's name, drawn in its colour, reads on the card in both schemes: its strongest
// pixel stands at least 4.5 : 1 against the card around it.
TEST(PomodoroRender, TheTimersNameReadsOnTheCardInBothSchemes)
{
    TemporaryHome home;
    const QImage image = render("pomodoro-cards");
    ASSERT_EQ(image.size(), QSize(784, 712));
    for (int column = 0; column < 2; ++column) {
        // The idle card's title, right of the ring and under the header.
        const QRect title(column * 392 + 20 + 16 + 92 + 14, 10 + 16 + 17 + 8, 60, 22);
        const QColor card = image.pixelColor(title.topLeft() + QPoint(0, -4));
        double best = 1;
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                best = std::max(best, KestovanColor::contrastRatio(image.pixelColor(x, y), card));
        EXPECT_GE(best, 4.5) << (column == 0 ? "light" : "dark") << " card " << card.name().toStdString();
    }
}

TEST(PomodoroRender, PanelPages)
{
    TemporaryHome home;
    const QImage image = render("pomodoro-panel");
    ASSERT_EQ(image.size(), QSize(5 * 460, 560));
    // The idle panels' ring is a dial: the 25 minutes set show as an arc to 150 degrees.
    for (int panel : { 0, 1 }) {
        int brownPixels = 0;
        for (int y = 100; y < 320; ++y)
            for (int x = panel * 460 + 120; x < panel * 460 + 340; ++x)
                if (distance(image.pixelColor(x, y), brown) < 40)
                    ++brownPixels;
        EXPECT_GT(brownPixels, 400) << panel;
    }
    // The light and dark panels differ in their text colour, not only the background.
    EXPECT_GT(distance(image.pixelColor(30, 30), image.pixelColor(460 + 30, 30)), 100);
}
