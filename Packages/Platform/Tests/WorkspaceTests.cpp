#include "PropertyList/PropertyList.h"
#include "TestSupport/TemporaryHome.h"
#include "Workspace/Workspace.h"

#include <gtest/gtest.h>

namespace {

class WorkspaceFixture : public ::testing::Test {
protected:
    void SetUp() override { workspace().refresh(); }
    void TearDown() override
    {
        workspace().refresh();
        workspace().clearOpenedURLs();
        workspace().setRunningApplications({});
    }

    static Workspace& workspace() { return Workspace::shared(); }

    // An application "<folder>/<name>.app" with the given Info.plist entries.
    QString installApp(const QString& folder, const QString& name, const QVariantMap& info) const
    {
        const QString app = folder + "/" + name + ".app";
        home.writeFile(app + "/Contents/Info.plist", PropertyList::toBinary(info).value());
        return app;
    }

    TemporaryHome home;
};

}

TEST_F(WorkspaceFixture, FindsApplicationsByBundleIDInTheApplicationFolders)
{
    const QString system = installApp(home.root() + "/System/Applications", "Notes", { { "CFBundleIdentifier", "com.apple.Notes" } });
    const QString utility = installApp(home.root() + "/System/Applications/Utilities", "Terminal", { { "CFBundleIdentifier", "com.apple.Terminal" } });
    const QString mine = installApp(home.root() + "/Users/me/Applications", "Tool", { { "CFBundleIdentifier", "com.example.tool" } });
    // The same id in two folders: /Applications comes first.
    const QString first = installApp(home.root() + "/Applications", "Editor", { { "CFBundleIdentifier", "com.example.editor" } });
    installApp(home.root() + "/Users/me/Applications", "Editor Copy", { { "CFBundleIdentifier", "com.example.editor" } });
    installApp(home.root() + "/Applications", "NoID", { { "CFBundleName", "NoID" } });
    home.writeFile("Applications/Loose/Info.plist", PropertyList::toBinary(QVariantMap { { "CFBundleIdentifier", "com.example.loose" } }).value());

    const struct { const char* bundleID; std::optional<QString> path; } cases[] = {
        { "com.apple.notes", system },
        { "COM.APPLE.TERMINAL", utility },
        { "com.example.tool", mine },
        { "com.example.editor", first },
        { "com.example.loose", std::nullopt }, // not an ".app" folder
        { "com.example.missing", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& c : cases) {
        const auto url = workspace().appURL(c.bundleID);
        EXPECT_EQ(url ? std::optional(url->toLocalFile()) : std::nullopt, c.path) << c.bundleID;
    }
}

TEST_F(WorkspaceFixture, RemembersTheScanUntilRefreshed)
{
    EXPECT_FALSE(workspace().appURL("com.example.late").has_value());
    const QString late = installApp(home.root() + "/Applications", "Late", { { "CFBundleIdentifier", "com.example.late" } });
    EXPECT_FALSE(workspace().appURL("com.example.late").has_value());
    workspace().refresh();
    EXPECT_EQ(workspace().appURL("com.example.late"), QUrl::fromLocalFile(late));
}

TEST_F(WorkspaceFixture, RecordsEveryOpenAndTakesOnlyWhatThisPlatformCanOpen)
{
    const QString file = home.writeFile("Users/me/report.txt", "report");
    const struct { QUrl url; bool opens; } cases[] = {
        { QUrl("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"), false },
        { QUrl("slack://channel?team=T1&id=C1"), false },
        { QUrl("whatsapp://send?phone=123"), false },
        { QUrl("https://example.com/a"), true },
        { QUrl("http://example.com"), true },
        { QUrl::fromLocalFile(file), true },
        { QUrl::fromLocalFile(home.root() + "/missing.txt"), false },
    };
    QList<QUrl> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(workspace().openURL(c.url), c.opens) << c.url.toString().toStdString();
        expected.append(c.url);
    }
    EXPECT_EQ(workspace().openedURLs(), expected);
    workspace().clearOpenedURLs();
    EXPECT_TRUE(workspace().openedURLs().isEmpty());
}

TEST_F(WorkspaceFixture, RunningApplicationsAreScripted)
{
    EXPECT_TRUE(workspace().runningApplications().isEmpty());
    const QList<RunningApplication> apps {
        { "com.apple.Safari", "Safari", {} },
        { {}, "Helper", "/icons/helper.png" },
    };
    workspace().setRunningApplications(apps);
    EXPECT_EQ(workspace().runningApplications(), apps);
}

TEST_F(WorkspaceFixture, IconOfAnApplicationComesFromItsInfoPlist)
{
    const QString folder = home.root() + "/Applications";
    const QString named = installApp(folder, "Named", { { "CFBundleIconFile", "AppIcon" } });
    home.writeFile(named + "/Contents/Resources/AppIcon.icns", "icon");
    const QString withExtension = installApp(folder, "WithExtension", { { "CFBundleIconFile", "Icon.icns" } });
    home.writeFile(withExtension + "/Contents/Resources/Icon.icns", "icon");
    const QString asset = installApp(folder, "Asset", { { "CFBundleIconName", "AppIcon" } });
    home.writeFile(asset + "/Contents/Resources/Assets/AppIcon.png", "png");
    const QString bare = installApp(folder, "Bare", { { "CFBundleIdentifier", "com.example.bare" } });

    EXPECT_EQ(workspace().iconPathForFile(named), named + "/Contents/Resources/AppIcon.icns");
    EXPECT_EQ(workspace().iconPathForFile(withExtension), withExtension + "/Contents/Resources/Icon.icns");
    EXPECT_EQ(workspace().iconPathForFile(asset), asset + "/Contents/Resources/Assets/AppIcon.png");
    EXPECT_FALSE(workspace().iconPathForFile(bare).has_value());
    EXPECT_FALSE(workspace().iconPathForFile(home.writeFile("file.txt", "x")).has_value());
}
