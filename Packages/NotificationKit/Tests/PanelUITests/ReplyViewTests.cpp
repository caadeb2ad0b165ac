#include "Connectors/Slack/SlackReactionCatalog.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/Reply/ReplyComposerModel.h"
#include "PanelUI/UserProfilePicture.h"
#include "ReplyServicesFixture.h"
#include "DesignSystem/Text/BoundedPaste.h"
#include "DesignSystem/Text/Typography.h"
#include "TestSupport/FrameWaiting.h"
#include "TestSupport/KeyboardSight.h"
#include "TestSupport/KeyboardWalk.h"
#include "TestSupport/QuickItems.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QQuickView>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTextOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <QAccessible>

#include <memory>

namespace {

// One view on a real offscreen window, clicked and typed at like a user would.
class ReplyViews : public testing::Test {
protected:
    void load(const QString& qml, const QVariantMap& properties = {})
    {
        PanelUIModule::install(*view.engine());
        for (auto it = properties.begin(); it != properties.end(); ++it)
            view.rootContext()->setContextProperty(it.key(), it.value());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(420, 360);
        const QString file = f.home.writeFile("view.qml", ("import QtQuick\nimport Kestovan.PanelUI\n" + qml).toUtf8());
        view.setSource(QUrl::fromLocalFile(file));
        ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        settle();
    }

    // By object name through the visual tree (a Repeater's delegates have no object parent).
    QQuickItem* find(const QString& name) const { return find(view.rootObject(), name); }
    static QQuickItem* find(QQuickItem* item, const QString& name) { return QuickItems::named(item, name); }

    bool shows(const QString& name) const
    {
        QQuickItem* item = find(name);
        return item && item->isVisible() && item->width() > 0;
    }

    void click(const QString& name)
    {
        QQuickItem* item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(item->isVisible()) << name.toStdString();
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre);
        settle();
    }

    // Lets queued work run, then waits for the next frame, so positioners have laid out.
    void settle()
    {
        ReplyServicesFixture::settle();
        if (!view.isExposed())
            return;
        if (!Waiting::frameDrawn(view))
            ADD_FAILURE() << "the view drew no frame";
        ReplyServicesFixture::settle();
    }

    // Types plain ASCII into whatever has the keyboard focus.
    void type(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(&view, c.toLatin1());
        settle();
    }

    ReplyServicesFixture f;
    QQuickView view;
};

const char* composerQml = R"(
ReplyComposerView {
    width: 400
    item: messagesItem
    actionService: actions
    property var sentTexts: []
    onSent: (text, leaves) => sentTexts.push(text)
})";

}

TEST_F(ReplyViews, ComposerSendsWhatIsTypedWhenSendIsClicked)
{
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    auto* model = view.rootObject()->property("model").value<ReplyComposerModel*>();
    ASSERT_TRUE(model);
    EXPECT_FALSE(find("sendButton")->isEnabled()) << "nothing typed yet";

    // Typing goes into the focused reply field.
    type("On my way");
    settle();
    EXPECT_EQ(model->text(), "On my way");
    EXPECT_TRUE(find("sendButton")->isEnabled());

    click("sendButton");
    EXPECT_EQ(f.actions.calls(), QStringList {"reply m1 On my way"});
    EXPECT_EQ(find("replyField")->property("text").toString(), "");
    EXPECT_EQ(view.rootObject()->property("sentTexts").toStringList(), QStringList {"On my way"});

    // Control-Return sends too; a failure keeps the text and shows the outcome line.
    f.actions.replyResult = {ActionOutcome::failed, true};
    type("Again");
    QTest::keyClick(&view, Qt::Key_Return, Qt::ControlModifier);
    settle();
    EXPECT_EQ(f.actions.calls().last(), "reply m1 Again");
    EXPECT_EQ(model->text(), "Again");
    EXPECT_TRUE(shows("outcomeLine"));
}

TEST_F(ReplyViews, ComposerEmojiPanelSearchesAndAppendsTheClickedEmoji)
{
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    auto* model = view.rootObject()->property("model").value<ReplyComposerModel*>();
    model->setText("Great");
    EXPECT_FALSE(shows("emojiPanel"));
    click("emojiButton");
    ASSERT_TRUE(shows("emojiPanel"));
    EXPECT_EQ(find("searchMessage")->property("text").toString(), "Search for an emoji");

    type("thumbs up"); // the panel's search field has the focus
    settle();
    const QString thumbs = QString::fromUtf8("\xF0\x9F\x91\x8D");
    ASSERT_TRUE(shows("result:" + thumbs));
    click("result:" + thumbs);
    click("result:" + thumbs);
    EXPECT_EQ(model->text(), "Great" + thumbs + thumbs);
    EXPECT_TRUE(shows("emojiPanel")) << "the panel stays open with its results";

    click("clearSearch");
    EXPECT_EQ(find("searchField")->property("text").toString(), "");
    click("emojiButton");
    EXPECT_FALSE(shows("emojiPanel"));
}

// The emoji search from the keyboard: Space on the smiley opens the panel with the keyboard
// in its search field; Tab goes on past the field's clear button to the results, one stop, in
// sight with its ring; the arrows move among them, Return puts the one with the keyboard into
// the reply, and Tab goes on.
TEST_F(ReplyViews, TheEmojiSearchIsUsedFromTheKeyboard)
{
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    auto* model = view.rootObject()->property("model").value<ReplyComposerModel*>();
    ASSERT_TRUE(model);
    type("Great");
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::focusedName(view), "emojiButton");
    QTest::keyClick(&view, Qt::Key_Space);
    settle();
    ASSERT_TRUE(shows("emojiPanel"));
    ASSERT_EQ(KeyboardWalk::focusedName(view), "searchField");
    EXPECT_TRUE(KeyboardSight::seen(view)) << KeyboardSight::report(view);
    type("heart");
    settle();
    const auto result = [&] {
        const QString name = KeyboardWalk::focusedName(view);
        return name.startsWith(QLatin1String("result:")) ? name.mid(7) : QString();
    };
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::focusedName(view), "clearSearch");
    QTest::keyClick(&view, Qt::Key_Tab);
    const QString first = result();
    ASSERT_FALSE(first.isEmpty()) << KeyboardSight::report(view);
    EXPECT_TRUE(Waiting::until([&] { return KeyboardSight::seen(view); })) << KeyboardSight::report(view);
    QTest::keyClick(&view, Qt::Key_Right);
    const QString second = result();
    EXPECT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(result(), first);
    QTest::keyClick(&view, Qt::Key_Return);
    settle();
    EXPECT_EQ(model->text(), "Great" + first);
    QTest::keyClick(&view, Qt::Key_Tab);
    EXPECT_TRUE(result().isEmpty()) << "the results are one stop: " << KeyboardSight::report(view);
}

namespace {

// How far the colours of `rect` stray from grey at most: a black-and-white drawing stays at 0.
int mostColourful(const QImage& image, const QRect& rect)
{
    const QRect area = rect.intersected(image.rect());
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            most = std::max(most, std::max({ c.red(), c.green(), c.blue() }) - std::min({ c.red(), c.green(), c.blue() }));
        }
    }
    return most;
}

}

// Emoji picked in the panel show in colour in its cells and in the reply field, and a joined
// emoji (heart on fire: a heart, the emoji selector, a joiner and a fire) is one glyph: it
// fits its cell and takes one emoji's width in the field. The interface face has its own
// black-and-white heart, which would win there otherwise.
TEST_F(ReplyViews, PickedEmojiAreInColourAndAJoinedOneIsOneGlyph)
{
    if (!QFontDatabase::hasFamily(Typography::emojiFamily))
        GTEST_SKIP() << "no colour emoji font installed (scripts/install-deps installs it)";
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    auto* model = view.rootObject()->property("model").value<ReplyComposerModel*>();
    click("emojiButton");
    type("heart");
    const QString heart = QString::fromUtf8("\u2764\uFE0F");
    const QString heartOnFire = QString::fromUtf8("\u2764\uFE0F\u200D\U0001F525");
    ASSERT_TRUE(shows("result:" + heart));
    ASSERT_TRUE(shows("result:" + heartOnFire));

    const QImage picker = view.grabWindow();
    const auto cellRect = [&](const QString& emoji) {
        QQuickItem* cell = find("result:" + emoji);
        return cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height())).toAlignedRect();
    };
    EXPECT_GT(mostColourful(picker, cellRect(heart)), 100) << "the heart's cell is in colour";
    QQuickItem* fireCell = find("result:" + heartOnFire);
    const QList<QQuickItem*> labels = fireCell->childItems();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_LE(labels.first()->implicitWidth(), fireCell->width()) << "one glyph fits its cell";

    click("result:" + heart);
    ASSERT_EQ(model->text(), heart);
    QQuickItem* field = find("replyField");
    const QRect fieldRect = field->mapRectToScene(QRectF(0, 0, field->width(), field->height())).toAlignedRect();
    EXPECT_GT(mostColourful(view.grabWindow(), fieldRect), 100) << "the picked heart is in colour in the field";

    model->setText(QString());
    click("result:" + heartOnFire);
    ASSERT_EQ(model->text(), heartOnFire);
    const qreal emojiWidth = field->property("contentWidth").toReal();
    model->setText(heart);
    settle();
    EXPECT_NEAR(emojiWidth, field->property("contentWidth").toReal(), 2) << "the joined emoji is as wide as one emoji";
}

TEST_F(ReplyViews, ComposerMicShowsTheLanguagesAndAClickDictates)
{
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    EXPECT_FALSE(shows("languageStrip"));
    click("micButton");
    ASSERT_TRUE(shows("languageStrip"));
    ASSERT_TRUE(shows("language:de-DE"));
    EXPECT_EQ(find("language:de-DE")->property("text").toString(), "DE");
    click("language:de-DE");
    EXPECT_TRUE(f.speech.isRecording());
    EXPECT_EQ(f.speech.activeRecordingLocaleIdentifier(), QStringLiteral("de-DE"));
    click("micButton");
    EXPECT_FALSE(f.speech.isRecording());
    EXPECT_FALSE(shows("languageStrip"));
}

TEST_F(ReplyViews, ComposerRecordsAVoiceMessageByClicks)
{
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    ASSERT_TRUE(shows("voiceButton"));
    click("voiceButton");
    ASSERT_TRUE(shows("voiceComposer"));
    EXPECT_FALSE(shows("textComposer"));
    EXPECT_TRUE(shows("stopButton"));
    EXPECT_FALSE(shows("voiceSendButton")) << "while recording only stop and cancel show";
    EXPECT_FALSE(shows("captionField"));

    f.clock.advance(65.9);
    ASSERT_TRUE(Waiting::until([&] { return find("voiceDuration")->property("text").toString() == "1:05"; }));
    click("stopButton");
    EXPECT_TRUE(shows("voiceSendButton"));
    EXPECT_TRUE(shows("captionField"));
    type("listen"); // the caption field has the focus
    click("voiceSendButton");
    EXPECT_TRUE(f.actions.calls().last().endsWith(" listen")) << f.actions.calls().last().toStdString();
    EXPECT_TRUE(shows("textComposer"));

    click("voiceButton");
    click("cancelButton");
    EXPECT_TRUE(shows("textComposer"));
    EXPECT_FALSE(f.recorder.isRecording());
}

// Without a microphone the voice-message button stays, dimmed, and says why: on hover and as
// its accessible description. A click records nothing.
TEST_F(ReplyViews, AnUnavailableVoiceButtonSaysWhy)
{
    const QString reason = QStringLiteral("No microphone found.");
    f.recorderBackend->unavailable = reason;
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    ASSERT_TRUE(shows("voiceButton"));
    QQuickItem* button = find("voiceButton");
    // As drawn: its own opacity times its parents'.
    const auto drawnOpacity = [](const QQuickItem* item) {
        double opacity = 1;
        for (; item; item = item->parentItem())
            opacity *= item->opacity();
        return opacity;
    };
    QQuickItem* symbol = nullptr;
    for (QQuickItem* child : button->childItems())
        if (child->property("name").toString() == QLatin1String("waveform"))
            symbol = child;
    ASSERT_TRUE(symbol);
    EXPECT_LT(drawnOpacity(symbol), 0.5) << "dimmed";
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->text(QAccessible::Description), reason);

    QQuickItem* help = nullptr;
    for (QQuickItem* child : button->childItems())
        if (child->property("isShowing").isValid())
            help = child;
    ASSERT_TRUE(help);
    QTest::mouseMove(&view, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    EXPECT_TRUE(Waiting::until([&] { return help->property("isShowing").toBool(); })) << "the help shows on hover";
    EXPECT_EQ(help->property("controller").value<QObject*>()->property("displayText").toString(), reason);
    QQuickItem* bubble = nullptr;
    for (QQuickItem* child : help->childItems())
        if (child->property("text").toString() == reason)
            bubble = child;
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(Waiting::until([&] { return drawnOpacity(bubble) > 0.99; })) << "readable, not dimmed with the button: " << drawnOpacity(bubble);

    click("voiceButton");
    EXPECT_FALSE(f.recorder.isRecording());
    EXPECT_FALSE(shows("voiceComposer"));
}

TEST_F(ReplyViews, ActionsRowReactsOpensThePickerAndMarksRead)
{
    const auto item = ItemCatalogue::item("s1", "com.tinyspeck.slackmacgap", "Slack");
    load(R"(
ConnectedMessageActionsRow {
    width: 400
    item: slackItem
    actionService: actions
    property var bubble: []
    onReacted: (reaction) => bubble.push(reaction.slackName)
})", {{"slackItem", QVariant::fromValue(item)}, {"actions", QVariant::fromValue<QObject*>(&f.actions)}});

    const QString first = SlackReactionCatalog::defaultSlackNames().first();
    click("reaction:" + first);
    EXPECT_EQ(f.actions.calls(), QStringList {"react " + first + " s1"});
    EXPECT_EQ(view.rootObject()->property("bubble").toStringList(), QStringList {first});
    EXPECT_FALSE(find("reaction:" + first)->isEnabled()) << "a sent reaction cannot be sent again";

    click("plusButton");
    ASSERT_TRUE(shows("reactionPicker"));
    type("rocket");
    settle();
    const QString rocket = SlackReactionCatalog::reaction("rocket")->emoji;
    click("result:" + rocket);
    EXPECT_FALSE(shows("reactionPicker")) << "a choice closes the picker";
    EXPECT_EQ(f.actions.calls().last(), "react rocket s1");

    f.actions.markReadOutcome = ActionOutcome::failed;
    click("markReadButton");
    EXPECT_EQ(f.actions.calls().last(), "markRead s1");
    EXPECT_TRUE(shows("failureText"));
}

// The row from the keyboard: Tab reaches each quick reaction, in sight with its ring, and Space
// sends the one with the keyboard; "Mark as Read" is pressed by Return.
TEST_F(ReplyViews, ActionsRowIsUsedFromTheKeyboard)
{
    const auto item = ItemCatalogue::item("s1", "com.tinyspeck.slackmacgap", "Slack");
    // Inset, so that the rings round its edge lie in the window.
    load(R"(
Item {
    width: 420
    height: 60
    ConnectedMessageActionsRow { x: 10; y: 10; width: 400; item: slackItem; actionService: actions }
})", {{"slackItem", QVariant::fromValue(item)}, {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    view.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const QString second = SlackReactionCatalog::defaultSlackNames().at(1);
    const auto tabTo = [&](const QString& name) {
        for (int press = 0; press < 20; ++press) {
            QTest::keyClick(&view, Qt::Key_Tab);
            if (KeyboardWalk::focusedName(view) == name)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(tabTo("reaction:" + second)) << KeyboardSight::report(view);
    EXPECT_TRUE(Waiting::until([&] { return KeyboardSight::seen(view); })) << KeyboardSight::report(view);
    QTest::keyClick(&view, Qt::Key_Space);
    settle();
    EXPECT_EQ(f.actions.calls(), QStringList {"react " + second + " s1"});
    ASSERT_TRUE(tabTo("markReadButton")) << KeyboardSight::report(view);
    QTest::keyClick(&view, Qt::Key_Return);
    settle();
    EXPECT_EQ(f.actions.calls().last(), "markRead s1");
}

TEST_F(ReplyViews, ConnectHintOffersConnectingAndDismissing)
{
    load(R"(
ConnectAccountHint {
    width: 400
    appName: "Slack"
    property int connects: 0
    property int dismissals: 0
    onConnectRequested: connects++
    onDismissed: dismissals++
})");
    click("connectButton");
    click("dismissHintButton");
    EXPECT_EQ(view.rootObject()->property("connects").toInt(), 1);
    EXPECT_EQ(view.rootObject()->property("dismissals").toInt(), 1);
}

TEST_F(ReplyViews, AvatarShowsThePictureOnceSetAndThePlaceholderAfterRemoval)
{
    UserProfilePicture picture(f.home.root() + "/ProfilePicture.png");
    UserProfilePicture::setShared(&picture);
    load("Row { UserAvatarView { size: 26 } UserAvatarView { size: 56 } }");
    EXPECT_TRUE(shows("placeholder"));
    EXPECT_FALSE(shows("picture"));

    QImage face(300, 200, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.setImage(face));
    settle();
    EXPECT_TRUE(shows("picture"));
    EXPECT_FALSE(shows("placeholder"));
    picture.remove();
    settle();
    EXPECT_TRUE(shows("placeholder"));
    UserProfilePicture::setShared(nullptr);
}

// The dimmed voice-message button says why to the keyboard too: Tab reaches it, its help
// bubble shows the reason while it has the keyboard (no pointer on it) and goes when the
// keyboard moves on; Space records nothing.
TEST_F(ReplyViews, AnUnavailableVoiceButtonSaysWhyWhenTheKeyboardIsOnIt)
{
    const QString reason = QStringLiteral("No microphone found.");
    f.recorderBackend->unavailable = reason;
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    ASSERT_TRUE(shows("voiceButton"));
    QQuickItem* button = find("voiceButton");
    QQuickItem* help = nullptr;
    for (QQuickItem* child : button->childItems())
        if (child->property("isShowing").isValid())
            help = child;
    ASSERT_TRUE(help);
    QQuickItem* bubble = nullptr;
    for (QQuickItem* child : help->childItems())
        if (child->property("text").toString() == reason)
            bubble = child;
    ASSERT_TRUE(bubble);
    const auto bubbleShown = [&] { return bubble->isVisible() && KeyboardWalk::drawnOpacity(bubble) > 0.99; };
    // The pointer away from the composer: only the keyboard can show it.
    QTest::mouseMove(&view, QPoint(view.width() - 2, view.height() - 2));
    settle();
    ASSERT_FALSE(bubbleShown());

    bool reached = false;
    for (int press = 0; press < 8 && !reached; ++press) {
        QTest::keyClick(&view, Qt::Key_Tab);
        reached = view.activeFocusItem() == button;
    }
    ASSERT_TRUE(reached) << "the dimmed button is a stop: " << KeyboardWalk::stop(view);
    EXPECT_TRUE(KeyboardWalk::ringShown(view));
    EXPECT_TRUE(Waiting::until(bubbleShown)) << "the reason shows while the keyboard is on it";
    QTest::keyClick(&view, Qt::Key_Space);
    settle();
    EXPECT_FALSE(f.recorder.isRecording());
    EXPECT_FALSE(shows("voiceComposer"));

    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_NE(view.activeFocusItem(), button);
    EXPECT_TRUE(Waiting::until([&] { return !bubbleShown(); })) << "the reason goes with the keyboard";
}

// The composer with the keyboard: Tab from the reply field goes through its controls in reading
// order and round to the field, Shift+Tab back, with the ring on the one that has the keyboard
// (a tab typed into a reply is none); Return on the focused send sends what was typed, and
// Space on the focused smiley opens the emoji panel.
TEST_F(ReplyViews, TabGoesRoundTheComposerAndKeysPressItsFocusedControl)
{
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    auto* model = view.rootObject()->property("model").value<ReplyComposerModel*>();
    ASSERT_TRUE(model);
    type("On my way");
    EXPECT_EQ(KeyboardWalk::stop(view), "replyField");
    QStringList cycle { "emojiButton", "micButton" };
    if (shows("voiceButton") && find("voiceButton")->isEnabled())
        cycle.append("voiceButton");
    cycle += QStringList { "sendButton", "replyField" };
    EXPECT_EQ(KeyboardWalk::walk(view, int(cycle.size())), KeyboardWalk::names(cycle));
    QStringList back;
    for (qsizetype at = cycle.size() - 2; at >= 0; --at)
        back.append(cycle.at(at));
    back.append("replyField");
    EXPECT_EQ(KeyboardWalk::walk(view, int(back.size()), true), KeyboardWalk::names(back));
    EXPECT_EQ(model->text(), "On my way") << "no tab typed into the reply";

    QTest::keyClick(&view, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(KeyboardWalk::stop(view), "sendButton");
    QTest::keyClick(&view, Qt::Key_Return);
    settle();
    EXPECT_EQ(f.actions.calls(), QStringList {"reply m1 On my way"});
    EXPECT_EQ(KeyboardWalk::stop(view), "replyField") << "the keyboard goes back to the emptied field";

    // With nothing to send, the send button is passed over.
    EXPECT_EQ(KeyboardWalk::walk(view, 1, true), KeyboardWalk::names({ cycle.at(cycle.size() - 3) }));
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::stop(view), "replyField");
    QTest::keyClick(&view, Qt::Key_Tab);
    ASSERT_EQ(KeyboardWalk::stop(view), "emojiButton");
    QTest::keyClick(&view, Qt::Key_Space);
    settle();
    EXPECT_TRUE(model->property("isEmojiPickerPresented").toBool());
}

// A paste of megabytes into the reply field (one unbroken line): the field takes in the
// clipboard's start up to its bound, so the window goes on drawing; the line wraps anywhere,
// a key typed after it lands at its end, a further paste finds no room, and a short paste into
// a short reply goes in whole where the cursor is. Under the field a line says the paste was
// cut, until the next key, and again after the paste that found no room, until the send.
TEST_F(ReplyViews, AHugePasteIntoTheReplyFieldTakesInItsBound)
{
    load(composerQml, {{"messagesItem", QVariant::fromValue(ReplyServicesFixture::messagesItem())},
                       {"actions", QVariant::fromValue<QObject*>(&f.actions)}});
    auto* model = view.rootObject()->property("model").value<ReplyComposerModel*>();
    QQuickItem* field = find("replyField");
    ASSERT_TRUE(model && field);
    type("Hi ");
    QGuiApplication::clipboard()->setText(QStringLiteral("there"));
    QTest::keySequence(&view, QKeySequence::Paste);
    settle();
    EXPECT_FALSE(shows("replyPasteProblem")) << "a paste that went in whole";
    type("!");
    EXPECT_EQ(model->text(), "Hi there!");

    QString unbroken(2'000'000, Qt::Uninitialized);
    for (qsizetype at = 0; at < unbroken.size(); ++at)
        unbroken[at] = QChar(u'A' + int(at * 7 % 26));
    QGuiApplication::clipboard()->setText(unbroken);
    int longestIntake = 0;
    QTextDocument* document = field->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    QObject::connect(document, &QTextDocument::contentsChange,
                     [&](int, int, int added) { longestIntake = std::max(longestIntake, added); });
    QTest::keySequence(&view, QKeySequence::Paste);
    settle();
    const QString taken = "Hi there!" + unbroken.left(BoundedPaste::fieldLimit - 9);
    EXPECT_TRUE(model->text() == taken) << "the reply holds " << model->text().size();
    EXPECT_LE(longestIntake, BoundedPaste::fieldLimit);
    EXPECT_EQ(field->property("wrapMode").toInt(), QTextOption::WrapAnywhere);
    const QString cutNotice = "The paste was cut: this field holds at most " + QLocale().toString(32767) + " characters.";
    ASSERT_TRUE(Waiting::until([&] { return shows("replyPasteProblem"); }));
    EXPECT_EQ(find("replyPasteProblem")->property("text").toString(), cutNotice);
    EXPECT_TRUE(shows("problemText"));
    type("!");
    EXPECT_TRUE(model->text() == taken + "!");
    EXPECT_FALSE(shows("replyPasteProblem")) << "a key after the paste";
    QTest::keySequence(&view, QKeySequence::Paste);
    settle();
    EXPECT_TRUE(model->text() == taken + "!") << "a paste went past the bound";
    EXPECT_TRUE(shows("replyPasteProblem")) << "a paste that found no room";

    click("sendButton");
    ASSERT_TRUE(Waiting::until([&] { return model->text().isEmpty(); }));
    EXPECT_FALSE(shows("replyPasteProblem")) << "after the send";
}
