// The built program over a sample home on an X server of the test's own with no window
// manager, driven by keys alone: the panel shown beside the settings for a page is a preview,
// and the keys stay with the settings; closed, the settings give the keys back to the panel.

#include "FixtureBuilder/SampleHome.h"
#include "TestSupport/ProgramUnderX.h"

#include <QDateTime>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QByteArray settingsWindow = "Kestovan Settings";
const QByteArray notificationPanel = "Kestovan";
const QByteArray widgetsPanel = "Kestovan Widgets";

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
    // Whether the keys stay with the settings for 1.5 s (a window that takes them late, as it
    // maps, would have them by then).
    bool keysStayWithTheSettings()
    {
        for (int sample = 0; sample < 15; ++sample) {
            if (!m_client->keysGoTo(settingsWindow))
                return false;
            QTest::qWait(100);
        }
        return true;
    }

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
