/*
 * Checks how the animation settings of two desktops become one answer, whether less motion is
 * wanted, from the bare decision up to the real gsettings program. The first two tests hand plain
 * values to the decision and plain text to the kdeglobals parser. The third puts a scripted tool
 * runner in the place of gsettings and checks what it is asked. The last builds a private settings
 * folder, points the environment at it and lets readSession() find both stores by itself. A
 * setting that is not known is an empty optional throughout, distinct from one that is off or
 * zero.
 */
#include "Motion/ReduceMotion.h"
#include "Tools/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ReduceMotionTest, EitherDesktopsSettingAsksForLessMotion)
{
    using D = ReduceMotion::Desktop;
    struct Case { const char* what; D desktop; bool wanted; };
    // The fields of D are GNOME's switch, then KDE's factor. One desktop asking is enough: in the
    // last row GNOME's true does not outweigh KDE's 0.0. For KDE it is zero that asks, so 2.5
    // leaves motion on just as 1.0 does.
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
    // A [$i] mark after the group or key name changes nothing, and blanks around the equals sign
    // are dropped, so " = 0.5" gives 0.5. [KDE][Sub] is a different group from [KDE]. "fast" must
    // give no factor: a failed conversion passed on as 0 would read as animations switched off.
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
    // Closing flushes QFile's buffer; the reads below open the file by name and need the bytes on
    // disk.
    kdeglobals.close();
    struct Case { const char* what; ToolRunner::Result answer; std::optional<bool> gnome; };
    // The answers end in a newline, as a command's output does, and must still be understood. Both
    // failures give an empty optional and not false, since false would count as a wish for less
    // motion.
    const Case cases[] = {
        {"off", {true, false, 0, "false\n"}, false},
        {"on", {true, false, 0, "true\n"}, true},
        {"no such schema", {true, false, 1, ""}, std::nullopt},
        {"no gsettings", {false, false, std::nullopt, ""}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new runner for each case, so that the call count checked below belongs to this one
        // read.
        ScriptedToolRunner tools([&](const QString&, const QStringList&) { return c.answer; });
        const ReduceMotion::Desktop desktop = ReduceMotion::read(tools, kdeglobals.fileName());
        EXPECT_EQ(desktop.gnomeAnimations, c.gnome) << c.what;
        // The factor from the file stays 0.0 whatever gsettings answers: a failure of one source
        // must not lose the other.
        EXPECT_EQ(desktop.kdeAnimationFactor, 0.0) << c.what;
        ASSERT_EQ(tools.calls().size(), 1);
        // mid(1) leaves the first entry of the recorded call out of the comparison.
        EXPECT_EQ(tools.calls().first().mid(1), QStringList({"get", "org.gnome.desktop.interface", "enable-animations"}));
    }
    // With an unscripted runner and a missing file the result equals a default Desktop, so nothing
    // known is an ordinary result.
    ScriptedToolRunner silent;
    EXPECT_EQ(ReduceMotion::read(silent, folder.filePath("missing")), ReduceMotion::Desktop{});
}

namespace {

// A session whose desktop settings live in a folder of the test's own: GIO's keyfile store
// under XDG_CONFIG_HOME (what gsettings reads with GSETTINGS_BACKEND=keyfile), a compiled
// schema of GNOME's interface settings, and KDE's kdeglobals beside them.
class PrivateDesktopSettings {
public:
    PrivateDesktopSettings()
    {
        // Saved before the qputenv calls below replace them, and in the order of the array,
        // because the destructor pairs m_saved[i] with variables[i].
        for (const char* name : variables)
            m_saved.append(qgetenv(name));
        QDir(m_folder.path()).mkpath("schemas");
        writeFile("schemas/org.gnome.desktop.interface.gschema.xml",
                  "<schemalist><schema id=\"org.gnome.desktop.interface\" path=\"/org/gnome/desktop/interface/\">"
                  "<key name=\"enable-animations\" type=\"b\"><default>true</default></key>"
                  "</schema></schemalist>\n");
        // execute() gives a negative number when the program cannot be started, so comparing with
        // 0 covers a missing tool as well as a failed run. The result is kept for the test to
        // assert, as a constructor cannot use ASSERT_TRUE.
        m_compiled = QProcess::execute("glib-compile-schemas", {m_folder.filePath("schemas")}) == 0;
        qputenv("GSETTINGS_SCHEMA_DIR", m_folder.filePath("schemas").toUtf8());
        qputenv("GSETTINGS_BACKEND", "keyfile");
        // One variable moves both stores, since the keyfile and kdeglobals lie under the same
        // config folder. Child processes inherit the environment, which is how gsettings comes to
        // see it.
        qputenv("XDG_CONFIG_HOME", m_folder.filePath("config").toUtf8());
    }
    ~PrivateDesktopSettings()
    {
        for (qsizetype i = 0; i < m_saved.size(); ++i) {
            // qgetenv() gives a null array for a variable that was not set and an empty one for a
            // variable set to nothing. Testing isEmpty() here would unset the second kind.
            if (m_saved[i].isNull())
                qunsetenv(variables[i]);
            else
                qputenv(variables[i], m_saved[i]);
        }
    }
    bool compiled() const { return m_compiled; }
    // GNOME's switch as the desktop writes it; nothing leaves the schema's default (on).
    void setGnomeAnimations(std::optional<bool> enabled)
    {
        // Removed first, as an empty optional writes nothing: the default case follows one that
        // wrote "true" and would otherwise read that.
        QFile::remove(m_folder.filePath("config/glib-2.0/settings/keyfile"));
        if (enabled)
            writeFile("config/glib-2.0/settings/keyfile",
                      QByteArray("[org/gnome/desktop/interface]\nenable-animations=") + (*enabled ? "true" : "false") + "\n");
    }
    void setKdeglobals(const QByteArray& text)
    {
        // The old file goes first here too, so an empty text means no kdeglobals at all.
        QFile::remove(m_folder.filePath("config/kdeglobals"));
        if (!text.isEmpty())
            writeFile("config/kdeglobals", text);
    }

private:
    static constexpr const char* variables[] = {"GSETTINGS_SCHEMA_DIR", "GSETTINGS_BACKEND", "XDG_CONFIG_HOME"};
    void writeFile(const QString& path, const QByteArray& text)
    {
        QDir(m_folder.path()).mkpath(QFileInfo(m_folder.filePath(path)).path());
        QFile file(m_folder.filePath(path));
        // A failed ASSERT_TRUE leaves this function only; the caller goes on, with the test marked
        // as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Deleted with its contents after the destructor's body has run, when the environment no
    // longer points into it.
    QTemporaryDir m_folder;
    QList<QByteArray> m_saved;
    bool m_compiled = false;
};

}

// What the program itself reads: the real gsettings over the session's settings store, and
// the user's kdeglobals.
TEST(ReduceMotionTest, TheSessionsOwnSettingIsRead)
{
    PrivateDesktopSettings desktop;
    ASSERT_TRUE(desktop.compiled()) << "glib-compile-schemas (libglib2.0-bin) is needed";
    struct Case { const char* what; std::optional<bool> gnome; QByteArray kdeglobals; bool wanted; };
    const Case cases[] = {
        {"GNOME animations off", false, {}, true},
        {"GNOME animations on", true, {}, false},
        {"the schema's default", std::nullopt, {}, false},
        {"KDE animations off", true, "[KDE]\nAnimationDurationFactor=0\n", true},
        {"KDE slowed down", true, "[KDE]\nAnimationDurationFactor=2\n", false},
    };
    for (const Case& c : cases) {
        desktop.setGnomeAnimations(c.gnome);
        desktop.setKdeglobals(c.kdeglobals);
        // Each call has to read the stores again: the first case expects true and the second
        // false, so an answer kept from an earlier call would fail.
        EXPECT_EQ(ReduceMotion::readSession(), c.wanted) << c.what;
    }
}
