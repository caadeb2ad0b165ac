#include "DesignSystem/Appearance/Appearance.h"
#include "DesignSystem/Gallery/SceneRenderer.h"
#include "../DrawnPixels.h"
#include "MediaFixtures.h"
#include "NotificationModels/ViewText.h"
#include "PanelUI/Media/VideoFrameView.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Conversation/ConversationViewModel.h"
#include "PanelUI/Gallery/ConversationScenes.h"
#include "PanelUI/Media/AudioPlayerService.h"
#include "PanelUI/Media/FileOpener.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "ScriptedAudioBackend.h"
#include "TestSupport/ForeignText.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/ShownText.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/FrameWaiting.h"
#include "TestSupport/Waiting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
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

QQuickItem* firstTextEdit(QQuickItem* root)
{
    if (root->inherits("QQuickTextEdit"))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = firstTextEdit(child))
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
    property string conversationCleared
    onCloseRequested: closes++
    onDismissRequested: itemID => dismissed = itemID
    onConversationClearRequested: itemID => conversationCleared = itemID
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

    // Waits until the thread shows the voice message `id`, laid out (a frame was drawn since)
    // and scrolled to its end.
    bool showsVoiceMessage(const QString& id)
    {
        const auto shown = [&] {
            const QQuickItem* bubble = findItem(root(), QStringLiteral("threadVoice"));
            const QQuickItem* area = findItem(root(), QStringLiteral("threadArea"));
            return bubble && area && bubble->property("playbackID").toString() == id
                && qAbs(area->property("contentY").toReal() - qMax(0.0, area->property("contentHeight").toReal() - area->height())) < 0.5;
        };
        return Waiting::until(shown) && Waiting::frameDrawn(window) && Waiting::until(shown);
    }

    // Waits for the item to show and for a frame drawn since, then clicks its centre. The
    // frame matters: a row made or changed just now (a bubble made again for a late change of
    // the thread, a button that has just appeared) has its children placed only when the
    // window lays it out before drawing, and until then a click at the item's centre can land
    // on a sibling still lying over it.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        QQuickItem* item = nullptr;
        const auto shown = [&] { item = findItem(root(), name); return item && item->width() > 0; };
        ASSERT_TRUE(Waiting::until(shown)) << name.toStdString();
        ASSERT_TRUE(Waiting::frameDrawn(window));
        ASSERT_TRUE(Waiting::until(shown)) << name.toStdString();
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
    // The thread laid out at its end first: its pictures come in late on a loaded machine,
    // and each change of the thread makes its bubbles again.
    ASSERT_TRUE(showsVoiceMessage(QStringLiteral("voice")));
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

// A voice message that cannot be played says so in its bubble, whatever stopped it: the file
// is gone, it is no audio (the conversion fails), the player cannot open it, or it breaks off
// while playing. Its button tries again, and a play that works takes the failure away.
TEST_F(ConversationViewClicks, AVoiceMessageThatCannotPlaySaysSo)
{
    const struct {
        const char* name;
        QString file;
        bool refusesLoad;
        bool breaksOff;
    } cases[] = {
        { "missingFile", files.path("gone.m4a"), false, false },
        { "notAudio", files.text("voice-1.opus", "media"), false, false },
        { "playerRefuses", files.tone("refused.m4a", 1), true, false },
        { "breaksOffWhilePlaying", files.tone("broken.m4a", 1), false, true },
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.name);
        thread[1] = media(QString::fromLatin1(failing.name), std::nullopt, QUrl::fromLocalFile(failing.file), std::nullopt);
        conversation->reloadThreadMessages();
        audio->refusesLoad = failing.refusesLoad;
        ASSERT_TRUE(showsVoiceMessage(failing.name));
        EXPECT_EQ(findItem(root(), QStringLiteral("voiceFailure")), nullptr) << "nothing failed before the first try";
        click(QStringLiteral("voicePlayButton"));
        if (failing.breaksOff) {
            ASSERT_TRUE(Waiting::until([&] { return player.isPlaying(); }));
            audio->breakOff();
        }
        EXPECT_TRUE(Waiting::until([&] { return findItem(root(), "voiceFailure") != nullptr; })) << "the bubble says it cannot play";
        EXPECT_FALSE(player.isPlaying());
        EXPECT_EQ(findItem(root(), QStringLiteral("voicePlayButton"))->property("name").toString(), QStringLiteral("exclamationmark.circle.fill"))
            << "no play button that does nothing";
    }

    thread[1] = media(QStringLiteral("playable"), std::nullopt, QUrl::fromLocalFile(files.tone("playable.m4a", 1)), std::nullopt);
    audio->refusesLoad = true;
    conversation->reloadThreadMessages();
    ASSERT_TRUE(showsVoiceMessage("playable"));
    click(QStringLiteral("voicePlayButton"));
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "voiceFailure") != nullptr; }));
    audio->refusesLoad = false;
    click(QStringLiteral("voicePlayButton"));
    EXPECT_TRUE(Waiting::until([&] { return player.isPlaying(); })) << "tried again, it plays";
    EXPECT_EQ(findItem(root(), QStringLiteral("voiceFailure")), nullptr);
    EXPECT_EQ(findItem(root(), QStringLiteral("voicePlayButton"))->property("name").toString(), QStringLiteral("pause.circle.fill"));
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

// Each bubble's context menu is made by the secondary click and let go once closed, so a long
// thread holds none; the menu still does its job.
TEST_F(ConversationViewClicks, BubbleMenusAreMadeOnTheSecondaryClickAndLetGoOnceClosed)
{
    thread.prepend(ConversationMessage(QStringLiteral("words"), QStringLiteral("Copy me"), false, Date(), false, std::nullopt,
                                       std::nullopt, std::nullopt, std::nullopt));
    conversation->reloadThreadMessages();
    // The thread is laid out again on the next frame; clicks go where it then stands.
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "textBubble") != nullptr; }));
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.update();
    ASSERT_TRUE(Waiting::until([&] { return !frames.isEmpty(); }));
    QList<QUrl> opened;
    FileOpener::shared().setHandlers([&](const QUrl& url) { opened.append(url); return true; }, [](const QString&) { return true; });
    const auto restoreOpener = qScopeGuard([] { FileOpener::shared().setHandlers({}, {}); });
    QGuiApplication::clipboard()->clear();

    const auto bubbleOf = [](QQuickItem* item) {
        while (item && !QByteArray(item->metaObject()->className()).startsWith("ThreadBubble"))
            item = item->parentItem();
        return item;
    };
    // The shown menu entry titled `title`, if any (menus show in the window's overlay).
    const auto entry = [&](const QString& title) -> QQuickItem* {
        QQuickItem* found = nullptr;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!found && item->isVisible() && item->inherits("QQuickMenuItem") && item->property("text").toString() == title)
                found = item;
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(window.contentItem());
        return found;
    };

    struct Case {
        const char* target;
        const char* title;
        std::function<bool()> done;
    };
    const Case cases[] = {
        { "textBubble", "Copy", [&] { return QGuiApplication::clipboard()->text() == QStringLiteral("Copy me"); } },
        { "threadImage", "Open Image", [&] { return opened == QList<QUrl> { thread[1].imageAttachmentURL().value() }; } },
        { "threadVideo", "Open Video", [&] { return opened.size() == 2 && opened[1] == thread[3].videoAttachmentURL().value(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        QQuickItem* target = nullptr;
        ASSERT_TRUE(Waiting::until([&] { target = findItem(root(), c.target); return target && target->width() > 0; }));
        QQuickItem* bubble = bubbleOf(target);
        ASSERT_TRUE(bubble);
        EXPECT_EQ(QuickItems::menusOwned(bubble), 0) << "no menu before the secondary click";

        click(QString::fromLatin1(c.target), Qt::RightButton);
        QQuickItem* item = nullptr;
        ASSERT_TRUE(Waiting::until([&] { item = entry(c.title); return item && item->width() > 0; }));
        EXPECT_GT(QuickItems::menusOwned(bubble), 0);
        EXPECT_TRUE(item->isEnabled());
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        EXPECT_TRUE(Waiting::until(c.done)) << "the entry did its job";
        EXPECT_TRUE(Waiting::until([&] { return QuickItems::menusOwned(bubble) == 0; })) << "the closed menu is let go";
        EXPECT_EQ(entry(c.title), nullptr);
    }
}

// A message of megabytes shows a part its bubble lays out at once; the bubble's Copy takes
// the message whole, and the sender's name is shown isolated.
TEST_F(ConversationViewClicks, ALongMessageShowsAPartAndCopiesWhole)
{
    const QString words = QStringLiteral("lorem ipsum dolor ");
    const QString text = words.repeated((qsizetype(5) << 20) / words.size());
    thread = { ConversationMessage(QStringLiteral("long"), text, false, Date(), false, QStringLiteral("Mia \u202Egnp.exe"),
                                   std::nullopt, std::nullopt, std::nullopt) };
    conversation->reloadThreadMessages();
    QQuickItem* bubble = nullptr;
    QQuickItem* message = nullptr;
    ASSERT_TRUE(Waiting::until([&] {
        bubble = findItem(root(), QStringLiteral("textBubble"));
        message = bubble ? firstTextEdit(bubble) : nullptr;
        return message && message->property("text").toString() != QString();
    }, 60000));
    const QString shown = message->property("text").toString();
    EXPECT_LE(shown.size(), ViewText::blockLength + 1);
    EXPECT_TRUE(text.startsWith(shown.chopped(1)));
    const QString name = conversation->bubbles().value(0).toMap().value(QStringLiteral("senderName")).toString();
    EXPECT_TRUE(name.startsWith(u'\u2068') && name.endsWith(u'\u2069')) << name.toStdString();

    QGuiApplication::clipboard()->clear();
    // The bubble is taller than the window: the click goes to a part of it on screen.
    ASSERT_TRUE(Waiting::frameDrawn(window));
    const QRectF onScreen = bubble->mapRectToScene(QRectF(0, 0, bubble->width(), bubble->height()))
                                .intersected(QRectF(0, 0, window.width(), window.height()));
    ASSERT_FALSE(onScreen.isEmpty());
    // Copying all the bubble shows, by the keyboard, copies the message whole too.
    QTest::mouseClick(&window, Qt::LeftButton, {}, onScreen.center().toPoint());
    ASSERT_TRUE(Waiting::until([&] { return message->hasActiveFocus(); }));
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(Waiting::until([&] { return QGuiApplication::clipboard()->text().size() == text.size(); }));
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(&window, Qt::RightButton, {}, onScreen.center().toPoint());
    QQuickItem* copy = nullptr;
    ASSERT_TRUE(Waiting::until([&] {
        copy = findItem(window.contentItem(), QStringLiteral("copyItem"));
        return copy && copy->width() > 0;
    }));
    QTest::mouseClick(&window, Qt::LeftButton, {}, copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2)).toPoint());
    EXPECT_TRUE(Waiting::until([&] { return QGuiApplication::clipboard()->text().size() == text.size(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

// The conversation from the keyboard: Tab reaches the header's trash and close, the picture,
// the voice message's button and the video, each in sight with its ring; Space plays the voice
// message and then its speed, Return opens the video, and closing the player gives the
// keyboard back to the video; Return on the close button closes the conversation.
TEST_F(ConversationViewClicks, EveryControlIsReachedAndPressedFromTheKeyboard)
{
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(showsVoiceMessage(QStringLiteral("voice")));
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "videoDuration") != nullptr; }));
    ASSERT_TRUE(Waiting::frameDrawn(window));

    QStringList forth;
    for (const bool backwards : { false, true }) {
        SCOPED_TRACE(backwards ? "Shift+Tab" : "Tab");
        const KeyboardSight::Walk walk = KeyboardSight::walk(window, 20, backwards);
        EXPECT_EQ(walk.unseen, "") << walk.stops.join(u' ').toStdString();
        EXPECT_TRUE(walk.cameRound) << walk.stops.join(u' ').toStdString();
        for (const char* stop : { "clearButton", "closeButton", "threadImageButton", "voicePlayButton", "threadVideo" })
            EXPECT_TRUE(walk.stops.contains(QLatin1String(stop))) << stop << " in " << walk.stops.join(u' ').toStdString();
        // Shift+Tab goes back through Tab's stops, in the reverse order.
        if (!backwards)
            forth = walk.identities;
        else
            EXPECT_EQ(QStringList(walk.identities.rbegin(), walk.identities.rend()), forth) << walk.stops.join(u' ').toStdString();
    }

    const auto tabTo = [&](const char* name) {
        for (int press = 0; press < 20; ++press) {
            if (KeyboardWalk::focusedName(window) == QLatin1String(name))
                return true;
            QTest::keyClick(&window, Qt::Key_Tab);
        }
        return false;
    };
    ASSERT_TRUE(tabTo("voicePlayButton"));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(Waiting::until([&] { return player.isPlaying(); }));
    EXPECT_EQ(player.currentPlayingID(), QStringLiteral("voice"));
    ASSERT_TRUE(tabTo("voiceSpeed"));
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(player.playbackRateLabel(), QStringLiteral("1.5x"));
    ASSERT_TRUE(tabTo("voicePlayButton"));
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_FALSE(player.isPlaying());

    ASSERT_TRUE(tabTo("threadVideo"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_FALSE(conversation->playingVideo().isEmpty());
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "videoBack") != nullptr; }));
    conversation->closeVideo();
    EXPECT_TRUE(Waiting::until([&] { return KeyboardWalk::focusedName(window) == "threadVideo" && KeyboardSight::seen(window); }))
        << KeyboardSight::report(window);

    ASSERT_TRUE(tabTo("closeButton"));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(view->property("closes").toInt(), 1);
}

// The picture from the keyboard: Return opens the viewer, which takes the keyboard on its own
// controls (not the header's); Escape closes the viewer alone, and the keyboard goes back to
// the picture.
TEST_F(ConversationViewClicks, ThePictureViewerIsOpenedAndClosedFromTheKeyboard)
{
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "threadImageButton") != nullptr; }));
    ASSERT_TRUE(Waiting::frameDrawn(window));
    bool reached = false;
    for (int press = 0; press < 20 && !reached; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        reached = KeyboardWalk::focusedName(window) == QLatin1String("threadImageButton");
    }
    ASSERT_TRUE(reached);
    QQuickItem* picture = window.activeFocusItem();

    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "imageBack") != nullptr; }));
    QQuickItem* viewer = findItem(root(), "mediaOverlay");
    ASSERT_NE(viewer, nullptr);
    const auto inViewer = [&] {
        for (QQuickItem* item = window.activeFocusItem(); item; item = item->parentItem())
            if (item == viewer)
                return true;
        return false;
    };
    // Past whatever the closing body lets go of: the keyboard settles in the viewer.
    ASSERT_TRUE(Waiting::frameDrawn(window));
    EXPECT_TRUE(Waiting::until([&] { return inViewer() && KeyboardSight::seen(window); })) << KeyboardSight::report(window);
    EXPECT_EQ(KeyboardWalk::focusedName(window), "imageBack");

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(Waiting::until([&] { return !conversation->isShowingMedia(); }));
    EXPECT_EQ(view->property("closes").toInt(), 0) << "Escape closed the conversation";
    EXPECT_TRUE(Waiting::until([&] { return window.activeFocusItem() == picture && KeyboardSight::seen(window); }))
        << KeyboardSight::report(window);
}

// A thread's video or picture opened from the keyboard: the player or viewer takes the
// keyboard on its own back button, not the header's; Escape is the overlay's (the panel,
// which closes the conversation on an Escape nobody took, never sees it), closes it alone,
// and the keyboard goes back to the bubble that opened it, with its ring.
TEST_F(ConversationViewClicks, MediaOpenedFromTheKeyboardTakesItAndGivesItBack)
{
    struct Case {
        const char* opener;
        Qt::Key key;
        const char* back;
    };
    const Case cases[] = {
        { "threadVideo", Qt::Key_Return, "videoBack" },
        { "threadVideo", Qt::Key_Space, "videoBack" },
        { "threadImageButton", Qt::Key_Space, "imageBack" },
    };
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "videoDuration") != nullptr && findItem(root(), "threadImageButton") != nullptr; }));
    ASSERT_TRUE(Waiting::frameDrawn(window));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opener) + (c.key == Qt::Key_Return ? " Return" : " Space"));
        bool reached = false;
        for (int press = 0; press < 20 && !reached; ++press) {
            QTest::keyClick(&window, Qt::Key_Tab);
            reached = KeyboardWalk::focusedName(window) == QLatin1String(c.opener);
        }
        ASSERT_TRUE(reached) << KeyboardSight::report(window);
        QQuickItem* opener = window.activeFocusItem();

        QTest::keyClick(&window, c.key);
        ASSERT_TRUE(Waiting::until([&] { return conversation->isShowingMedia() && findItem(root(), QLatin1String(c.back)); }));
        QQuickItem* overlay = findItem(root(), QStringLiteral("mediaOverlay"));
        ASSERT_NE(overlay, nullptr);
        const auto inOverlay = [&] {
            for (QQuickItem* item = window.activeFocusItem(); item; item = item->parentItem())
                if (item == overlay)
                    return true;
            return false;
        };
        ASSERT_TRUE(Waiting::frameDrawn(window));
        EXPECT_TRUE(Waiting::until([&] {
            return inOverlay() && KeyboardWalk::focusedName(window) == QLatin1String(c.back) && KeyboardSight::seen(window);
        })) << KeyboardSight::report(window);

        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        escape.setAccepted(false);
        QCoreApplication::sendEvent(&window, &escape);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &release);
        EXPECT_TRUE(escape.isAccepted()) << "nothing took Escape: the panel would close the conversation";
        EXPECT_TRUE(Waiting::until([&] { return !conversation->isShowingMedia(); }));
        EXPECT_TRUE(Waiting::until([&] { return window.activeFocusItem() == opener && KeyboardSight::seen(window); }))
            << KeyboardSight::report(window);
    }
}

// The video player from the keyboard: from its back button Tab goes through Open Video, the
// capsule's Pause, the position, speed and volume, each in sight with its ring, before it
// leaves the player, and comes round to the back button; Space and Return press each of the
// capsule's buttons.
TEST_F(ConversationViewClicks, ThePlayersButtonsAreStopsThatKeysPress)
{
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(Waiting::until([&] { return findItem(root(), "videoDuration") != nullptr; }));
    ASSERT_TRUE(Waiting::frameDrawn(window));
    const auto tabTo = [&](const char* name) {
        for (int press = 0; press < 20; ++press) {
            if (KeyboardWalk::focusedName(window) == QLatin1String(name))
                return true;
            QTest::keyClick(&window, Qt::Key_Tab);
        }
        return false;
    };
    ASSERT_TRUE(tabTo("threadVideo"));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(Waiting::until([&] { return KeyboardWalk::focusedName(window) == "videoBack" && KeyboardSight::seen(window); }))
        << KeyboardSight::report(window);
    QQuickItem* overlay = findItem(root(), QStringLiteral("mediaOverlay"));
    ASSERT_TRUE(overlay);
    QObject* playback = overlay->property("item").value<QObject*>()->property("playback").value<QObject*>();
    ASSERT_TRUE(playback);

    const KeyboardSight::Walk walk = KeyboardSight::walk(window, 20);
    EXPECT_EQ(walk.unseen, "") << walk.stops.join(u' ').toStdString();
    EXPECT_TRUE(walk.cameRound) << walk.stops.join(u' ').toStdString();
    EXPECT_EQ(walk.stops.mid(0, 5).join(u' ').toStdString(), "videoOpen videoPlayPause videoPosition videoSpeed videoMute")
        << walk.stops.join(u' ').toStdString();

    struct Press {
        const char* button;
        Qt::Key key;
        const char* property;
        QVariant after;
    };
    const Press presses[] = {
        { "videoPlayPause", Qt::Key_Space, "isPlaying", true }, // each from paused
        { "videoPlayPause", Qt::Key_Return, "isPlaying", true },
        { "videoSpeed", Qt::Key_Space, "speed", 1.5f },
        { "videoSpeed", Qt::Key_Return, "speed", 2.0f },
        { "videoMute", Qt::Key_Return, "isMuted", true },
        { "videoMute", Qt::Key_Space, "isMuted", false },
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(std::string(press.button) + (press.key == Qt::Key_Space ? " Space" : " Return"));
        ASSERT_TRUE(tabTo(press.button)) << KeyboardSight::report(window);
        if (QLatin1String(press.property) == QLatin1String("isPlaying"))
            QMetaObject::invokeMethod(playback, "pause");
        QTest::keyClick(&window, press.key);
        EXPECT_EQ(playback->property(press.property), press.after);
        EXPECT_TRUE(conversation->isShowingMedia()) << "the key closed the player";
    }
}

// The header's buttons: close asks to close; the trash asks to clear the whole conversation
// while the thread shows ("Clear conversation"), else to dismiss this item.
TEST_F(ConversationViewClicks, HeaderButtons)
{
    EXPECT_EQ(findItem(root(), QStringLiteral("headerTitle"))->property("text").toString(), QStringLiteral("Mia Chen"));
    click(QStringLiteral("closeButton"));
    EXPECT_EQ(view->property("closes").toInt(), 1);
    ASSERT_EQ(findItem(root(), QStringLiteral("clearButton"))->property("toolTip").toString(), QStringLiteral("Clear conversation"));
    click(QStringLiteral("clearButton"));
    EXPECT_EQ(view->property("conversationCleared").toString(), QStringLiteral("m-1"));
    EXPECT_EQ(view->property("dismissed").toString(), QString());

    preferences.setIMessageThreadBubbles(false);
    ASSERT_TRUE(Waiting::until([&] {
        return findItem(root(), QStringLiteral("clearButton"))->property("toolTip").toString() == QStringLiteral("Clear notification");
    }));
    view->setProperty("conversationCleared", QString());
    click(QStringLiteral("clearButton"));
    EXPECT_EQ(view->property("dismissed").toString(), QStringLiteral("m-1"));
    EXPECT_EQ(view->property("conversationCleared").toString(), QString());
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
