#include "DesignSystem/Symbols/Symbols.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Every name the views and their models ask for (a missing drawing shows as a blank
// button), and the few drawn ahead for views still to come.
constexpr const char* namesInUse[] = {
    "xmark", "checkmark", "checkmark.message", "arrow.up.right", "arrowshape.turn.up.left.fill",
    "bolt.fill", "clock", "bell.slash", "lock.shield", "video.fill", "chevron.up", "chevron.down",
    "chevron.left", "chevron.right", "music.note", "info.circle", "info.circle.fill",
};

TEST(Symbols, DrawsEveryNameInUseInTheGivenColourOnly)
{
    QSet<QByteArray> drawings;
    for (const char* name : namesInUse) {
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
        // A drawing copied under a new name and left unedited is a blank in disguise.
        const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        EXPECT_FALSE(drawings.contains(pixels)) << name << " looks the same as another symbol";
        drawings.insert(pixels);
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
