#include "Motion/ReduceMotion.h"
#include "Tools/ToolRunner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ReduceMotionTest, EitherDesktopsSettingAsksForLessMotion)
{
    using D = ReduceMotion::Desktop;
    struct Case { const char* what; D desktop; bool wanted; };
    const Case cases[] = {
        {"nothing known", D{}, false},
        {"GNOME animates", D{true, std::nullopt}, false},
        {"GNOME does not animate", D{false, std::nullopt}, true},
        {"KDE at normal speed", D{std::nullopt, 1.0}, false},
        {"KDE slowed down", D{std::nullopt, 2.5}, false},
        {"KDE animations off", D{std::nullopt, 0.0}, true},
        {"KDE off while GNOME's schema says on", D{true, 0.0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReduceMotion::wanted(c.desktop), c.wanted) << c.what;
}

TEST(ReduceMotionTest, KdeglobalsIsReadFromItsKDEGroupOnly)
{
    struct Case { const char* text; std::optional<double> factor; };
    const Case cases[] = {
        {"[KDE]\nAnimationDurationFactor=0\n", 0.0},
        {"[General]\nAnimationDurationFactor=0\n[KDE]\nLookAndFeelPackage=x\n", std::nullopt},
        {"[KDE][$i]\nAnimationDurationFactor=0\n", 0.0},
        {"[KDE][Sub]\nAnimationDurationFactor=0\n", std::nullopt},
        {"[KDE]\nAnimationDurationFactor[$i] = 0.5\n", 0.5},
        {"[KDE]\nAnimationDurationFactor=fast\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReduceMotion::kdeAnimationFactor(c.text), c.factor) << c.text;
}

TEST(ReduceMotionTest, TheDesktopIsAskedThroughGsettingsAndKdeglobals)
{
    QTemporaryDir folder;
    QFile kdeglobals(folder.filePath("kdeglobals"));
    ASSERT_TRUE(kdeglobals.open(QIODevice::WriteOnly));
    kdeglobals.write("[KDE]\nAnimationDurationFactor=0\n");
    kdeglobals.close();
    struct Case { const char* what; ToolRunner::Result answer; std::optional<bool> gnome; };
    const Case cases[] = {
        {"off", {true, false, 0, "false\n"}, false},
        {"on", {true, false, 0, "true\n"}, true},
        {"no such schema", {true, false, 1, ""}, std::nullopt},
        {"no gsettings", {false, false, std::nullopt, ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        ScriptedToolRunner tools([&](const QString&, const QStringList&) { return c.answer; });
        const ReduceMotion::Desktop desktop = ReduceMotion::read(tools, kdeglobals.fileName());
        EXPECT_EQ(desktop.gnomeAnimations, c.gnome) << c.what;
        EXPECT_EQ(desktop.kdeAnimationFactor, 0.0) << c.what;
        ASSERT_EQ(tools.calls().size(), 1);
        EXPECT_EQ(tools.calls().first().mid(1), QStringList({"get", "org.gnome.desktop.interface", "enable-animations"}));
    }
    ScriptedToolRunner silent;
    EXPECT_EQ(ReduceMotion::read(silent, folder.filePath("missing")), ReduceMotion::Desktop{});

    ReduceMotion::setOverride(true);
    EXPECT_TRUE(ReduceMotion::enabled());
    ReduceMotion::setOverride(false);
    EXPECT_FALSE(ReduceMotion::enabled());
    ReduceMotion::setOverride(std::nullopt);
}
