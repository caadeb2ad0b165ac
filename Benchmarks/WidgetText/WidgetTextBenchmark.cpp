// Long outside texts on the widgets' real views, in windows drawn by Qt Quick's software
// renderer: from making the view until its first frame is drawn, and what the process grew
// by while the view stands. "LyricLine" is the lyrics panel singing one synced line of the
// given thousands of characters; "PlayerTexts" the lyrics panel over a track whose title,
// artist and album are each the given thousands of characters long; "PlaceName" the
// weather page headed by a place name of that length; "LyricLines" the lyrics panel over
// that many thousands of short synced lines, "LyricLinesSeek" the same lyrics open as the song
// jumps from one end to the other; "TaggedLyricsAnswer" an answer of words under a hundred
// thousand tags, from its record to the panel's first frame, and "TaggedLyricsEqual" two such
// answers compared. "textMB" is the long text's
// own size (UTF-16, all of its copies in the track).

#include "Clock/Clock.h"
#include "Defaults/UserDefaults.h"
#include "FirstFrame.h"
#include "RunBenchmarks.h"
#include "WidgetsPanel/Chrome/DetailPanelModel.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "WidgetsPanel/Music/Lyrics/LRCParser.h"
#include "WidgetsPanel/Music/Lyrics/LrclibClient.h"
#include "WidgetsPanel/Music/Lyrics/LrclibLyricsProvider.h"
#include "WidgetsPanel/Music/NowPlaying/AdapterNowPlayingProvider.h"
#include "WidgetsPanel/Music/NowPlaying/PlayerPresence.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Time/WidgetTime.h"
#include "WidgetsPanel/Weather/Data/ForecastWeatherProvider.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

// `length` characters of words; 0: one short line (what the view costs of itself).
QString words(qsizetype length)
{
    const QString sentence = QStringLiteral("harbour lights on the water ");
    return length == 0 ? sentence.trimmed() : sentence.repeated(length / sentence.size() + 1).first(length);
}

struct ViewWindow {
    QQmlEngine engine;
    QQuickWindow window;

    ViewWindow()
    {
        WidgetsPanelQml::install(engine);
        window.resize(460, 700);
    }

    // Makes `file` of the widgets' views with `properties` and draws its first frame.
    std::unique_ptr<QQuickItem> show(const QString& file, const QVariantMap& properties)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/") + file));
        return FirstFrame::show(window, component, properties, true);
    }

    void close(std::unique_ptr<QQuickItem>& view) { FirstFrame::close(engine, view); }
};


// The lyrics panel over one track, its lyrics known already (no lookup is made).
struct LyricsPanel {
    FixedClock clock { Date::fromQDateTime(QDateTime(QDate(2026, 3, 9), QTime(10, 0), QTimeZone::utc())) };
    AdapterNowPlayingProvider nowPlaying { std::nullopt, std::make_unique<ScriptedPlayerPresence>(), clock };
    LrclibLyricsProvider lyrics { [] { return QUrl(QStringLiteral("http://127.0.0.1:9/api/")); } };
    DetailPanelModel detailPanel;
    QQmlPropertyMap store;

    QJsonObject payload;

    LyricsPanel(const QString& title, const QString& artist, const QString& album, const QString& synced, double duration = 180)
        : payload { { "title", title }, { "artist", artist }, { "album", album }, { "duration", duration },
                    { "elapsedTime", 6 }, { "playing", false } }
    {
        nowPlaying.apply(NowPlayingTrack::fromAdapterPayload(payload, clock.now()));
        lyrics.remember(LyricsKey::of(*nowPlaying.track()), LyricsState::loaded(LRCParser::parse(synced, std::nullopt)));
        store.insert("nowPlaying", QVariant::fromValue<QObject*>(&nowPlaying));
        store.insert("lyrics", QVariant::fromValue<QObject*>(&lyrics));
        store.insert("detailPanel", QVariant::fromValue<QObject*>(&detailPanel));
    }
    QVariantMap properties() { return { { "store", QVariant::fromValue<QObject*>(&store) }, { "content", "lyrics" } }; }
    // The same track, paused at `seconds`.
    void seek(double seconds)
    {
        payload["elapsedTime"] = seconds;
        nowPlaying.apply(NowPlayingTrack::fromAdapterPayload(payload, clock.now()));
    }
};

// Synced lyrics of `thousands` of short lines, one a second.
QString shortLines(qsizetype thousands)
{
    QString synced;
    for (qsizetype line = 0; line < thousands * 1000; ++line)
        synced += QStringLiteral("[%1:%2]la la la\n").arg(line / 60).arg(line % 60, 2, 10, QLatin1Char('0'));
    return synced;
}

void BM_LyricLine(benchmark::State& state)
{
    ViewWindow views;
    const QString line = words(state.range(0) * 1000);
    LyricsPanel panel(QStringLiteral("Song"), QStringLiteral("Artist"), QString(),
                      QStringLiteral("[00:01]First line\n[00:05]") + line + QStringLiteral("\n[00:09]Third line"));
    FirstFrame::measure(state, views, line.size(), [&] { return views.show(QStringLiteral("Music/LyricsPanelView.qml"), panel.properties()); });
}
BENCHMARK(BM_LyricLine)->ArgName("k")->Arg(0)->Arg(100)->Arg(300)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Synced lyrics of the given thousands of short lines (45 k fill the client's cap).
void BM_LyricLines(benchmark::State& state)
{
    ViewWindow views;
    const QString synced = shortLines(state.range(0));
    LyricsPanel panel(QStringLiteral("Song"), QStringLiteral("Artist"), QString(), synced);
    FirstFrame::measure(state, views, synced.size(), [&] { return views.show(QStringLiteral("Music/LyricsPanelView.qml"), panel.properties()); });
}
BENCHMARK(BM_LyricLines)->ArgName("k")->Arg(1)->Arg(10)->Arg(45)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Plain (unsynced) lyrics of the given thousands of lines, short ones (60 k fill the client's
// cap) or, with "wide", lines of 1,000 characters of words.
void BM_PlainLyricLines(benchmark::State& state)
{
    ViewWindow views;
    const QString wide = words(1000);
    QString plain;
    for (qsizetype line = 0; line < state.range(0) * 1000; ++line)
        plain += (state.range(1) ? wide : QStringLiteral("la la la %1").arg(line)) + u'\n';
    LyricsPanel panel(QStringLiteral("Song"), QStringLiteral("Artist"), QString(), QString());
    panel.lyrics.remember(LyricsKey::of(*panel.nowPlaying.track()), LyricsState::loaded(LRCParser::parse(std::nullopt, plain)));
    FirstFrame::measure(state, views, plain.size(), [&] { return views.show(QStringLiteral("Music/LyricsPanelView.qml"), panel.properties()); });
}
BENCHMARK(BM_PlainLyricLines)->ArgNames({"k", "wide"})->Args({1, 0})->Args({10, 0})->Args({60, 0})->Args({1, 1})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same lyrics open, the song jumping between its start and its end: from the jump until
// the next frame is drawn, the far line sung.
void BM_LyricLinesSeek(benchmark::State& state)
{
    ViewWindow views;
    const qsizetype lines = state.range(0) * 1000;
    LyricsPanel panel(QStringLiteral("Song"), QStringLiteral("Artist"), QString(), shortLines(state.range(0)), double(lines));
    std::unique_ptr<QQuickItem> view = views.show(QStringLiteral("Music/LyricsPanelView.qml"), panel.properties());
    bool atEnd = false;
    for (auto _ : state) {
        atEnd = !atEnd;
        QElapsedTimer timer;
        timer.start();
        panel.seek(atEnd ? double(lines) - 10.5 : 10.5);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        views.window.grabWindow();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    views.close(view);
}
BENCHMARK(BM_LyricLinesSeek)->ArgName("k")->Arg(1)->Arg(10)->Arg(45)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

// An answer whose synced text is the given count of "[0:0]" tags on one line before the
// given characters of words, so that every tag is a line of the same words: from the
// answer's record until the lyrics panel's first frame. "parseMs" is the parse alone,
// "keptMB" what the process still holds once the panel has closed (the answer kept for its
// track), "peakMB" how far it grew on the way.
void BM_TaggedLyricsAnswer(benchmark::State& state)
{
    ViewWindow views;
    const QString synced = QStringLiteral("[0:0]").repeated(state.range(0)) + words(state.range(1));
    double parseMs = 0;
    double keptMB = 0;
    double peakMB = 0;
    {
        // Once untimed, compiling the views.
        LyricsPanel warm(QStringLiteral("Song"), QStringLiteral("Artist"), QString(), QStringLiteral("[00:01]First line"));
        std::unique_ptr<QQuickItem> view = views.show(QStringLiteral("Music/LyricsPanelView.qml"), warm.properties());
        views.close(view);
    }
    for (auto _ : state) {
        auto panel = std::make_unique<LyricsPanel>(QStringLiteral("Song"), QStringLiteral("Artist"), QString(), QString());
        const LyricsKey key = LyricsKey::of(*panel->nowPlaying.track());
        malloc_trim(0);
        resetPeakResident();
        const double before = residentMegabytes();
        QElapsedTimer timer;
        timer.start();
        {
            LrclibLookup::Record record;
            record.syncedLyrics = synced;
            const std::optional<LyricsState> parsed = LrclibLookup::state(record);
            parseMs = timer.nsecsElapsed() / 1e6;
            panel->lyrics.remember(key, parsed.value_or(LyricsState::unavailable()));
        }
        std::unique_ptr<QQuickItem> view = views.show(QStringLiteral("Music/LyricsPanelView.qml"), panel->properties());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        views.close(view);
        keptMB = residentMegabytes() - before;
        peakMB = peakResidentMegabytes() - before;
    }
    state.counters["textMB"] = synced.size() * 2 / 1048576.0;
    state.counters["parseMs"] = parseMs;
    state.counters["keptMB"] = keptMB;
    state.counters["peakMB"] = peakMB;
}
BENCHMARK(BM_TaggedLyricsAnswer)->ArgNames({"tags", "chars"})->Args({100'000, 2000})->Args({200, 500'000})->Args({100'000, 500'000})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Two answers of the same words under the given count of tags, each parsed on its own (two
// tracks the service gave the same lyrics): comparing them, as the lyrics do when one
// replaces the other.
void BM_TaggedLyricsEqual(benchmark::State& state)
{
    const QString synced = QStringLiteral("[0:0]").repeated(state.range(0)) + words(state.range(1));
    const Lyrics first = LRCParser::parse(synced, std::nullopt);
    const Lyrics second = LRCParser::parse(QString(synced.constData(), synced.size()), std::nullopt);
    for (auto _ : state)
        benchmark::DoNotOptimize(first == second);
}
BENCHMARK(BM_TaggedLyricsEqual)->ArgNames({"tags", "chars"})->Args({100'000, 2000})->Args({100'000, 500'000})->Unit(benchmark::kMillisecond);

void BM_PlayerTexts(benchmark::State& state)
{
    ViewWindow views;
    const QString text = words(state.range(0) * 1000);
    LyricsPanel panel(text, text + QStringLiteral("a"), text + QStringLiteral("b"),
                      QStringLiteral("[00:01]First line\n[00:05]Second line\n[00:09]Third line"));
    FirstFrame::measure(state, views, 3 * text.size(), [&] { return views.show(QStringLiteral("Music/LyricsPanelView.qml"), panel.properties()); });
}
BENCHMARK(BM_PlayerTexts)->ArgName("k")->Arg(0)->Arg(12000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A weather store whose reading (restored from its last snapshot) is named `place`.
struct WeatherViews {
    UserDefaults defaults { QString() };
    std::shared_ptr<SteppedWidgetTime> time;
    std::unique_ptr<WidgetStore> store;

    explicit WeatherViews(const QString& place)
    {
        const QTimeZone zone("Europe/Lisbon");
        const Date now = Date::fromQDateTime(QDateTime(QDate(2024, 6, 1), QTime(14, 20), zone));
        time = std::make_shared<SteppedWidgetTime>(now, zone, QLocale(QStringLiteral("en_US")));
        defaults.setValue(OpenMeteo::forecastBaseKey, QStringLiteral("http://127.0.0.1:9"));
        defaults.setValue(OpenMeteo::geocodingBaseKey, QStringLiteral("http://127.0.0.1:9"));
        defaults.setValue(ForecastWeatherProvider::cityKey, QStringLiteral("Lisbon"));
        WeatherData reading = ForecastWeatherProvider::sample(now, zone);
        reading.locationName = place;
        reading.timeZoneIdentifier = QStringLiteral("Europe/Lisbon");
        defaults.setData(ForecastWeatherProvider::snapshotKey, reading.encoded());
        defaults.setValue(ForecastWeatherProvider::snapshotSourceKey, QStringLiteral("city:lisbon"));
        auto location = std::make_unique<ScriptedLocationManager>();
        location->authorization = LocationAuthorization::authorizedWhenInUse;
        auto provider = std::make_unique<ForecastWeatherProvider>(defaults, time->clock(), std::move(location),
                                                                  std::make_unique<ScriptedGeocoder>());
        ForecastWeatherProvider* weather = provider.get();
        WidgetProviders providers = WidgetProviders::pending(time);
        providers.weather = std::move(provider);
        store = std::make_unique<WidgetStore>(defaults, std::move(providers));
        weather->start();
    }
    QVariantMap properties() { return { { "store", QVariant::fromValue<QObject*>(store.get()) }, { "content", "weather" } }; }
};

void BM_PlaceName(benchmark::State& state)
{
    ViewWindow views;
    const QString place = words(state.range(0) * 1000);
    WeatherViews weather(place);
    FirstFrame::measure(state, views, place.size(), [&] { return views.show(QStringLiteral("Weather/WeatherPanelView.qml"), weather.properties()); });
}
BENCHMARK(BM_PlaceName)->ArgName("k")->Arg(0)->Arg(200)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
