// The widgets panel over a sample home on an X server of the test's own, with no window
// manager: nobody gives a newly shown window the keyboard there but the program itself. The
// detail a card opens from the keyboard takes the keys, and closing it gives them back to the
// panel.

#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/SampleHome.h"
#include "Paths/Paths.h"
#include "TestSupport/ProgramUnderX.h"

#include <QDateTime>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

const QByteArray widgetsPanel = "Kestovan Widgets";
const QByteArray widgetDetail = "Kestovan Widget Detail";

class WidgetsKeyboardUnderX : public testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "the test needs xdotool (scripts/install-deps installs it)";
        ASSERT_TRUE(m_folder.isValid());
        m_home = SampleHome::write(m_folder.filePath(QStringLiteral("home")), Date::fromQDateTime(QDateTime::currentDateTimeUtc())).root;
        {
            // One card, the first stop of the panel for Tab; its detail's first stop is its ×.
            UserDefaults defaults(Paths::join(m_home, QStringLiteral("Users/me/Library/Preferences/com.kestovan.app.json")));
            defaults.setValue(QStringLiteral("widgetsPanel.widgetLayout"), QStringList { QStringLiteral("system") });
        }
        m_server = std::make_unique<PrivateXServer>(QStringLiteral("1440x900x24"), UnderX::slowLimitMs);
        ASSERT_FALSE(m_server->display().isEmpty()) << "the test needs Xvfb (scripts/install-deps installs it)";
        m_client = std::make_unique<UnderX::DisplayClient>(m_server->display());
        ASSERT_TRUE(m_client->isConnected());
        m_program.setProcessEnvironment(UnderX::programEnvironment(m_home, m_server->display(), m_folder.path()));
        ASSERT_TRUE(startUntilRunning(m_program, QStringLiteral(KESTOVAN_PROGRAM), m_output, UnderX::slowLimitMs))
            << m_output.toStdString() << m_program.readAllStandardError().toStdString();
    }
    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.kill();
            m_program.waitForFinished(UnderX::slowLimitMs);
        }
    }

    // Presses `keys` (xdotool's names) in one run.
    bool press(const QStringList& keys)
    {
        return m_server->xdotool(QStringList { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50") } + keys,
                                 UnderX::slowLimitMs);
    }
    // Waits until the window titled `title` has come to rest on the screen.
    bool atRest(const QByteArray& title)
    {
        return UnderX::settled<QImage>([&]() -> std::optional<QImage> {
            const QRect frame = m_client->shownWindow(title);
            QImage now = frame.isEmpty() ? QImage() : m_client->grab(frame);
            return now.isNull() ? std::nullopt : std::optional(now);
        }).has_value();
    }

    QTemporaryDir m_folder;
    QString m_home;
    std::unique_ptr<PrivateXServer> m_server;
    std::unique_ptr<UnderX::DisplayClient> m_client;
    QProcess m_program;
    QByteArray m_output;
};

}

TEST_F(WidgetsKeyboardUnderX, TheDetailOpenedFromACardTakesTheKeysAndClosingItGivesThemBack)
{
    ASSERT_TRUE(UnderX::pressHotKey(*m_server, 'g'));
    ASSERT_TRUE(UnderX::until([&] { return m_client->keysGoTo(widgetsPanel); })) << "the panel never took the keys";
    ASSERT_TRUE(atRest(widgetsPanel));
    // Tab to the card, Space opens its detail.
    ASSERT_TRUE(press({ QStringLiteral("Tab"), QStringLiteral("space") }));
    ASSERT_TRUE(UnderX::until([&] { return !m_client->shownWindow(widgetDetail).isEmpty(); })) << "the detail never showed";
    EXPECT_TRUE(UnderX::until([&] { return m_client->keysGoTo(widgetDetail); })) << "the detail never took the keys";
    ASSERT_TRUE(atRest(widgetDetail));
    // Opened by a key, it has them on its first stop, its ×: Space closes it, and the keys are
    // the panel's again.
    ASSERT_TRUE(press({ QStringLiteral("space") }));
    EXPECT_TRUE(UnderX::until([&] { return m_client->shownWindow(widgetDetail).isEmpty(); })) << "the detail never closed";
    EXPECT_TRUE(UnderX::until([&] { return m_client->keysGoTo(widgetsPanel); })) << "the panel never took the keys back";
    // And Escape there closes the panel, as it does in a panel that has the keys.
    ASSERT_TRUE(press({ QStringLiteral("Escape") }));
    EXPECT_TRUE(UnderX::until([&] { return m_client->shownWindow(widgetsPanel).isEmpty(); })) << "Escape never reached the panel";
}
