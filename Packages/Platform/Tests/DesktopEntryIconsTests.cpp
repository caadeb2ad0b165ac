#include "Paths/Paths.h"
#include "TestSupport/TemporaryHome.h"
#include "Workspace/DesktopEntryIcons.h"
#include "Workspace/Workspace.h"

#include <gtest/gtest.h>

namespace {

// A machine's XDG folders under a temporary root: the system's data folder and the home's,
// with the environment pointing at the defaults while the test runs.
class DesktopEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dataDirs = qgetenv("XDG_DATA_DIRS");
        m_dataHome = qgetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
        qunsetenv("XDG_DATA_HOME");
        DesktopEntryIcons::setThemes({});
    }
    void TearDown() override
    {
        restore("XDG_DATA_DIRS", m_dataDirs);
        restore("XDG_DATA_HOME", m_dataHome);
        DesktopEntryIcons::setThemes({});
    }
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QString system(const QString& path) { return home.writeFile(Paths::system(path), "x"); }
    void entry(const QString& path, const QByteArray& lines)
    {
        home.writeFile(path, "[Desktop Entry]\nType=Application\nName=App\n" + lines + "\n[Desktop Action New]\nIcon=wrong\n");
    }

    TemporaryHome home;

private:
    QByteArray m_dataDirs, m_dataHome;
};

}

TEST_F(DesktopEntries, AnEntrysIconIsFoundInTheThemesThenThePixmaps)
{
    entry(Paths::system("/usr/share/applications/org.example.Editor.desktop"), "Icon[de]=falsch\nIcon=org.example.Editor");
    system("/usr/share/icons/hicolor/48x48/apps/org.example.Editor.png");
    const QString large = system("/usr/share/icons/hicolor/256x256/apps/org.example.Editor.png");
    EXPECT_EQ(DesktopEntryIcons::iconPath("org.example.Editor"), large) << "the largest fixed size";

    // The desktop's own theme comes first, and its scalable image before any size.
    const QString themed = system("/usr/share/icons/Papirus/scalable/apps/org.example.Editor.svg");
    DesktopEntryIcons::setThemes({ "Papirus" });
    EXPECT_EQ(DesktopEntryIcons::iconPath("org.example.Editor"), themed);

    struct Case {
        const char* name;
        QString entryPath;
        QByteArray lines;
        QString iconFile; // empty: no icon
    };
    const QString absolute = system("/opt/tool/tool-icon.png");
    const QList<Case> cases = {
        { "an absolute icon file", Paths::system("/usr/share/applications/tool.desktop"), "Icon=/opt/tool/tool-icon.png",
          absolute },
        { "a pixmap", Paths::system("/usr/share/applications/old.desktop"), "Icon=old",
          system("/usr/share/pixmaps/old.xpm") },
        { "a name with its extension", Paths::system("/usr/share/applications/ext.desktop"), "Icon=ext.png",
          system("/usr/share/pixmaps/ext.png") },
        { "the home's entry first", Paths::inHome(".local/share/applications/mine.desktop"), "Icon=mine",
          home.writeFile(Paths::inHome(".local/share/icons/hicolor/64x64/apps/mine.png"), "x") },
        { "dashes as folders", Paths::system("/usr/share/applications/kde/okular.desktop"), "Icon=okular",
          system("/usr/share/icons/hicolor/32x32/apps/okular.png") },
        { "an icon no theme has", Paths::system("/usr/share/applications/bare.desktop"), "Icon=nothing-here", {} },
        { "no icon key", Paths::system("/usr/share/applications/plain.desktop"), "Exec=plain", {} },
    };
    const QStringList ids = { "tool", "old", "ext", "mine", "kde-okular", "bare", "plain" };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        entry(c.entryPath, c.lines);
        const auto found = DesktopEntryIcons::iconPath(ids[i]);
        if (c.iconFile.isEmpty())
            EXPECT_FALSE(found.has_value()) << c.name;
        else
            EXPECT_EQ(found.value_or("none"), c.iconFile) << c.name;
    }
    EXPECT_FALSE(DesktopEntryIcons::iconPath("missing.app").has_value());
    EXPECT_FALSE(DesktopEntryIcons::iconPath("../applications/tool").has_value()) << "an id is no path";
}

TEST_F(DesktopEntries, TheWorkspaceTriesTheBundleThenTheDesktopEntry)
{
    entry(Paths::system("/usr/share/applications/org.gnome.Nautilus.desktop"), "Icon=org.gnome.Nautilus");
    const QString icon = system("/usr/share/icons/hicolor/scalable/apps/org.gnome.Nautilus.svg");
    Workspace::shared().refresh();
    EXPECT_EQ(Workspace::shared().iconPathForApplication("org.gnome.Nautilus"), icon);
    EXPECT_FALSE(Workspace::shared().iconPathForApplication("").has_value());
    EXPECT_FALSE(Workspace::shared().iconPathForApplication("com.example.Nowhere").has_value());
}
