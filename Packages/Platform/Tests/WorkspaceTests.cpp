#include "PropertyList/PropertyList.h"
#include "TestSupport/TemporaryHome.h"
#include "Links/DesktopLinkOpener.h"
#include "Workspace/Workspace.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's handler of a scheme.
class LinkHandler : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void take(const QUrl& url) { urls.append(url); }
};

class WorkspaceFixture : public ::testing::Test {
protected:
    void SetUp() override { workspace().refresh(); }
    void TearDown() override
    {
        workspace().refresh();
        workspace().clearOpenedURLs();
        workspace().setRunningApplications({});
        workspace().setURLOpener({});
        workspace().setSettingsLauncher({});
        workspace().setScriptedOpenAnswer({});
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

// The answer is the opener's: a link nothing took is not reported as opened. Links this
// platform has no handler for never reach the opener.
TEST_F(WorkspaceFixture, TheAnswerIsWhetherSomethingTookTheLink)
{
    QList<QUrl> offered;
    workspace().setURLOpener([&offered](const QUrl& url) {
        offered.append(url);
        return url.host() == u"taken.example";
    });
    EXPECT_TRUE(workspace().openURL(QUrl("https://taken.example/a")));
    EXPECT_FALSE(workspace().openURL(QUrl("https://refused.example/a")));
    EXPECT_FALSE(workspace().openURL(QUrl("slack://channel?team=T1")));
    EXPECT_EQ(offered, QList<QUrl>({ QUrl("https://taken.example/a"), QUrl("https://refused.example/a") }));
    EXPECT_EQ(workspace().openedURLs().size(), 3);

    workspace().setURLOpener({});
    workspace().setScriptedOpenAnswer([](const QUrl&) { return false; });
    EXPECT_FALSE(workspace().openURL(QUrl("https://taken.example/a"))) << "the scripted answer";
}

// Links go to the desktop's handler, also when asked from a worker thread.
TEST(DesktopLinkOpener, HandsTheLinkToTheDesktopsHandler)
{
    // No launcher: QDesktopServices and the handler registered here decide.
    DesktopLinkOpener::setLauncher(QString());
    LinkHandler handler;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &handler, "take");
    EXPECT_TRUE(DesktopLinkOpener::open(QUrl("https://example.com/here")));
    std::atomic<bool> openedFromWorker = false;
    std::unique_ptr<QThread> worker(QThread::create([&] { openedFromWorker = DesktopLinkOpener::open(QUrl("https://example.com/worker")); }));
    worker->start();
    QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 10000);
    EXPECT_TRUE(openedFromWorker);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(handler.urls, QList<QUrl>({ QUrl("https://example.com/here"), QUrl("https://example.com/worker") }));
    DesktopLinkOpener::setLauncher(std::nullopt);
}

// The launcher's exit status is the answer: one that found nothing to open the link with
// fails the open, and the workspace does not report it as taken.
TEST_F(WorkspaceFixture, AnOpenIsDoneOnlyWhenTheLauncherSucceeded)
{
    const auto script = [&](const QString& name, const QByteArray& body) {
        const QString path = home.root() + "/bin/" + name;
        home.writeFile(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    };
    const QString file = home.root() + "/note.txt";
    home.writeFile(file, "note");
    const QString record = home.root() + "/opened";
    const struct {
        const char* what;
        QString launcher;
        bool taken;
    } cases[] = {
        { "opened", script("opens", "echo \"$1\" >> '" + record.toUtf8() + "'\nexit 0\n"), true },
        { "no method available", script("refuses", "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n"), false },
        { "a launcher that cannot start", home.root() + "/bin/missing", false },
    };
    DesktopLinkOpener::install();
    for (const auto& c : cases) {
        DesktopLinkOpener::setLauncher(c.launcher);
        EXPECT_EQ(workspace().openURL(QUrl::fromLocalFile(file)), c.taken) << c.what;
        EXPECT_EQ(workspace().openURL(QUrl("https://example.com/page")), c.taken) << c.what;
    }
    QFile opened(record);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded).toUtf8() + "\nhttps://example.com/page\n")
        << "the launcher got each link";

    // A launcher that stays with what it opened is not waited for beyond the patience.
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(DesktopLinkOpener::runLauncher(script("stays", "sleep 5\n"), { "x" }, 300));
    EXPECT_LT(waited.elapsed(), 4000);
    DesktopLinkOpener::setLauncher(std::nullopt);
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

#include "WorkspaceTests.moc"
