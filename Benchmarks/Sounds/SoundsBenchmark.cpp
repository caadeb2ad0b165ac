// What the sound table costs each banner: learning from a feed of 200 items (the most the
// feed holds), when nothing changes and when every app flips. And what the app picker's one
// scan costs over the sample home's application folders.
#include "Defaults/UserDefaults.h"
#include "FixtureBuilder/SampleHome.h"
#include "Paths/Paths.h"
#include "RunBenchmarks.h"
#include "Sound/SoundPlayer.h"
#include "Sounds/InstalledApps.h"
#include "Sounds/NotificationSounds.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QList<NotificationItem> feed(bool requestsSound)
{
    QList<NotificationItem> items;
    for (int i = 0; i < 200; ++i) {
        NotificationItemFields fields;
        fields.id = QStringLiteral("item-%1").arg(i);
        fields.appBundleID = QStringLiteral("com.example.app%1").arg(i % 25);
        fields.appName = QStringLiteral("App %1").arg(i % 25);
        fields.title = QStringLiteral("Title");
        fields.timestamp = Date {800'000'000.0 - i * 37.0};
        if (i % 3 != 0)
            fields.requestsSound = (i % 2 == 0) == requestsSound;
        items.append(NotificationItem(std::move(fields)));
    }
    return items;
}

void learnUnchanged(benchmark::State& state)
{
    UserDefaults defaults;
    ScriptedSoundPlayer player;
    SoundEnvironment environment;
    environment.defaults = &defaults;
    environment.player = &player;
    environment.alertPlayer = &player;
    NotificationSounds table(environment);
    const QList<NotificationItem> items = feed(true);
    table.learn(items);
    for (auto _ : state)
        table.learn(items);
    state.counters["items"] = double(items.size());
}
BENCHMARK(learnUnchanged)->Unit(benchmark::kMicrosecond);

void learnEveryAppFlips(benchmark::State& state)
{
    UserDefaults defaults;
    ScriptedSoundPlayer player;
    SoundEnvironment environment;
    environment.defaults = &defaults;
    environment.player = &player;
    environment.alertPlayer = &player;
    NotificationSounds table(environment);
    const QList<NotificationItem> one = feed(true);
    const QList<NotificationItem> other = feed(false);
    bool flip = false;
    for (auto _ : state) {
        table.learn(flip ? one : other);
        flip = !flip;
    }
}
BENCHMARK(learnEveryAppFlips)->Unit(benchmark::kMicrosecond);

void scanSampleRoots(benchmark::State& state)
{
    QTemporaryDir folder;
    const SampleHome home = SampleHome::write(folder.path(), Date {800'000'000.0});
    Paths::setRoot(home.root);
    const QStringList roots = InstalledApps::defaultRoots();
    qsizetype found = 0;
    for (auto _ : state)
        found = InstalledApps::scan(roots).size();
    state.counters["apps"] = double(found);
    Paths::setRoot({});
}
BENCHMARK(scanSampleRoots)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
