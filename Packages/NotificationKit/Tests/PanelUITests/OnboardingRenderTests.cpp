#include "DesignSystem/Gallery/GalleryScenes.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "DrawnPixels.h"
#include "PanelSceneRendering.h"
#include "PanelUI/Gallery/PanelScenes.h"
#include "PanelUI/Settings/PermissionProbes.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage renderOnboardingScene(const QString& name)
{
    const QImage image = renderPanelScene(name);
    PermissionProbes::setShared(nullptr);
    return image;
}

// Pixels in `rect` within a small distance of `colour`.
int pixelsNear(const QImage& image, const QRect& rect, const QColor& colour)
{
    const QRect area = rect.intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

}

// Full Disk Access granted, the microphone denied and selected: a red dot in the sidebar,
// the status line, icon and button in red in the detail column, in both schemes.
TEST(OnboardingRender, TheSetupWindowShowsTheDeniedMicrophone)
{
    const QImage image = renderOnboardingScene(QStringLiteral("onboarding-setup"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1960, 700));
    const QColor lightError(255, 59, 48);
    const QColor darkError(255, 69, 58);
    EXPECT_GT(pixelsNear(image, QRect(200, 0, 80, 700), lightError), 10) << "the red dot at the end of the Microphone row";
    EXPECT_GT(pixelsNear(image, QRect(980 + 200, 0, 80, 700), darkError), 10);
    EXPECT_GT(pixelsNear(image, QRect(300, 0, 680, 200), lightError), 60) << "icon, status line and the destructive button";
    // Both sidebars and both detail columns hold text.
    EXPECT_GT(drawnPixels(image, QRect(20, 100, 240, 400)), 300);
    EXPECT_GT(drawnPixels(image, QRect(980 + 20, 100, 240, 400)), 300);
    EXPECT_GT(drawnPixels(image, QRect(320, 250, 620, 300)), 300);

    // On the granted Full Disk Access item nothing in the detail column is red.
    const QImage granted = renderOnboardingScene(QStringLiteral("onboarding-full-disk"));
    ASSERT_FALSE(granted.isNull());
    EXPECT_LT(pixelsNear(granted, QRect(300, 0, 680, 200), lightError), 5);
    EXPECT_GT(pixelsNear(granted, QRect(300, 0, 680, 200), QColor(52, 199, 89)), 40) << "the icon, badge and status line in green";
}

TEST(OnboardingRender, TheGuideShowsStepsNoticesOrSuccess)
{
    const QImage image = renderOnboardingScene(QStringLiteral("permission-guide"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(4 * 520, 2 * 760));
    // Five steps and the warning note reach far lower than two steps; the success look is
    // only its header and one line.
    EXPECT_GT(drawnPixels(image, QRect(40, 450, 440, 150)), 300) << "the five-step guide's lower part";
    EXPECT_LT(drawnPixels(image, QRect(520 + 40, 450, 440, 150)), 50) << "below the two-step guide";
    EXPECT_GT(drawnPixels(image, QRect(520 + 40, 100, 440, 150)), 300) << "the two steps";
    EXPECT_LT(drawnPixels(image, QRect(3 * 520 + 40, 220, 440, 150)), 50) << "below the success line";
    // The limited guide carries the red notice; the warning note is orange.
    EXPECT_GT(pixelsNear(image, QRect(2 * 520, 100, 520, 200), QColor(255, 59, 48)), 20);
    EXPECT_GT(pixelsNear(image, QRect(0, 300, 520, 460), QColor(255, 159, 10)), 20);
}
