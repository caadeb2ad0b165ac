#include "WidgetsPanel/Gallery/MediaScenes.h"

#include "WidgetsPanel/Gallery/WidgetsPanelScenes.h"

#include "AudioOutput/AudioBackend.h"
#include "Clock/Clock.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "WidgetsPanel/Music/NowPlaying/AdapterNowPlayingProvider.h"
#include "WidgetsPanel/Music/AudioOutput/BackendAudioOutputProvider.h"
#include "WidgetsPanel/Music/Lyrics/LRCParser.h"
#include "WidgetsPanel/Music/Lyrics/LrclibLyricsProvider.h"
#include "WidgetsPanel/Music/NowPlaying/PlayerPresence.h"
#include "WidgetsPanel/Chrome/DetailPanelModel.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>

namespace {

// What the media views read of the widget store.
class MediaSceneStore final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* nowPlaying MEMBER nowPlaying CONSTANT)
    Q_PROPERTY(QObject* lyrics MEMBER lyrics CONSTANT)
    Q_PROPERTY(QObject* audioOutput MEMBER audioOutput CONSTANT)
    Q_PROPERTY(QObject* detailPanel MEMBER detailPanel CONSTANT)
public:
    using QObject::QObject;
    QObject* nowPlaying = nullptr;
    QObject* lyrics = nullptr;
    QObject* audioOutput = nullptr;
    QObject* detailPanel = nullptr;
};

QString sceneCover()
{
    QImage image(120, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 120, 120);
    gradient.setColorAt(0, QColor(0xff2d55));
    gradient.setColorAt(1, QColor(0x5e5ce6));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

// A store over a track (none for an empty title) and lyrics kept for it. Everything lives
// as long as the application.
QObject* store(const char* title, bool playing, bool cover, std::optional<LyricsState> lyrics = std::nullopt)
{
    auto* sceneStore = new MediaSceneStore(qApp);
    auto* nowPlaying = new AdapterNowPlayingProvider(std::nullopt, std::make_unique<ScriptedPlayerPresence>(),
                                                     Clock::system(), {}, sceneStore);
    if (*title) {
        QJsonObject payload{{"title", title},       {"artist", "The Sample Band"}, {"album", "Kestovan Sessions"},
                            {"duration", 185},      {"elapsedTime", 16},           {"playing", playing},
                            {"bundleIdentifier", "org.videolan.vlc"}};
        if (cover)
            payload.insert("artworkData", sceneCover());
        // Fixed at the moment of the picture: a paused position does not run on.
        nowPlaying->apply(NowPlayingTrack::fromAdapterPayload(payload, Clock::system().now()));
    }
    auto* lyricsProvider = new LrclibLyricsProvider([] { return QUrl(QStringLiteral("http://127.0.0.1:1/api/")); }, sceneStore);
    if (lyrics && nowPlaying->track())
        lyricsProvider->remember(LyricsKey::of(*nowPlaying->track()), *lyrics);
    auto backend = std::make_unique<ScriptedAudioBackend>();
    backend->setSinks({{1, QStringLiteral("Built-in Speakers"), 2, 0.6f}, {2, QStringLiteral("AirPods Max"), 2, 0.35f},
                       {3, QStringLiteral("LG HDMI"), 2, 0.8f}},
                      1);
    sceneStore->nowPlaying = nowPlaying;
    sceneStore->lyrics = lyricsProvider;
    sceneStore->audioOutput = new BackendAudioOutputProvider(std::move(backend), sceneStore);
    sceneStore->detailPanel = new DetailPanelModel(displayTickers(), sceneStore);
    return sceneStore;
}

QObject* emptyAudioStore()
{
    auto* sceneStore = qobject_cast<MediaSceneStore*>(store("", false, false));
    sceneStore->audioOutput = new BackendAudioOutputProvider(std::make_unique<ScriptedAudioBackend>(), sceneStore);
    return sceneStore;
}

QVariant list(std::initializer_list<QObject*> stores)
{
    QVariantList values;
    for (QObject* object : stores)
        values.append(QVariant::fromValue(object));
    return values;
}

}

namespace MediaScenes {

void add()
{
    WidgetsPanelQml::registerTypes();
    GalleryScenes::add({QStringLiteral("music-card"), QStringLiteral("the Music card playing, paused and with nothing playing"),
                        WidgetsPanelScenes::sceneFile("MusicCardScene.qml"), [] {
                            return QVariantMap{{"stores", list({store("Harbour Lights", true, true),
                                                                store("Paper Boats", false, false), store("", false, false)})}};
                        }});
    const Lyrics synced = LRCParser::parse(QStringLiteral("[00:05]The harbour hums a song we both know\n"
                                                          "[00:10]Ropes and gulls and the last of the sun\n"
                                                          "[00:15]Hold on, the tide is turning slow\n"
                                                          "[00:20]Harbour lights, harbour lights\n"
                                                          "[00:25]Guide me home through the quiet nights"),
                                           std::nullopt);
    const Lyrics plain = LRCParser::parse(std::nullopt, QStringLiteral("We folded boats from yesterday's news\n"
                                                                       "And sent them down the gutter stream"));
    GalleryScenes::add({QStringLiteral("lyrics-panel"),
                        QStringLiteral("the lyrics panel synced, plain, instrumental, without lyrics and with nothing playing"),
                        WidgetsPanelScenes::sceneFile("LyricsPanelScene.qml"), [synced, plain] {
                            return QVariantMap{{"stores", list({store("Harbour Lights", false, true, LyricsState::loaded(synced)),
                                                                store("Paper Boats", false, false, LyricsState::loaded(plain)),
                                                                store("Tidal Drift", false, true, LyricsState::loaded(Lyrics::instrumental())),
                                                                store("Unknown Song", false, false, LyricsState::unavailable()),
                                                                store("", false, false)})}};
                        }});
    GalleryScenes::add({QStringLiteral("audio-output-panel"), QStringLiteral("the audio output panel with three outputs and with none"),
                        WidgetsPanelScenes::sceneFile("AudioOutputScene.qml"), [] {
                            return QVariantMap{{"stores", list({store("", false, false), emptyAudioStore()})}};
                        }});
}

}

#include "MediaScenes.moc"
