#include "BannerTestbed.h"
#include "SoundsFixture.h"

#include <QFutureWatcher>
#include <QImage>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString app = QStringLiteral("com.example.app");
const SoundApp exampleApp {app, QStringLiteral("Example")};

NotificationSounds::ImportResult imported(NotificationSounds& table, const QString& path)
{
    QFuture<NotificationSounds::ImportResult> future = table.importSound(path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 20000));
    return future.result();
}

}

TEST(NotificationSounds, AppleDefaultStaysQuietForAppsWithTheirOwnSoundWhileOtherSoundsAlwaysPlay)
{
    struct Case {
        std::optional<bool> requestsSound;
        std::optional<bool> learned;
        bool plays;
    };
    const QList<Case> cases {
        {true, std::nullopt, false}, {true, true, false},  {true, false, false},
        {false, std::nullopt, true}, {false, true, true},  {false, false, true},
        {std::nullopt, std::nullopt, true}, {std::nullopt, true, false}, {std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        SoundsFixture f;
        if (c.learned)
            f.home.defaults().setValue(NotificationSounds::appSendsSoundKey, QVariantMap {{app, *c.learned}});
        auto table = f.table();
        table->playSound(app, c.requestsSound);
        const bool played = !f.player.calls.isEmpty();
        EXPECT_EQ(played, c.plays) << "requests " << (c.requestsSound ? int(*c.requestsSound) : -1) << " learned "
                                   << (c.learned ? int(*c.learned) : -1);
        if (played) {
            EXPECT_EQ(f.player.calls, QStringList {"play " + f.tonesFolder + "/Modern/Rebound.caf"});
        }
    }

    // A chosen system sound plays alongside the app's own.
    SoundsFixture f;
    f.home.defaults().setValue(NotificationSounds::appSendsSoundKey, QVariantMap {{app, true}});
    auto table = f.table();
    table->setSound(NotificationSound::system("Chime"), exampleApp);
    table->playSound(app, true);
    EXPECT_EQ(f.player.calls, QStringList {"play " + f.systemFolder + "/Chime.wav"}) << "the first folder's file of that name";
}

TEST(NotificationSounds, OneAppSoundsAtMostOnceASecondAndAStartStopsTheSoundPlaying)
{
    SoundsFixture f;
    auto table = f.table();
    table->setAllAppsSound(NotificationSound::system("Glass"));
    f.player.calls.clear();
    const struct {
        QString app;
        double after;
        int starts;
    } steps[] = {
        {app, 0, 1},
        {app, 0.5, 1},
        {app, 0.5, 2},                    // 1.0 s after the first start
        {QStringLiteral("com.other"), 0.1, 3},
        {QString(), 0, 4},                // an empty id is a key of its own
        {QString(), 0.9, 4},
        {QString(), 0.1, 5},
    };
    for (const auto& step : steps) {
        f.now += step.after;
        table->playSound(step.app, std::nullopt);
        EXPECT_EQ(f.player.calls.filter("play ").size(), step.starts) << step.app.toStdString() << " +" << step.after;
    }
    EXPECT_EQ(f.player.calls.mid(0, 3), QStringList({"play " + f.systemFolder + "/Glass.aiff", "stop", "play " + f.systemFolder + "/Glass.aiff"}));

    // Event alerts keep the bundled chime on their own player.
    table->playAlertSound();
    EXPECT_EQ(f.alertPlayer.calls, QStringList {"play :/sounds/Glass.wav"});
}

TEST(NotificationSounds, LearningFollowsEachAppsNewestTellingNotificationAndSavesOnlyChanges)
{
    SoundsFixture f;
    f.home.defaults().setValue(NotificationSounds::appSendsSoundKey, QVariantMap {{QStringLiteral("com.flip"), true}});
    auto table = f.table();
    QSignalSpy writes(&f.home.defaults(), &UserDefaults::changed);
    const QList<NotificationItem> feed {
        makeItem({.id = "old", .app = "com.loud", .age = 30, .requestsSound = false}),
        makeItem({.id = "new", .app = "com.loud", .age = 0}),                      // does not tell
        makeItem({.id = "mid", .app = "com.loud", .age = 10, .requestsSound = true}),
        makeItem({.id = "flip", .app = "com.flip", .age = 5, .requestsSound = false}),
        makeItem({.id = "quiet", .app = "", .age = 1, .requestsSound = false}),
    };
    table->learn(feed);
    EXPECT_EQ(table->appSendsSound("com.loud"), std::optional(true)) << "the newest telling item decides";
    EXPECT_EQ(table->appSendsSound("com.flip"), std::optional(false)) << "a learned true turns back";
    EXPECT_EQ(table->appSendsSound(""), std::optional(false));
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(f.home.defaults().mapValue(NotificationSounds::appSendsSoundKey),
              std::optional(QVariantMap({{"com.loud", true}, {"com.flip", false}, {"", false}})));

    table->learn(feed);
    EXPECT_EQ(writes.size(), 1) << "nothing changed, nothing written";
}

TEST(NotificationSounds, StoredShapesRoundTripAndBadDataGivesTheDefaults)
{
    const auto json = [](const NotificationSound& sound) {
        return QJsonDocument(sound.toJson()).toJson(QJsonDocument::Compact);
    };
    EXPECT_EQ(json(NotificationSound::appleDefault()), R"({"appleDefault":{}})");
    EXPECT_EQ(json(NotificationSound::system("Chime")), R"({"system":{"_0":"Chime"}})");
    EXPECT_EQ(json(NotificationSound::custom("A.wav", "Bell")), R"({"custom":{"displayName":"Bell","fileName":"A.wav"}})");

    const struct {
        const char* text;
        std::optional<NotificationSound> sound;
        const char* error;
    } cases[] = {
        {R"({"system":{"_0":"Chime"},"other":1})", NotificationSound::system("Chime"), ""},
        {R"({"appleDefault":{}})", NotificationSound::appleDefault(), ""},
        {R"({})", std::nullopt, "Invalid number of keys found, expected one."},
        {R"({"system":{"_0":"Chime"},"custom":{"fileName":"a","displayName":"b"}})", std::nullopt,
         "Invalid number of keys found, expected one."},
        {R"({"system":{"_0":3}})", std::nullopt, "Expected to decode String but found another type instead."},
        {R"({"custom":{"fileName":"a.wav"}})", std::nullopt, "No value associated with key \"displayName\"."},
        {R"({"custom":{"fileName":"../../escape.wav","displayName":"x"}})", std::nullopt, "The sound's file name is not a bare file name."},
        {R"({"custom":{"fileName":"..","displayName":"x"}})", std::nullopt, "The sound's file name is not a bare file name."},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(NotificationSound::fromJson(QJsonDocument::fromJson(c.text).object(), &error), c.sound) << c.text;
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.text;
    }

    // One bad per-app entry empties the whole table; names with a non-text value are dropped whole.
    SoundsFixture f;
    f.home.defaults().setValue(NotificationSounds::perAppKey,
                               R"({"a":{"system":{"_0":"Chime"}},"b":{"system":{"_0":"Chime"},"custom":{"fileName":"x","displayName":"y"}}})");
    f.home.defaults().setValue(NotificationSounds::appNamesKey, QVariantMap {{"a", "A"}, {"b", 2}});
    f.home.defaults().setValue(NotificationSounds::allAppsKey, R"({"custom":{"fileName":"../Preferences/com.kestovan.app.json","displayName":"x"}})");
    auto table = f.table();
    EXPECT_TRUE(table->sounds().isEmpty());
    EXPECT_EQ(table->allAppsSound(), NotificationSound::appleDefault()) << "a path in the stored name is bad data";

    // A good table is read back as saved.
    table->setSound(NotificationSound::system("Chime"), exampleApp);
    table->setAllAppsSound(NotificationSound::system("Glass"));
    auto reread = f.table();
    EXPECT_EQ(reread->sounds().value(app), NotificationSound::system("Chime"));
    EXPECT_EQ(reread->allAppsSound(), NotificationSound::system("Glass"));
    EXPECT_EQ(reread->configuredApps(), QList<SoundApp> {exampleApp});
}

TEST(NotificationSounds, ImportedFilesGoOnlyWhenNoAssignmentNamesThemAndResetKeepsTheRest)
{
    SoundsFixture f;
    auto table = f.table();
    const NotificationSound shared = f.customFile("SHARED.wav");
    table->setAllAppsSound(shared);
    table->add(exampleApp);
    EXPECT_EQ(table->sounds().value(app), shared) << "a new entry starts with the all-apps sound";
    table->add({app, QStringLiteral("Renamed")});
    EXPECT_EQ(table->configuredApps().first().name, "Example") << "adding again changes nothing";

    table->setSound(NotificationSound::system("Chime"), exampleApp);
    EXPECT_TRUE(f.customExists("SHARED.wav")) << "all apps still use it";
    table->setAllAppsSound(NotificationSound::appleDefault());
    EXPECT_FALSE(f.customExists("SHARED.wav")) << "the last assignment let it go";

    const NotificationSound mine = f.customFile("MINE.wav");
    table->setSound(mine, exampleApp);
    table->setSound(mine, exampleApp);
    EXPECT_TRUE(f.customExists("MINE.wav")) << "the same sound again keeps its file";
    table->removeSound(app);
    EXPECT_FALSE(f.customExists("MINE.wav"));
    EXPECT_FALSE(table->contains(app));

    // Reset: the assigned files go, learned flags and unassigned files stay.
    table->setAllAppsSound(f.customFile("ALL.wav"));
    table->setSound(f.customFile("ONE.wav"), {QStringLiteral("one"), QStringLiteral("One")});
    table->setSound(f.customFile("TWO.wav"), {QStringLiteral("two"), QStringLiteral("Two")});
    f.customFile("LOOSE.wav");
    table->learn({makeItem({.id = "x", .app = "com.loud", .requestsSound = true})});
    QSignalSpy soundsChanged(table.get(), &NotificationSounds::soundsChanged);
    table->resetToDefaults();
    EXPECT_EQ(soundsChanged.size(), 1);
    for (const char* name : {"ALL.wav", "ONE.wav", "TWO.wav"})
        EXPECT_FALSE(f.customExists(name)) << name;
    EXPECT_TRUE(f.customExists("LOOSE.wav"));
    EXPECT_TRUE(table->sounds().isEmpty());
    EXPECT_EQ(table->allAppsSound(), NotificationSound::appleDefault());
    EXPECT_EQ(table->appSendsSound("com.loud"), std::optional(true));
    EXPECT_EQ(f.home.defaults().value(NotificationSounds::perAppKey).toString(), "{}");
}

TEST(NotificationSounds, APathInStoredDataIsNeverPlayedOrDeleted)
{
    SoundsFixture f;
    const QString outside = f.home.writeFile(Paths::applicationSupport() + "/precious.wav", ToneFiles::wav(0.2));
    f.home.defaults().setValue(NotificationSounds::perAppKey, R"({"com.example.app":{"custom":{"fileName":"../precious.wav","displayName":"x"}}})");
    auto table = f.table();
    table->playSound(app, false);
    table->removeSound(app);
    table->resetToDefaults();
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(f.player.calls, QStringList {"play " + f.tonesFolder + "/Modern/Rebound.caf"}) << "the entry was dropped as bad data";
}

TEST(NotificationSounds, PlayStopsTheCurrentSoundAndBeepsOrLogsWhatItCannotLoad)
{
    SoundsFixture f(false);
    auto table = f.table();
    table->play(NotificationSound::system("Chime"));
    table->play(NotificationSound::system("Nonexistent"));
    table->play(NotificationSound::appleDefault());
    table->play(NotificationSound::custom("missing.wav", "Gone"));
    EXPECT_EQ(f.player.calls, QStringList({"play " + f.systemFolder + "/Chime.wav", "stop", "stop", "beep", "stop"}));
}

// The lines logged under "com.kestovan.app.Sounds" while it lives (sounds are reported on
// this thread).
class SoundsLogLines {
public:
    SoundsLogLines() : m_previous(qInstallMessageHandler(&SoundsLogLines::handle)) { current() = this; }
    ~SoundsLogLines()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList lines;

private:
    static SoundsLogLines*& current()
    {
        static SoundsLogLines* collecting = nullptr;
        return collecting;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (current() && context.category && QByteArray(context.category) == "com.kestovan.app.Sounds")
            current()->lines.append(message);
    }
    QtMessageHandler m_previous;
};

// A file that is there but does not decode (cut off in its header) counts as a sound that
// could not be loaded: Apple Default beeps instead, an imported or system sound is named in
// the log and stays silent.
TEST(NotificationSounds, AFileThatDoesNotDecodeBeepsOrIsNamedLikeAMissingOne)
{
    SoundsFixture f(false);
    f.home.writeFile(f.tonesFolder + "/Modern/Rebound.caf", ToneFiles::caf(0.2).left(24));
    const NotificationSound bell = f.customFile("0D4C2E9A-5B1F-4E8C-9A7D-2B3C4D5E6F70.wav");
    f.home.writeFile(f.customFolder + "/" + bell.fileName(), ToneFiles::wav(0.2).left(30));
    f.home.writeFile(f.systemFolder + "/Broken.aiff", ToneFiles::aiff(0.2).left(16));
    int beeps = 0;
    PulseSoundPlayer player([&beeps] { ++beeps; });
    SoundEnvironment environment = f.environment();
    environment.player = &player;
    NotificationSounds table(environment);
    SoundsLogLines log;

    table.play(NotificationSound::appleDefault());
    EXPECT_TRUE(Waiting::until([&] { return beeps == 1; })) << "the tone does not decode: the beep stands in";
    table.play(bell);
    EXPECT_TRUE(Waiting::until([&] { return log.lines.contains("could not load sound Bell"); })) << log.lines.join(" | ").toStdString();
    table.play(NotificationSound::system("Broken"));
    EXPECT_TRUE(Waiting::until([&] { return log.lines.contains("could not load sound Broken"); })) << log.lines.join(" | ").toStdString();
    EXPECT_EQ(beeps, 1) << "only Apple Default beeps";
    EXPECT_FALSE(player.isConnected());
}

// An Apple Default tone found not to decode beeps, unless a later sound has started by then.
TEST(NotificationSounds, ALateFailureOfAppleDefaultDoesNotBeepOverTheNextSound)
{
    SoundsFixture f;
    const QString tone = f.tonesFolder + "/Modern/Rebound.caf";
    f.player.undecodableFiles = {tone};
    auto table = f.table();
    table->play(NotificationSound::appleDefault());
    f.player.reportUndecodable();
    table->play(NotificationSound::appleDefault());
    table->play(NotificationSound::system("Chime"));
    f.player.reportUndecodable();
    EXPECT_EQ(f.player.calls, QStringList({"play " + tone, "beep", "stop", "play " + tone, "stop", "play " + f.systemFolder + "/Chime.wav"}));
}

TEST(NotificationSounds, SystemSoundsAreListedOncePerNameFromBothFolders)
{
    SoundsFixture f;
    EXPECT_EQ(f.table()->systemSoundNames(), QStringList({"Chime", "Glass", "Tink"}));

    QDir(f.userFolder).removeRecursively();
    EXPECT_EQ(f.table()->systemSoundNames(), QStringList({"Chime", "Glass"})) << "without the home's folder";
}

TEST(NotificationSounds, ImportChecksTheFileAndCopiesItUnderAFreshName)
{
    SoundsFixture f;
    auto table = f.table();
    const QString sources = f.home.root() + "/sources/";
    const auto write = [&](const QString& name, const QByteArray& data) { return f.home.writeFile(sources + name, data); };

    const auto bell = imported(*table, write("Bell.WAV", ToneFiles::wav(3)));
    ASSERT_TRUE(bell.sound);
    EXPECT_EQ(bell.sound->displayName(), "Bell");
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.wav$").match(bell.sound->fileName()).hasMatch())
        << bell.sound->fileName().toStdString();
    EXPECT_TRUE(f.customExists(bell.sound->fileName()));
    EXPECT_TRUE(table->sounds().isEmpty()) << "importing does not assign";

    const auto bare = imported(*table, write("Knock", ToneFiles::wav(1)));
    ASSERT_TRUE(bare.sound);
    EXPECT_EQ(bare.sound->fileName().size(), 36) << "the UUID alone";

    EXPECT_TRUE(imported(*table, write("Thirty.wav", ToneFiles::wav(30.0))).sound) << "exactly 30 s is accepted";
    const auto tooLong = imported(*table, write("Long.aiff", ToneFiles::aiff(30.1)));
    EXPECT_FALSE(tooLong.sound);
    EXPECT_EQ(tooLong.error, NotificationSounds::ImportError::tooLong);

    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(sources + "picture.png"));
    for (const QString& unreadable : {write("notes.mp3", "just some text, not a sound at all"), sources + "picture.png", sources + "absent.wav"}) {
        const auto result = imported(*table, unreadable);
        EXPECT_FALSE(result.sound) << unreadable.toStdString();
        EXPECT_EQ(result.error, NotificationSounds::ImportError::unreadable) << unreadable.toStdString();
    }

    // A folder that cannot be made: nothing is copied, nothing half-written stays.
    QDir(f.customFolder).removeRecursively();
    f.home.writeFile(f.customFolder, "a file where the folder belongs");
    const auto blocked = imported(*table, write("Bell2.wav", ToneFiles::wav(1)));
    EXPECT_EQ(blocked.error, NotificationSounds::ImportError::copyFailed);
    EXPECT_FALSE(blocked.sound);
}

TEST(NotificationSounds, AppListsAreSortedByNameAndLeaveTheProgramOut)
{
    SoundsFixture f;
    f.home.defaults().setValue(NotificationSounds::perAppKey,
                               R"({"b":{"appleDefault":{}},"a":{"appleDefault":{}},"g":{"appleDefault":{}},"com.example.installed":{"appleDefault":{}},"com.unknown":{"appleDefault":{}}})");
    f.home.defaults().setValue(NotificationSounds::appNamesKey, QVariantMap {{"b", "beta"}, {"a", "Alpha"}, {"g", "gamma"}});
    auto table = f.table();
    QStringList names;
    for (const SoundApp& configured : table->configuredApps())
        names.append(configured.name);
    EXPECT_EQ(names, QStringList({"Alpha", "beta", "com.unknown", "gamma", "Installed Tool"}));

    table->setRecentApps([] {
        return QList<SoundApp> {{"com.kestovan.app", "Kestovan"}, {"net.whatsapp.WhatsApp", "WhatsApp"}};
    });
    EXPECT_EQ(table->recentNotificationApps(), QList<SoundApp>({{"net.whatsapp.WhatsApp", "WhatsApp"}}));
}
