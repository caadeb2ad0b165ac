/*
 * Checks the toggles that can be judged without a bus: the hidden-files setting read and stored
 * through gsettings, those with no facility, and dark mode kept in the user defaults. A test
 * builds a `GsettingsDesktop` around a callback that plays the tool's answer. The toggles run the
 * scripted runner, which hands that answer back and keeps the command line, so both the result and
 * the arguments can be compared.
 */
#include "Defaults/UserDefaults.h"
#include "DesktopToggles/LinuxDesktopToggles.h"
#include "Tools/ToolRunner.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A desktop whose buses are unreachable, so only what needs no bus is looked at here.
struct GsettingsDesktop {
    explicit GsettingsDesktop(ScriptedToolRunner::Answer answer)
        : tools(std::move(answer))
        , toggles(defaults, tools, dir.filePath("Trash"),
                  LinuxDesktopToggles::Buses{QStringLiteral("unix:path=/nonexistent/system"),
                                             QStringLiteral("unix:path=/nonexistent/session")})
    {
    }
    QTemporaryDir dir;
    UserDefaults defaults;
    ScriptedToolRunner tools;
    // Has to stay the last member: it is built from the directory, the defaults and the tools, and
    // members are initialised in the order they are declared.
    LinuxDesktopToggles toggles;
};

// A tool that could not be started has `started` false and no exit code; one that refused has
// `started` true and a nonzero code. The storing test expects `facilityMissing` for the first and
// `facilityFailed` for the second.
ToolRunner::Result gsettingsAnswer(bool started, std::optional<int> exitCode, const QByteArray& output = {})
{
    ToolRunner::Result result;
    result.started = started;
    result.exitCode = exitCode;
    result.standardOutput = output;
    return result;
}

}

TEST(LinuxDesktopToggles, HiddenFilesAreTheFileChoosersShowHiddenKeyReadThroughGsettings)
{
    struct Case {
        const char* label;
        ToolRunner::Result answer;
        // An invalid QVariant means that the setting is unknown. It differs from a valid false, so
        // a failed read cannot pass for hidden files being switched off.
        QVariant expected;
    };
    const Case cases[] = {
        {"true", gsettingsAnswer(true, 0, "true\n"), true},
        {"false", gsettingsAnswer(true, 0, "false\n"), false},
        {"no such schema", gsettingsAnswer(true, 1), QVariant()},
        {"not installed", gsettingsAnswer(false, std::nullopt), QVariant()},
        {"not a Boolean", gsettingsAnswer(true, 0, "'yes'\n"), QVariant()},
    };
    for (const Case& test : cases) {
        // The callback refers to `test` instead of copying it, which holds because the desktop
        // ends with each pass of the loop.
        GsettingsDesktop desktop([&](const QString&, const QStringList&) { return test.answer; });
        EXPECT_EQ(desktop.toggles.fileManagerPreference("AppleShowAllFiles"), test.expected) << test.label;
        ASSERT_EQ(desktop.tools.calls().size(), 1) << test.label;
        const QStringList call = desktop.tools.calls().value(0);
        // Only the end of the program's name is compared, so a bare name and a full path both
        // pass.
        EXPECT_TRUE(call.value(0).endsWith("gsettings")) << call.value(0).toStdString();
        EXPECT_EQ(call.mid(1), (QStringList{"get", "org.gtk.Settings.FileChooser", "show-hidden"})) << test.label;
    }
}

TEST(LinuxDesktopToggles, StoringHiddenFilesRunsGsettingsWithAnArgumentListAndTellsWhyItFailed)
{
    struct Case {
        const char* label;
        bool value;
        ToolRunner::Result answer;
        int errorNumber;
    };
    const Case cases[] = {
        {"stored true", true, gsettingsAnswer(true, 0), 0},
        {"stored false", false, gsettingsAnswer(true, 0), 0},
        {"refused", true, gsettingsAnswer(true, 1), DesktopToggles::facilityFailed},
        {"not installed", true, gsettingsAnswer(false, std::nullopt), DesktopToggles::facilityMissing},
    };
    for (const Case& test : cases) {
        GsettingsDesktop desktop([&](const QString&, const QStringList&) { return test.answer; });
        const DesktopToggles::Outcome outcome = desktop.toggles.setFileManagerPreference("AppleShowAllFiles", test.value);
        EXPECT_EQ(outcome.errorNumber, test.errorNumber) << test.label;
        // A description comes with a failure and only with one.
        EXPECT_EQ(outcome.description.isEmpty(), test.errorNumber == 0) << test.label;
        // The arguments are compared in the failing cases too: the request is the same whatever
        // the tool answers.
        EXPECT_EQ(desktop.tools.calls().value(0).mid(1),
                  (QStringList{"set", "org.gtk.Settings.FileChooser", "show-hidden", test.value ? "true" : "false"}))
            << test.label;
    }
}

TEST(LinuxDesktopToggles, DesktopIconsAndColourAdaptationHaveNoFacilityHere)
{
    // The tool would answer "true" if it were asked, so the invalid value and the empty call list
    // show that "CreateDesktop" is turned down before anything is run.
    GsettingsDesktop desktop([](const QString&, const QStringList&) { return gsettingsAnswer(true, 0, "true\n"); });
    EXPECT_FALSE(desktop.toggles.fileManagerPreference("CreateDesktop").isValid());
    EXPECT_EQ(desktop.toggles.setFileManagerPreference("CreateDesktop", false).errorNumber, DesktopToggles::facilityMissing);
    EXPECT_TRUE(desktop.tools.calls().isEmpty());
    EXPECT_FALSE(desktop.toggles.isColorAdaptationUsable());
    EXPECT_FALSE(desktop.toggles.isColorAdaptationEnabled());
    EXPECT_FALSE(desktop.toggles.toggleColorAdaptation());
}

TEST(LinuxDesktopToggles, DarkModeIsTheStandInGlobalAndItsChangesAreAnnounced)
{
    GsettingsDesktop desktop({});
    QSignalSpy changes(&desktop.toggles, &DesktopToggles::darkModeChanged);
    // With nothing stored yet, the style counts as light.
    EXPECT_FALSE(desktop.toggles.isDarkMode());
    EXPECT_TRUE(desktop.toggles.flipDarkMode().succeeded());
    EXPECT_EQ(desktop.defaults.stringValue("AppleInterfaceStyle"), QStringLiteral("Dark"));
    EXPECT_TRUE(desktop.toggles.isDarkMode());
    EXPECT_TRUE(desktop.toggles.flipDarkMode().succeeded());
    EXPECT_EQ(desktop.defaults.stringValue("AppleInterfaceStyle"), QStringLiteral("Light"));
    EXPECT_FALSE(desktop.toggles.isDarkMode());
    // The comparison heeds case: "dark" is not "Dark", so dark mode stays off, yet the stored
    // value did change.
    desktop.defaults.setValue("AppleInterfaceStyle", "dark");
    EXPECT_FALSE(desktop.toggles.isDarkMode());
    desktop.defaults.setValue("panel.other", true);
    // Two flips and the direct write of "dark" make three; the write to another key adds none. An
    // announcement thus follows a change of the stored style, even one from "Light" to "dark" that
    // leaves `isDarkMode` false.
    EXPECT_EQ(changes.count(), 3);
}
