#include "DesignSystem/Appearance/Appearance.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "../DrawnPixels.h"
#include "MediaFixtures.h"
#include "PanelUI/Media/VideoFrameView.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Conversation/ConversationViewModel.h"
#include "PanelUI/Gallery/ConversationScenes.h"
#include "PanelUI/Media/AudioPlayerService.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "ScriptedAudioBackend.h"
#include "TestSupport/ForeignText.h"
#include "TestSupport/ShownText.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

NotificationItem messagesItem()
{
    NotificationItemFields fields;
    fields.id = QStringLiteral("m-1");
    fields.appBundleID = QStringLiteral("com.apple.MobileSMS");
    fields.appName = QStringLiteral("Messages");
    fields.title = QStringLiteral("Mia Chen");
    fields.body = QStringLiteral("Here it is");
    fields.senderHandle = QStringLiteral("+15552468100");
    fields.replyCapability = ReplyCapability::appleScript();
    return NotificationItem(std::move(fields));
}

ConversationMessage media(const QString& id, std::optional<QUrl> image, std::optional<QUrl> audio, std::optional<QUrl> video)
{
    return ConversationMessage(id, QString(), false, Date(), false, std::nullopt, std::move(image), std::move(audio), std::move(video));
}

// The conversation view in a real window over a thread with a picture, a voice message and
// a video; clicks go through the window as the user's would.
class ConversationViewClicks : public ::testing::Test {
protected:
    TemporaryHome home;
    MediaFixtures files;
    PanelPreferences preferences { home.defaults() };
    ScriptedAudioBackend* audio = new ScriptedAudioBackend;
    AudioPlayerService player { audio, OpusConverter(), files.path("TempAudio") };
    QList<ConversationMessage> thread;
    std::unique_ptr<ConversationViewModel> conversation;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> view;

    void SetUp() override
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        PanelUIModule::install(engine);
        thread = { media("img", QUrl::fromLocalFile(files.image("photo.png", 300, 200)), std::nullopt, std::nullopt),
                   media("voice", std::nullopt, QUrl::fromLocalFile(files.tone("voice.m4a", 1)), std::nullopt),
                   media("clip", std::nullopt, std::nullopt, QUrl::fromLocalFile(files.video("clip.mp4", 320, 180, 1))) };
        preferences.setIMessageThreadBubbles(true);
        conversation = std::make_unique<ConversationViewModel>([this](const NotificationItem&, int) { return thread; },
                                                               [](const NotificationItem&, const QString&) { });
        conversation->setPreferences(&preferences);
        conversation->setItem(messagesItem());

        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import Kestovan.PanelUI
FloatingChatView {
    property int closes: 0
    property string dismissed
    onCloseRequested: closes++
    onDismissRequested: itemID => dismissed = itemID
})", QUrl());
        view.reset(component.createWithInitialProperties({
            { QStringLiteral("conversation"), QVariant::fromValue<QObject*>(conversation.get()) },
            { QStringLiteral("itemData"), ItemValues::item(messagesItem()) },
            { QStringLiteral("player"), QVariant::fromValue<QObject*>(&player) } }));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        window.resize(400, 460);
        qobject_cast<QQuickItem*>(view.get())->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QQuickItem* root() const { return qobject_cast<QQuickItem*>(view.get()); }

    // Waits for the item to show, then clicks its centre.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(Waiting::until([&] { item = findItem(root(), name); return item && item->width() > 0; })) << name.toStdString();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, button, {}, centre.toPoint());
    }
};

}

// A click on the thread's picture opens the viewer over the conversation; its back button
// brings the conversation back.
TEST_F(ConversationViewClicks, PictureOpensTheViewerAndBackCloses)
{
    ASSERT_TRUE(Waiting::until([&] { auto* i = findItem(root(), "threadImage"); return i && i->width() > 100; }));
    click(QStringLiteral("threadImage"));
    EXPECT_EQ(conversation->viewingImage(), thread[0].imageAttachmentURL().value());
    QQuickItem* body = findItem(root(), QStringLiteral("chatBody"));
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->isEnabled()) << "the conversation below takes no clicks";
    ASSERT_TRUE(Waiting::until([&] { auto* i = findItem(root(), "viewerImage"); return i && i->width() > 0; }));
    EXPECT_EQ(findItem(root(), QStringLiteral("viewerImage"))->size(), QSizeF(300, 200)) << "never enlarged";

    click(QStringLiteral("imageBack"));
    EXPECT_TRUE(conversation->viewingImage().isEmpty());
    EXPECT_TRUE(body->isEnabled());
}

// A picture that cannot be read says so in the viewer instead of spinning; back still works.
TEST_F(ConversationViewClicks, UnreadablePictureSaysSo)
{
    conversation->viewImage(QUrl::fromLocalFile(files.text("broken.png", "\x89PNG cut short")));
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "viewerFailure") != nullptr; }))
        << "the failure text shows";
    EXPECT_EQ(findItem(root(), QStringLiteral("viewerImage")), nullptr);
    click(QStringLiteral("imageBack"));
    EXPECT_TRUE(conversation->viewingImage().isEmpty());
}

// The voice bubble's button plays the message through the shared player and shows pause.
TEST_F(ConversationViewClicks, VoiceButtonPlaysThroughThePlayer)
{
    click(QStringLiteral("voicePlayButton"));
    ASSERT_TRUE(Waiting::until([&] { return player.isPlaying(); }));
    EXPECT_EQ(player.currentPlayingID(), QStringLiteral("voice"));
    EXPECT_EQ(audio->loadedPaths.size(), 1);
    EXPECT_EQ(findItem(root(), QStringLiteral("voicePlayButton"))->property("name").toString(), QStringLiteral("pause.circle.fill"));
    ASSERT_TRUE(findItem(root(), QStringLiteral("voiceSpeed")));
    click(QStringLiteral("voiceSpeed"));
    EXPECT_EQ(player.playbackRateLabel(), QStringLiteral("1.5x"));
    click(QStringLiteral("voicePlayButton"));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(findItem(root(), QStringLiteral("voicePlayButton"))->property("name").toString(), QStringLiteral("play.circle.fill"));
}

// A click on the video's still frame opens the player in the clip's own shape; the back
// button closes it.
TEST_F(ConversationViewClicks, VideoOpensThePlayer)
{
    ASSERT_TRUE(Waiting::until([&] { auto* d = findItem(root(), "videoDuration"); return d != nullptr; }));
    click(QStringLiteral("threadVideo"));
    const QVariantMap playing = conversation->playingVideo();
    EXPECT_EQ(playing.value(QStringLiteral("url")).toUrl(), thread[2].videoAttachmentURL().value());
    EXPECT_NEAR(playing.value(QStringLiteral("aspectRatio")).toDouble(), 16.0 / 9.0, 0.01);
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "videoBox") != nullptr; }));
    const QQuickItem* box = findItem(root(), QStringLiteral("videoBox"));
    EXPECT_NEAR(box->width() / box->height(), 16.0 / 9.0, 0.02) << "the clip's own shape";
    // The software renderer cannot draw a VideoOutput: the frames are painted instead.
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "videoFrames") != nullptr; }));
    const auto* frames = qobject_cast<const VideoFrameView*>(findItem(root(), QStringLiteral("videoFrames")));
    ASSERT_TRUE(frames);
    ASSERT_TRUE(Waiting::until([&] { return !frames->frame().isNull(); })) << "no picture reached the view";
    EXPECT_EQ(frames->frame().size(), QSize(320, 180));
    click(QStringLiteral("videoBack"));
    EXPECT_TRUE(conversation->playingVideo().isEmpty());
}

// The header's buttons: close asks to close, the trash asks to dismiss this item.
TEST_F(ConversationViewClicks, HeaderButtons)
{
    EXPECT_EQ(findItem(root(), QStringLiteral("headerTitle"))->property("text").toString(), QStringLiteral("Mia Chen"));
    click(QStringLiteral("closeButton"));
    EXPECT_EQ(view->property("closes").toInt(), 1);
    click(QStringLiteral("clearButton"));
    EXPECT_EQ(view->property("dismissed").toString(), QStringLiteral("m-1"));
}

// A conversation whose sender and messages look like markup shows them as written: the
// header, an incoming and an own bubble; no link in them is live.
TEST_F(ConversationViewClicks, ForeignTextInTheHeaderAndBubblesIsShownAsWritten)
{
    thread = { ConversationMessage(QStringLiteral("in"), ForeignText::body, false, Date(), false, std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt),
               ConversationMessage(QStringLiteral("out"), ForeignText::title, true, Date(), false, std::nullopt, std::nullopt,
                                   std::nullopt, std::nullopt) };
    NotificationItemFields fields = messagesItem().fields();
    fields.id = QStringLiteral("m-2");
    fields.title = ForeignText::appName;
    conversation->setItem(NotificationItem(std::move(fields)));

    for (const QString& raw : { ForeignText::body, ForeignText::title, ForeignText::appName }) {
        QList<QQuickItem*> shown;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(shown = ShownText::showing(root(), raw)).isEmpty(); }, 10000))
            << raw.toStdString();
        for (QQuickItem* text : shown)
            EXPECT_EQ(ShownText::linkUnder(text).toStdString(), "") << raw.toStdString();
    }
    EXPECT_EQ(ShownText::readingMarkup(root()).join(u'\n').toStdString(), "");
}

namespace {

class ConversationRender : public ::testing::TestWithParam<ColorScheme> { };

}

// The conversation panel over a Messages thread, drawn offscreen in each scheme: the
// user's own bubbles in the Messages blue on the right, the picture on the left, and a
// ground that follows the scheme.
TEST_P(ConversationRender, ThreadWithPictureAndVoice)
{
    TemporaryHome home;
    Appearance::shared().setColorScheme(GetParam());
    QObject owner;
    MediaFixtures files;
    const QVariantMap properties = ConversationScenes::threadScene(files.path("scene"), &owner);
    const auto result = SceneRenderer::render(QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/Gallery/ConversationScene.qml")),
                                              properties, 0);
    Appearance::shared().followSystem();
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    const QImage& image = result.image;
    const bool dark = GetParam() == ColorScheme::Dark;
    const QString keep = qEnvironmentVariable("KESTOVAN_RENDER_DIR");
    if (!keep.isEmpty())
        image.save(QStringLiteral("%1/conversation-%2.png").arg(keep, dark ? QStringLiteral("dark") : QStringLiteral("light")));
    ASSERT_EQ(image.size(), QSize(440, 480));

    EXPECT_EQ(image.pixelColor(2, 2).lightness() < 128, dark) << "the ground follows the scheme";
    auto count = [&](const QRect& area, auto test) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    const auto messagesBlue = [](const QColor& c) { return c.blue() > 200 && c.red() < 90 && c.green() > 90 && c.green() < 170; };
    // Own bubbles: right of the middle of the card; none on the left edge.
    EXPECT_GT(count(QRect(230, 70, 180, 390), messagesBlue), 800) << "own bubbles in Messages blue on the right";
    EXPECT_LT(count(QRect(14, 70, 60, 390), messagesBlue), 20);
    // The picture (a sky-to-sand gradient) on the incoming side.
    const auto skyOrSand = [](const QColor& c) { return (c.blue() > 200 && c.red() > 70 && c.red() < 120) || (c.red() > 220 && c.green() > 170 && c.blue() < 150); };
    EXPECT_GT(count(QRect(40, 60, 200, 400), skyOrSand), 300) << "the thread's picture";
    EXPECT_GT(drawnPixels(image, QRect(60, 20, 200, 30), image.pixelColor(200, 12)), 40) << "the header's title";
}

INSTANTIATE_TEST_SUITE_P(ConversationView, ConversationRender, ::testing::Values(ColorScheme::Light, ColorScheme::Dark),
                         [](const auto& info) { return info.param == ColorScheme::Dark ? std::string("dark") : std::string("light"); });

// The blur behind shown media is made from a file of its own, only when first needed. The view
// names it relative to itself, so it must sit beside the view in the module.
TEST(ConversationBodyBlur, LoadsBesideTheConversationView)
{
    QQmlEngine engine;
    PanelUIModule::install(engine);
    const QUrl view(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/FloatingChatView.qml"));
    QQmlComponent blur(&engine, view.resolved(QUrl(QStringLiteral("ConversationBodyBlur.qml"))));
    ASSERT_TRUE(blur.isReady()) << blur.errorString().toStdString();
    std::unique_ptr<QObject> effect(blur.create());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->property("radius").toDouble(), 6.0);
}
