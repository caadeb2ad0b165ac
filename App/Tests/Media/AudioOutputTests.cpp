#include "AudioOutput/AudioBackend.h"
#include "NotificationModels/ViewText.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/LongText.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/ShownText.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "WidgetsPanel/Music/AudioOutput/BackendAudioOutputProvider.h"

#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickView>

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class AudioOutputProviderTest : public ::testing::Test {
protected:
    AudioOutputProviderTest()
    {
        auto scripted = std::make_unique<ScriptedAudioBackend>();
        backend = scripted.get();
        provider = std::make_unique<BackendAudioOutputProvider>(std::move(scripted));
        store.insert("audioOutput", QVariant::fromValue<QObject*>(provider.get()));
    }
    QStringList names() const
    {
        QStringList list;
        for (const auto& device : provider->devices())
            list.append(device.name);
        return list;
    }
    // The audio output panel over the provider, shown in `view`.
    void showPanel(QQuickView& view)
    {
        WidgetsPanelQml::registerTypes();
        WidgetsPanelQml::install(*view.engine());
        view.setInitialProperties({{"store", QVariant::fromValue<QObject*>(&store)}, {"content", "audioOutput"}});
        view.setSource(QUrl("qrc:/kestovan/shell/WidgetsPanel/Music/AudioOutputPanelView.qml"));
        ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.resize(460, 560);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    ScriptedAudioBackend* backend = nullptr;
    std::unique_ptr<BackendAudioOutputProvider> provider;
    QQmlPropertyMap store;
};

}

TEST(AudioOutputSymbolTest, TheFirstMatchingNameRuleGivesTheSymbol)
{
    struct Case { const char* name; const char* symbol; };
    const Case cases[] = {
        {"AirPods Max", "airpods.max"},        {"AirPods Pro", "airpods"},          {"Beats Studio", "headphones"},
        {"LG HDMI", "display"},                {"AirPlay", "appletv"},              {"Samsung TV", "tv"},
        {"iMac Speakers", "laptopcomputer"},   {"MacBook Pro Speakers", "laptopcomputer"},
        {"Studio Display Speakers", "display"}, {"External Speakers", "hifispeaker.fill"},
        {"USB Audio", "hifispeaker.fill"},     {"Audio Output", "hifispeaker.fill"}, {"ÄIRPODS MAX", "hifispeaker.fill"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackendAudioOutputProvider::symbol(QString::fromUtf8(c.name)), c.symbol) << c.name;
}

TEST_F(AudioOutputProviderTest, OutputsAreSortedByNameIgnoringCaseAndKeepTheServersOrderOtherwise)
{
    backend->setSinks({{7, "speakers", 2, 0.5f}, {3, "AirPods Max", 2, 0.3f}, {9, "Speakers", 2, 0.1f},
                       {4, "Mic only", 0, 1.0f}, {5, "", 1, 1.0f}},
                      9);
    provider->refresh();
    EXPECT_EQ(names(), QStringList({"AirPods Max", "Audio Output", "speakers", "Speakers"}));
    EXPECT_EQ(provider->defaultDeviceID(), 9u);
    EXPECT_EQ(provider->volume(3), 0.3f);
    EXPECT_EQ(provider->volume(42), -1);

    QSignalSpy devices(provider.get(), &BackendAudioOutputProvider::devicesChanged);
    QSignalSpy defaults(provider.get(), &BackendAudioOutputProvider::defaultDeviceChanged);
    provider->refresh();
    EXPECT_EQ(devices.size() + defaults.size(), 0);
    provider->setDefaultDevice(3);
    EXPECT_EQ(provider->defaultDeviceID(), 3u);
    EXPECT_EQ(defaults.size(), 1);
    EXPECT_EQ(devices.size(), 0);
}

TEST_F(AudioOutputProviderTest, VolumesAreClampedIntoTheRange)
{
    backend->setSinks({{1, "Speakers", 2, 0.5f}}, 1);
    struct Case { double value; float written; };
    for (const Case& c : {Case{1.7, 1.0f}, Case{-0.2, 0.0f}, Case{0.42, 0.42f}})
        provider->setVolume(c.value, 1);
    provider->setVolume(std::nan(""), 1);
    provider->setVolume(0.5, -3);
    EXPECT_EQ(backend->volumeWrites(), (QList<std::pair<quint32, float>>{{1, 1.0f}, {1, 0.0f}, {1, 0.42f}}));
}

TEST_F(AudioOutputProviderTest, ListeningConnectsOnceAndFollowsTheServer)
{
    provider->stopListening();
    EXPECT_EQ(backend->connectCount(), 0);
    provider->startListening();
    provider->startListening();
    EXPECT_EQ(backend->connectCount(), 1);
    EXPECT_TRUE(provider->isListening());

    backend->setSinks({{1, "Built-in Speakers", 2, 0.5f}}, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider->devices().size() == 1; }, 5000));
    provider->removeListeners();
    EXPECT_FALSE(provider->isListening());
    EXPECT_FALSE(backend->isConnected());
    // Not listening: the list stays as it was.
    backend->setSinks({}, std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(provider->devices().size(), 1);
    provider->startListening();
    EXPECT_EQ(backend->connectCount(), 2);
    EXPECT_TRUE(provider->devices().isEmpty());
}

TEST_F(AudioOutputProviderTest, AVolumeAboveFullDrawsAFullTrackAndKeepsItsValue)
{
    backend->setSinks({{1, "Speakers", 2, 1.5f}, {2, "Headset", 2, 0.5f}}, 1);
    QQuickView view;
    ASSERT_NO_FATAL_FAILURE(showPanel(view));
    const auto volumeOf = [&](const char* name) {
        return QuickItems::named(QuickItems::named(view.rootObject(), QString("audioOutputRow-") + name), "audioOutputVolume");
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return volumeOf("Speakers") && volumeOf("Headset"); }, 5000));
    struct Case { const char* name; double filled; double value; };
    for (const Case& c : {Case{"Speakers", 1.0, 1.5}, Case{"Headset", 0.5, 0.5}}) {
        QQuickItem* slider = volumeOf(c.name);
        QQuickItem* fill = QuickItems::named(slider, "audioOutputVolumeFill");
        ASSERT_TRUE(fill) << c.name;
        EXPECT_NEAR(fill->width(), slider->width() * c.filled, 0.5) << c.name;
        QQuickItem* row = QuickItems::named(view.rootObject(), QString("audioOutputRow-") + c.name);
        EXPECT_NEAR(row->property("sliderValue").toDouble(), c.value, 1e-6) << c.name;
    }
    EXPECT_FLOAT_EQ(provider->volume(1), 1.5f);
    EXPECT_TRUE(backend->volumeWrites().isEmpty()); // drawing wrote nothing back
}

// An output's volume from the keyboard: Tab reaches its slider, with its ring, after its row;
// the arrows change it by 5 %, Home and End make it silent and full, and each change is
// written to the server. A volume above full is not raised by a key; lowered, it is full.
TEST_F(AudioOutputProviderTest, TheArrowsHomeAndEndChangeAnOutputsVolume)
{
    backend->setSinks({{1, "Speakers", 2, 0.5f}, {2, "Headset", 2, 1.5f}}, 1);
    QQuickView view;
    ASSERT_NO_FATAL_FAILURE(showPanel(view));
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    struct Case {
        const char* output;
        Qt::Key key;
        double volume;
    };
    const Case cases[] = {
        {"Speakers", Qt::Key_Right, 0.55}, {"Speakers", Qt::Key_Up, 0.6}, {"Speakers", Qt::Key_Left, 0.55},
        {"Speakers", Qt::Key_Down, 0.5},   {"Speakers", Qt::Key_End, 1},  {"Speakers", Qt::Key_Right, 1},
        {"Speakers", Qt::Key_Home, 0},     {"Speakers", Qt::Key_Down, 0}, {"Headset", Qt::Key_Up, 1.5},
        {"Headset", Qt::Key_Down, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.output) + " " + QKeySequence(c.key).toString().toStdString());
        QQuickItem* slider = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (slider = QuickItems::named(QuickItems::named(view.rootObject(), QString("audioOutputRow-") + c.output), "audioOutputVolume"));
        }, 5000));
        for (int press = 0; press < 12 && view.activeFocusItem() != slider; ++press)
            QTest::keyClick(&view, Qt::Key_Tab);
        ASSERT_EQ(view.activeFocusItem(), slider) << KeyboardSight::report(view);
        EXPECT_TRUE(KeyboardSight::seen(view)) << KeyboardSight::report(view);
        QTest::keyClick(&view, c.key);
        const quint32 id = std::string(c.output) == "Speakers" ? 1 : 2;
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(provider->volume(id) - c.volume) < 1e-3; }, 5000)) << provider->volume(id);
    }
    EXPECT_EQ(provider->defaultDeviceValue(), 1) << "no key on a slider chose its output";
}

// Output names of 100 k and 1 M characters: the panel's row shows a part of a line's worth,
// isolated when it can reorder; the provider keeps the name whole.
TEST_F(AudioOutputProviderTest, LongOrReorderingOutputNamesShowABoundedIsolatedPart)
{
    struct Case { qsizetype length; bool reordering; };
    for (const Case& c : {Case{100'000, true}, Case{1'000'000, false}}) {
        SCOPED_TRACE(testing::Message() << c.length << (c.reordering ? " reordering" : ""));
        const QString name = LongText::of(c.length, c.reordering);
        backend->setSinks({{1, name, 2, 0.5f}, {2, "Headset", 2, 0.5f}}, 1);
        QQuickView view;
        ASSERT_NO_FATAL_FAILURE(showPanel(view));
        QStringList shown;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            shown.clear();
            ShownText::forEachTextItem(view.rootObject(), [&](QQuickItem* item) {
                const QString text = item->property("text").toString();
                if (item->isVisible() && text.contains(QLatin1String("harbour lights")))
                    shown.append(text);
            });
            return !shown.isEmpty();
        }, 5000));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(LongText::isShownPart(shown.first(), name, ViewText::lineLength, c.reordering));
        EXPECT_TRUE(names().contains(name)) << "the provider keeps the name whole";
    }
}

namespace {

// A private PulseAudio in a temporary runtime folder with two null outputs and a null input.
class PulseAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("pactl").isEmpty())
            GTEST_SKIP() << "pulseaudio and pactl are not installed";
        socket = runtime.filePath("native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", runtime.path());
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("PULSE_RUNTIME_PATH", runtime.filePath("pulse"));
        environment.insert("PULSE_STATE_PATH", runtime.filePath("state"));
        environment.insert("PULSE_SERVER", "unix:" + socket);
        m_environment = environment;
        server.setProcessEnvironment(environment);
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                    "--disable-shm=yes", "--log-target=stderr", "--log-level=error",
                                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
                                    "--load=module-null-sink sink_name=builtin sink_properties=\"device.description='Built-in Speakers'\"",
                                    "--load=module-null-sink sink_name=airpods sink_properties=\"device.description='AirPods Max'\"",
                                    "--load=module-null-source source_name=microphone"});
        ASSERT_TRUE(server.waitForStarted(10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pactl({"info"}).contains("Server Name"); }, 20000));
        m_savedServer = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    }
    void TearDown() override
    {
        if (server.state() == QProcess::NotRunning)
            return;
        qputenv("PULSE_SERVER", m_savedServer);
        server.kill();
        server.waitForFinished(5000);
    }
    QString pactl(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start("pactl", arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir runtime;
    QString socket;
    QProcess server;

private:
    QProcessEnvironment m_environment;
    QByteArray m_savedServer;
};

}

TEST_F(PulseAudioBackendTest, TheOutputsDefaultAndVolumesFollowTheServer)
{
    BackendAudioOutputProvider provider(AudioBackend::system());
    provider.startListening();
    const auto names = [&] {
        QStringList list;
        for (const auto& device : provider.devices())
            list.append(device.name);
        return list;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return names() == QStringList({"AirPods Max", "Built-in Speakers"}); }, 20000))
        << names().join(", ").toStdString();
    ASSERT_TRUE(provider.defaultDeviceID());

    // Choosing the other output makes it the server's default.
    const auto other = std::find_if(provider.devices().begin(), provider.devices().end(),
                                    [&](const auto& device) { return device.id != *provider.defaultDeviceID(); });
    ASSERT_NE(other, provider.devices().end());
    const QString otherName = other->name == "AirPods Max" ? "airpods" : "builtin";
    provider.setDefaultDevice(other->id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pactl({"get-default-sink"}) == otherName; }, 20000));
    const quint32 otherID = other->id;
    ASSERT_TRUE(QTest::qWaitFor([&] { return provider.defaultDeviceID() == otherID; }, 20000));

    // The volume reaches the output.
    provider.setVolume(0.25, otherID);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pactl({"get-sink-volume", otherName}).contains("25%"); }, 20000))
        << pactl({"get-sink-volume", otherName}).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(provider.volume(otherID) - 0.25) < 0.01; }, 20000));

    // An output loaded while listening shows.
    pactl({"load-module", "module-null-sink", "sink_name=usb", "sink_properties=\"device.description='USB Audio'\""});
    ASSERT_TRUE(QTest::qWaitFor([&] { return names().contains("USB Audio"); }, 20000)) << names().join(", ").toStdString();
    provider.stopListening();
}

TEST_F(PulseAudioBackendTest, OutputsThatLeaveAreDroppedWhileListeningAndWhileNot)
{
    BackendAudioOutputProvider provider(AudioBackend::system());
    const auto names = [&] {
        QStringList list;
        for (const auto& device : provider.devices())
            list.append(device.name);
        return list;
    };
    const auto loadHeadset = [&] {
        return pactl({"load-module", "module-null-sink", "sink_name=headset",
                      "sink_properties=\"device.description='Headset'\""});
    };
    const QString headset = loadHeadset();
    provider.startListening();
    ASSERT_TRUE(QTest::qWaitFor([&] { return names() == QStringList({"AirPods Max", "Built-in Speakers", "Headset"}); }, 20000))
        << names().join(", ").toStdString();

    // Removed while listening.
    pactl({"unload-module", headset});
    ASSERT_TRUE(QTest::qWaitFor([&] { return names() == QStringList({"AirPods Max", "Built-in Speakers"}); }, 20000))
        << names().join(", ").toStdString();

    // Removed and added again three times while nobody listens, and one output unloaded for good.
    provider.stopListening();
    QString again;
    for (int round = 0; round < 3; ++round) {
        again = loadHeadset();
        if (round < 2)
            pactl({"unload-module", again});
    }
    const QString airpodsModule = pactl({"list", "short", "modules"}).split('\n').filter("sink_name=airpods").value(0).section('\t', 0, 0);
    ASSERT_FALSE(airpodsModule.isEmpty());
    pactl({"unload-module", airpodsModule});
    provider.startListening();
    ASSERT_TRUE(QTest::qWaitFor([&] { return names() == QStringList({"Built-in Speakers", "Headset"}); }, 20000))
        << names().join(", ").toStdString();
    // Each listed output is one the server has: its volume reaches it.
    const auto headsetRow = std::find_if(provider.devices().begin(), provider.devices().end(),
                                         [](const auto& device) { return device.name == "Headset"; });
    ASSERT_NE(headsetRow, provider.devices().end());
    provider.setVolume(0.4, headsetRow->id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pactl({"get-sink-volume", "headset"}).contains("40%"); }, 20000))
        << pactl({"get-sink-volume", "headset"}).toStdString();
    provider.stopListening();
}

TEST(PulseAudioBackendWithoutServerTest, NoServerGivesNoOutputs)
{
    const QByteArray saved = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/native");
    BackendAudioOutputProvider provider(AudioBackend::system());
    provider.startListening();
    provider.refresh();
    EXPECT_TRUE(provider.devices().isEmpty());
    EXPECT_FALSE(provider.defaultDeviceID());
    provider.stopListening();
    qputenv("PULSE_SERVER", saved);
}
