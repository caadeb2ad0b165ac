#include "DesignSystem/Symbols/Symbols.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(Symbols, DrawsKnownNamesInTheGivenColourOnly)
{
    for (const char* name : { "xmark", "video.fill", "chevron.right", "info.circle.fill", "arrowshape.turn.up.left.fill" }) {
        ASSERT_TRUE(Symbols::exists(name)) << name;
        const QImage image = Symbols::render(name, QColor(200, 30, 60), QSize(24, 24));
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() < 255)
                    continue;
                ++inked;
                EXPECT_EQ(pixel.rgb(), QColor(200, 30, 60).rgb()) << name;
            }
        EXPECT_GT(inked, 10) << name;
    }
}

TEST(Symbols, UnknownOrUnsafeNamesDrawNothing)
{
    for (const char* name : { "", "no.such.symbol", "../assets/slack", ".hidden" }) {
        EXPECT_FALSE(Symbols::exists(name)) << name;
        EXPECT_FALSE(Symbols::svg(name)) << name;
        const QImage image = Symbols::render(name, Qt::black, QSize(8, 8));
        ASSERT_EQ(image.size(), QSize(8, 8));
        EXPECT_EQ(image.pixelColor(4, 4).alpha(), 0);
    }
}

}
