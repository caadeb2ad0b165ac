#include "WidgetsPanel/ScreenTime/Data/ScreenTimeCategory.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeFormat.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeSlice.h"

#include <gtest/gtest.h>

namespace {

using Category = ScreenTimeCategory;

ScreenTimeSnapshot snapshotOf(const QList<int64_t>& seconds, const QStringList& ids)
{
    ScreenTimeSnapshot snapshot;
    for (qsizetype i = 0; i < seconds.size(); ++i) {
        snapshot.apps.append({ids.at(i), ids.at(i), seconds.at(i)});
        snapshot.totalSeconds += seconds.at(i);
    }
    return snapshot;
}

}

TEST(ScreenTimeFormat, DurationTexts)
{
    const QList<QPair<int64_t, QString>> cases = {
        {-5, "<1m"},      {0, "<1m"},       {59, "<1m"},      {60, "1m"},          {61, "1m"},
        {3599, "59m"},    {3600, "1h 00m"}, {3725, "1h 02m"}, {86399, "23h 59m"},  {90000, "25h 00m"},
        {36000 + 540, "10h 09m"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ScreenTimeFormat::duration(seconds), text) << seconds;
}

TEST(ScreenTimeCategory, KeywordsDecideInDeclarationOrder)
{
    const QList<QPair<QString, Category>> cases = {
        {"com.apple.Safari", Category::browsing},
        {"com.apple.MobileSMS", Category::communication},
        {"com.apple.dt.Xcode", Category::development},
        {"com.apple.Music", Category::entertainment},
        {"com.apple.finder", Category::utilities},
        {"com.apple.Notes", Category::productivity},
        {"com.valvesoftware.steam", Category::games},
        {"com.example.garageband.music", Category::creative},
        {"com.example.music.garageband", Category::creative},
        {"org.example.chessgame.player", Category::games},
        {"com.example.tv.player", Category::entertainment},
        {"org.gnome.Nautilus", Category::other},
        {"", Category::other},
    };
    for (const auto& [id, category] : cases)
        EXPECT_EQ(ScreenTimeCategories::rawValue(ScreenTimeCategories::fromBundleID(id)),
                  ScreenTimeCategories::rawValue(category))
            << id.toStdString();
}

TEST(ScreenTimeCategory, NamesAndColours)
{
    const auto cases = ScreenTimeCategories::allCases();
    ASSERT_EQ(cases.size(), 10);
    EXPECT_EQ(cases.first(), Category::games);
    EXPECT_EQ(cases.last(), Category::other);
    EXPECT_EQ(ScreenTimeCategories::name(Category::creative), "Creativity");
    EXPECT_EQ(ScreenTimeCategories::name(Category::communication), "Communication");
    EXPECT_EQ(ScreenTimeCategories::color(Category::development), QColor::fromRgbF(1.0f, 0.58f, 0.0f));
    EXPECT_EQ(ScreenTimeCategories::color(Category::other), QColor::fromRgbF(0.37f, 0.36f, 0.9f));
}

TEST(ScreenTimeSlice, TopFiveAndGreyRemainder)
{
    EXPECT_TRUE(ScreenTimeSlice::topApps({}).isEmpty());

    const auto three = ScreenTimeSlice::topApps(
        snapshotOf({600, 300, 100}, {"com.apple.Safari", "com.apple.Music", "org.example.app"}));
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three[0].id, "com.apple.Safari");
    EXPECT_EQ(three[0].color, ScreenTimeCategories::color(Category::browsing));
    EXPECT_EQ(three[2].color, ScreenTimeCategories::color(Category::other));

    const QStringList ids = {"a.safari", "b.chrome", "c.slack", "d.xcode", "e.figma", "f.vlc", "g.mail"};
    const auto seven = ScreenTimeSlice::topApps(snapshotOf({700, 600, 500, 400, 300, 200, 100}, ids));
    ASSERT_EQ(seven.size(), 6);
    EXPECT_EQ(seven[4].id, "e.figma");
    EXPECT_EQ(seven[0].color, seven[1].color) << "applications of one category share its colour";
    EXPECT_EQ(seven[5], (ScreenTimeSlice{"other", 300, ScreenTimeSlice::remainderColor()}));
}
