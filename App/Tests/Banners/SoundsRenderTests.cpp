// The Sounds card's and the app picker's gallery scenes drawn offscreen, over the tones and
// apps their preparation writes into a temporary home.
#include "Settings/Gallery/SoundsScenes.h"
#include "Settings/NotificationSoundsCardModel.h"
#include "Sounds/NotificationSounds.h"
#include "TestSupport/ColourPixels.h"
#include "TestSupport/GalleryRendering.h"
#include "TestSupport/TemporaryHome.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage renderSoundsScene(const QString& name)
{
    SoundsScenes::add();
    return renderGalleryScene(name);
}

const QColor selectionBlue(10, 132, 255);

}

// Both scenes share one sound table made once per process over one home, so they are drawn
// in one test: the card in light, dark and disabled (only the light one chose a text file, so
// only it shows the import error in red; the disabled one is fainter than the light one), then
// the picker loading (no tile) and filled (the two selected apps ringed in blue).
TEST(SoundsRender, TheCardShowsItsImportErrorAndDimsAndThePickerRingsItsSelection)
{
    TemporaryHome home;
    const QImage image = renderSoundsScene(QStringLiteral("sounds-card"));
    const QImage picker = renderSoundsScene(QStringLiteral("sound-app-picker"));
    NotificationSounds::setShared(nullptr);
    NotificationSoundsCardModel::setFileChooser({});
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(1680, 720));
    const QColor red(255, 59, 48);
    EXPECT_GT(pixelsNearColour(image, QRect(30, 275, 300, 30), red), 30) << "the import error, light";
    EXPECT_EQ(pixelsNearColour(image, QRect(560 + 30, 200, 500, 200), QColor(255, 69, 58)), 0) << "no error, dark";
    // The disabled card's app names are lighter than the enabled light card's.
    const auto darkest = [&](const QRect& rect) {
        int lightness = 255;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                lightness = std::min(lightness, image.pixelColor(x, y).lightness());
        return lightness;
    };
    EXPECT_LT(darkest(QRect(70, 300, 80, 80)), 90) << "Mail and WhatsApp, enabled";
    EXPECT_GT(darkest(QRect(1120 + 70, 290, 80, 80)), 120) << "the same names, disabled";

    ASSERT_EQ(picker.size(), QSize(1620, 640));
    const int third = 540;
    EXPECT_EQ(pixelsNearColour(picker, QRect(20, 180, 500, 340), selectionBlue), 0) << "loading";
    for (const int left : {third, 2 * third}) {
        EXPECT_GT(pixelsNearColour(picker, QRect(left + 20, 180, 500, 340), selectionBlue), 200) << "picker at " << left;
        EXPECT_GT(pixelsNearColour(picker, QRect(left + 380, 560, 140, 50), selectionBlue), 500) << "Done at " << left;
    }
}
