// The built program over a sample home on an X server of the test's own with no window
// manager, driven by keys alone: the panel shown beside the settings for a page is a preview,
// and the keys stay with the settings; a window closed by its keys gives the keys back to the
// window they came from, and the panel that comes back shows a ring on a stop; the menu key
// opens a menu wherever the keys are.

#include "FixtureBuilder/SampleHome.h"
#include "TestSupport/ColourPixels.h"
#include "TestSupport/ProgramUnderX.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace {

const QByteArray settingsWindow = "Kestovan Settings";
const QByteArray notificationPanel = "Kestovan";
const QByteArray widgetsPanel = "Kestovan Widgets";
const QByteArray setupWindow = "Kestovan Setup";
// The relaunch prompt's title in the language chosen first below System.
const QByteArray promptWindow = "Relaunch Kestovan to switch languages";

class KeysUnderX : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_home = SampleHome::write(m_folder.filePath(QStringLiteral("home")), Date::fromQDateTime(QDateTime::currentDateTimeUtc())).root;
        m_server = std::make_unique<PrivateXServer>(QStringLiteral("1440x900x24"), UnderX::slowLimitMs);
        ASSERT_FALSE(m_server->display().isEmpty()) << "the test needs Xvfb (scripts/install-deps installs it)";
        m_client = std::make_unique<UnderX::DisplayClient>(m_server->display());
        ASSERT_TRUE(m_client->isConnected());
        // Off every window: keys sent to the screen's root go to the window under the pointer,
        // which would seem to have them.
        ASSERT_TRUE(m_server->xdotool({ QStringLiteral("mousemove"), QStringLiteral("720"), QStringLiteral("895") }, UnderX::slowLimitMs));
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(UnderX::slowLimitMs);
        }
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = UnderX::programEnvironment(m_home, m_server->display(), m_folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        return environment;
    }

    bool start()
    {
        m_program.setProcessEnvironment(environment());
        return startUntilRunning(m_program, QStringLiteral(KESTOVAN_PROGRAM), m_output, UnderX::slowLimitMs);
    }
    testing::AssertionResult keys(const QStringList& keys)
    {
        if (!m_server->xdotool(QStringList { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150") } + keys, UnderX::slowLimitMs))
            return testing::AssertionFailure() << "xdotool could not press " << keys.join(u' ').toStdString();
        return testing::AssertionSuccess();
    }
    // Whether the keys stay with the window titled `title` for 1.5 s (a window that takes them
    // late, as it maps, would have them by then).
    bool keysStayWith(const QByteArray& title)
    {
        for (int sample = 0; sample < 15; ++sample) {
            if (!m_client->keysGoTo(title))
                return false;
            QTest::qWait(100);
        }
        return true;
    }
    bool keysStayWithTheSettings() { return keysStayWith(settingsWindow); }

    QTemporaryDir m_folder;
    QString m_home;
    std::unique_ptr<PrivateXServer> m_server;
    std::unique_ptr<UnderX::DisplayClient> m_client;
    QProcess m_program;
    QByteArray m_output;
};

}

// The settings opened from the panel have the keys; showing a page whose panel is closed opens
// that panel beside them (the widgets panel for Widgets, the notification panel for General),
// and the keys stay with the settings; closed, the settings give the keys back to the panel.
TEST_F(KeysUnderX, ThePanelShownBesideTheSettingsLeavesThemTheKeys)
{
    ASSERT_TRUE(start()) << m_output.toStdString();
    ASSERT_TRUE(UnderX::pressHotKey(*m_server, 'n'));
    ASSERT_TRUE(UnderX::until([&] { return m_client->keysGoTo(notificationPanel); })) << "the panel opened by its hot key has the keys";
    ASSERT_TRUE(keys({ QStringLiteral("ctrl+comma") }));
    ASSERT_TRUE(UnderX::until([&] { return m_client->keysGoTo(settingsWindow); })) << "the settings opened from the panel have the keys";

    // General, Appearance, Notifications, Opening, then Widgets: its panel opens at the left.
    ASSERT_TRUE(keys({ QStringLiteral("ctrl+Next"), QStringLiteral("ctrl+Next"), QStringLiteral("ctrl+Next"), QStringLiteral("ctrl+Next") }));
    ASSERT_TRUE(UnderX::until([&] { return !m_client->shownWindow(widgetsPanel).isEmpty(); })) << "the widgets panel shows beside the settings";
    EXPECT_TRUE(keysStayWithTheSettings()) << "the widgets panel took the keys";

    // Back to General: the notification panel opens again at the right.
    ASSERT_TRUE(keys({ QStringLiteral("ctrl+Prior"), QStringLiteral("ctrl+Prior"), QStringLiteral("ctrl+Prior"), QStringLiteral("ctrl+Prior") }));
    ASSERT_TRUE(UnderX::until([&] { return !m_client->shownWindow(notificationPanel).isEmpty(); })) << "the notification panel shows beside the settings";
    EXPECT_TRUE(keysStayWithTheSettings()) << "the notification panel took the keys";
}

// Closing the settings opened over the panel, by Escape or Control-W, gives the keys back to
// the panel: Control-comma opens the settings again from it, and Escape there closes it.
TEST_F(KeysUnderX, ClosingTheSettingsGivesThePanelTheKeysBack)
{
    ASSERT_TRUE(start()) << m_output.toStdString();
    ASSERT_TRUE(UnderX::pressHotKey(*m_server, 'n'));
    ASSERT_TRUE(UnderX::until([&] { return m_client->keysGoTo(notificationPanel); })) << "the panel opened by its hot key has the keys";
    for (const char* closeKey : { "Escape", "ctrl+w" }) {
        SCOPED_TRACE(closeKey);
        ASSERT_TRUE(keys({ QStringLiteral("ctrl+comma") }));
        ASSERT_TRUE(UnderX::until([&] { return m_client->keysGoTo(settingsWindow); })) << "the settings opened from the panel have the keys";
        ASSERT_TRUE(keys({ QString::fromLatin1(closeKey) }));
        ASSERT_TRUE(UnderX::until([&] { return m_client->shownWindow(settingsWindow).isEmpty(); })) << "the settings never closed";
        EXPECT_TRUE(UnderX::until([&] { return m_client->keysGoTo(notificationPanel); })) << "the panel never took the keys back";
    }
    ASSERT_TRUE(keys({ QStringLiteral("Escape") }));
    EXPECT_TRUE(UnderX::until([&] { return m_client->shownWindow(notificationPanel).isEmpty(); })) << "Escape never reached the panel";
}

namespace {

// Where the keys are when a case's own keys are pressed.
enum class Opener {
    // The notification panel opened by its hot key, and from its app menu the setup.
    setupOverThePanel,
    // The notification panel, the settings opened from it, and from their sidebar's
    // "Permissions Setup" the setup.
    setupOverTheSettings,
    // The notification panel, the settings opened from it at their Widgets page, with the
    // widgets panel shown beside them.
    settingsAtTheirWidgetsPage,
    // The widgets panel opened by its hot key, nothing in it having the keys.
    widgetsPanel,
};

struct KeyCase {
    const char* name;
    Opener opener;
    QStringList keys;
    // Where the keys end, and the windows that are gone by then.
    QByteArray keysEndIn;
    QList<QByteArray> gone;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.name; }

class KeysEndUnderX : public KeysUnderX, public testing::WithParamInterface<KeyCase> {
protected:
    testing::AssertionResult open(Opener opener)
    {
        if (!UnderX::pressHotKey(*m_server, opener == Opener::widgetsPanel ? 'g' : 'n'))
            return testing::AssertionFailure() << "the hot key went nowhere";
        if (opener == Opener::widgetsPanel)
            return until(widgetsPanel, "the widgets panel opened by its hot key has the keys");
        if (testing::AssertionResult panel = until(notificationPanel, "the panel opened by its hot key has the keys"); !panel)
            return panel;
        if (opener == Opener::setupOverThePanel) {
            // The app menu, its second entry.
            if (testing::AssertionResult pressed = keys({ QStringLiteral("shift+F10"), QStringLiteral("Down"), QStringLiteral("Return") }); !pressed)
                return pressed;
            return until(setupWindow, "the setup opened from the panel's app menu has the keys");
        }
        if (testing::AssertionResult pressed = keys({ QStringLiteral("ctrl+comma") }); !pressed)
            return pressed;
        if (testing::AssertionResult settings = until(settingsWindow, "the settings opened from the panel have the keys"); !settings)
            return settings;
        if (opener == Opener::setupOverTheSettings) {
            // The sidebar, then its "Permissions Setup".
            if (testing::AssertionResult pressed = keys({ QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Return") }); !pressed)
                return pressed;
            return until(setupWindow, "the setup opened from the settings has the keys");
        }
        // General, Appearance, Notifications, Opening, then Widgets.
        if (testing::AssertionResult pressed = keys({ QStringLiteral("ctrl+Next"), QStringLiteral("ctrl+Next"), QStringLiteral("ctrl+Next"), QStringLiteral("ctrl+Next") }); !pressed)
            return pressed;
        if (!UnderX::until([&] { return !m_client->shownWindow(widgetsPanel).isEmpty() && m_client->shownWindow(notificationPanel).isEmpty(); }))
            return testing::AssertionFailure() << "the widgets panel never showed beside the settings in the notification panel's place";
        return until(settingsWindow, "the settings at their Widgets page have the keys");
    }
    testing::AssertionResult until(const QByteArray& title, const char* what)
    {
        if (UnderX::until([&] { return m_client->keysGoTo(title); }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "not so: " << what;
    }
};

}

// Each way of closing a window by its keys gives the keys back to the window that had them
// before it opened; the menu key in a panel where nothing has the keys opens its app menu
// (whose first entry, "Settings…", Return chooses).
TEST_P(KeysEndUnderX, WhereTheKeysEnd)
{
    const KeyCase& c = GetParam();
    ASSERT_TRUE(start()) << m_output.toStdString();
    ASSERT_TRUE(open(c.opener));
    ASSERT_TRUE(keys(c.keys));
    for (const QByteArray& title : c.gone)
        EXPECT_TRUE(UnderX::until([&] { return m_client->shownWindow(title).isEmpty(); })) << title.constData() << " still shows";
    EXPECT_TRUE(UnderX::until([&] { return m_client->keysGoTo(c.keysEndIn); })) << "the keys never went to " << c.keysEndIn.constData();
    EXPECT_TRUE(keysStayWith(c.keysEndIn)) << "the keys left " << c.keysEndIn.constData();
}

INSTANTIATE_TEST_SUITE_P(
    KeysUnderX, KeysEndUnderX,
    testing::Values(
        KeyCase { "SetupOverThePanelClosedByEscape", Opener::setupOverThePanel, { "Escape" }, notificationPanel, { setupWindow } },
        KeyCase { "SetupOverThePanelClosedByControlW", Opener::setupOverThePanel, { "ctrl+w" }, notificationPanel, { setupWindow } },
        // Shift+Tab from nothing reaches "Continue", then "Skip for now".
        KeyCase { "SetupOverThePanelSkipped", Opener::setupOverThePanel, { "shift+Tab", "shift+Tab", "space" }, notificationPanel, { setupWindow } },
        KeyCase { "SetupOverTheSettingsClosedByEscape", Opener::setupOverTheSettings, { "Escape" }, settingsWindow, { setupWindow } },
        KeyCase { "SettingsAtTheirWidgetsPageClosedByEscape", Opener::settingsAtTheirWidgetsPage, { "Escape" }, notificationPanel,
                  { settingsWindow, widgetsPanel } },
        KeyCase { "SettingsAtTheirWidgetsPageClosedByControlW", Opener::settingsAtTheirWidgetsPage, { "ctrl+w" }, notificationPanel,
                  { settingsWindow, widgetsPanel } },
        KeyCase { "WidgetsPanelShiftF10", Opener::widgetsPanel, { "shift+F10", "Return" }, settingsWindow, {} },
        KeyCase { "WidgetsPanelMenuKey", Opener::widgetsPanel, { "Menu", "Return" }, settingsWindow, {} }),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

namespace {

// What the screen shows of the keyboard: the focus ring's band, in either scheme's colour.
class RingsUnderX : public KeysEndUnderX {
protected:
    // The pixels of the ring's colours in the window titled `title`, once it has come to rest.
    std::optional<int> ringPixels(const QByteArray& title)
    {
        return UnderX::settled<int>([&]() -> std::optional<int> {
            const QRect frame = m_client->shownWindow(title);
            const QImage shown = frame.isEmpty() ? QImage() : m_client->grab(frame);
            if (shown.isNull())
                return std::nullopt;
            return pixelsNearColour(shown, shown.rect(), QColor(0x00, 0x40, 0xA0), 30)
                + pixelsNearColour(shown, shown.rect(), QColor(0x7C, 0xC0, 0xFF), 30);
        });
    }
};

}

// Closed by Escape after their Widgets page stood the widgets panel in the notification panel's
// place, the settings bring that panel back with the keys on a stop the user sees: its ring is
// drawn, where the panel opened by its hot key showed none.
TEST_F(RingsUnderX, TheSettingsClosedFromTheirWidgetsPageLeaveARingInThePanel)
{
    ASSERT_TRUE(start()) << m_output.toStdString();
    ASSERT_TRUE(UnderX::pressHotKey(*m_server, 'n'));
    ASSERT_TRUE(until(notificationPanel, "the panel opened by its hot key has the keys"));
    const std::optional<int> before = ringPixels(notificationPanel);
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE(keys({ QStringLiteral("Escape") }));
    ASSERT_TRUE(UnderX::until([&] { return m_client->shownWindow(notificationPanel).isEmpty(); }));

    ASSERT_TRUE(open(Opener::settingsAtTheirWidgetsPage));
    ASSERT_TRUE(keys({ QStringLiteral("Escape") }));
    ASSERT_TRUE(UnderX::until([&] { return m_client->shownWindow(settingsWindow).isEmpty(); })) << "the settings never closed";
    ASSERT_TRUE(until(notificationPanel, "the panel that came back has the keys"));
    const std::optional<int> after = ringPixels(notificationPanel);
    ASSERT_TRUE(after.has_value());
    // A ring round a card or a control draws a few hundred pixels of its band.
    EXPECT_GT(*after, *before + 150) << "no ring in the panel: " << *before << " ring pixels before, " << *after << " after";
}

// The relaunch prompt over the settings, its language chosen by keys: Escape or Space on its
// "Later" closes it and the keys are the settings' again, where the next Escape closes them.
TEST_F(RingsUnderX, TheLanguagePromptGivesTheSettingsTheKeysBack)
{
    ASSERT_TRUE(start()) << m_output.toStdString();
    ASSERT_TRUE(UnderX::pressHotKey(*m_server, 'n'));
    ASSERT_TRUE(until(notificationPanel, "the panel opened by its hot key has the keys"));
    ASSERT_TRUE(keys({ QStringLiteral("ctrl+comma") }));
    ASSERT_TRUE(until(settingsWindow, "the settings opened from the panel have the keys"));
    // The sidebar, the setup card, "Choose…", then the language picker.
    ASSERT_TRUE(keys({ QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab") }));
    for (const char* closing : { "Escape", "space" }) {
        SCOPED_TRACE(closing);
        // The next language down the list, then back: the prompt shows for the first.
        ASSERT_TRUE(keys({ QStringLiteral("Down") }));
        ASSERT_TRUE(UnderX::until([&] { return !m_client->keysGoTo(settingsWindow) && !m_client->shownWindow(promptWindow).isEmpty(); }))
            << "the prompt never took the keys";
        ASSERT_TRUE(until(promptWindow, "the prompt has the keys"));
        ASSERT_TRUE(keys({ QString::fromLatin1(closing) }));
        ASSERT_TRUE(UnderX::until([&] { return m_client->shownWindow(promptWindow).isEmpty(); })) << "the prompt never closed";
        EXPECT_TRUE(until(settingsWindow, "the settings have the keys again"));
        EXPECT_TRUE(keysStayWithTheSettings());
        ASSERT_TRUE(keys({ QStringLiteral("Up") }));
        ASSERT_TRUE(UnderX::until([&] { return m_client->shownWindow(promptWindow).isEmpty(); }));
    }
    ASSERT_TRUE(keys({ QStringLiteral("Escape") }));
    EXPECT_TRUE(UnderX::until([&] { return m_client->shownWindow(settingsWindow).isEmpty(); })) << "Escape never reached the settings";
}
