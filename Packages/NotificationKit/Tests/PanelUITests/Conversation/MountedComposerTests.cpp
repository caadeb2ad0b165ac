#include "../ItemCatalogue.h"
#include "../ReplyServicesFixture.h"
#include "Connectors/Slack/SlackReactionCatalog.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Conversation/ConversationViewModel.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "TestSupport/FrameWaiting.h"
#include "TestSupport/QuickItems.h"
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

using Status = NotificationActionService::ConnectorStatus;

NotificationItem replyableSlackItem(const QString& id)
{
    return ItemCatalogue::with(ItemCatalogue::item(id, "com.tinyspeck.slackmacgap", "Slack"), [](NotificationItemFields& f) {
        f.replyCapability = ReplyCapability::axReply();
    });
}

// The conversation panel with the composer and the connector row mounted the way the panel
// host mounts them, in a real window; the draft is kept by the host as the panel keeps it.
class MountedComposer : public ::testing::Test {
protected:
    ReplyServicesFixture f;
    PanelPreferences preferences {f.home.defaults()};
    QStringList appended;
    std::unique_ptr<ConversationViewModel> conversation;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> view;

    void SetUp() override
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        PanelUIModule::install(engine);
        preferences.setIMessageThreadBubbles(true);
        conversation = std::make_unique<ConversationViewModel>(
            [this](const NotificationItem&, int) {
                QList<ConversationMessage> thread;
                for (const QString& text : std::as_const(appended))
                    thread.append(ConversationMessage(text, text, true, Date(), true, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
                return thread;
            },
            [this](const NotificationItem&, const QString& text) { appended.append(text); });
        conversation->setPreferences(&preferences);
    }

    void show(const NotificationItem& item)
    {
        conversation->setItem(item);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import Kestovan.PanelUI
FloatingChatView {
    id: chat
    property int connects: 0
    property var drafts: ({})
    readonly property string keptDraft: drafts[conversation.itemID] || ""
    function keep(itemID, text) {
        const kept = Object.assign({}, drafts)
        kept[itemID] = text
        drafts = kept
    }
    draft: keptDraft
    onDraftEdited: text => keep(conversation.itemID, text)
    replySends: ReplySends {
        onFinished: (itemID, text, succeeded) => { if (succeeded) chat.keep(itemID, "") }
    }
    composer: Component { ConversationComposer { } }
    connectorRow: Component { ConversationConnectorRow { onConnectRequested: chat.connects++ } }
})", QUrl());
        view.reset(component.createWithInitialProperties({
            {QStringLiteral("conversation"), QVariant::fromValue<QObject*>(conversation.get())},
            {QStringLiteral("itemData"), ItemValues::item(item)},
            {QStringLiteral("actionService"), QVariant::fromValue<QObject*>(&f.actions)}}));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        window.resize(400, 460);
        root()->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    void switchTo(const NotificationItem& item)
    {
        conversation->setItem(item);
        view->setProperty("itemData", ItemValues::item(item));
        settle();
    }

    QQuickItem* root() const { return qobject_cast<QQuickItem*>(view.get()); }

    static QQuickItem* find(QQuickItem* item, const QString& name) { return QuickItems::named(item, name, QuickItems::Among::shown); }
    QQuickItem* find(const QString& name) const { return find(root(), name); }
    bool shows(const QString& name) const
    {
        QQuickItem* item = find(name);
        return item && item->width() > 0 && item->height() > 0;
    }

    void click(const QString& name)
    {
        QQuickItem* item = find(name);
        ASSERT_TRUE(item && item->width() > 0) << name.toStdString();
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        settle();
    }

    void type(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(&window, c.toLatin1());
        settle();
    }

    // Lets queued work run, then waits for a frame drawn after it, so positioners have laid out.
    void settle()
    {
        ReplyServicesFixture::settle();
        if (!Waiting::frameDrawn(window))
            ADD_FAILURE() << "the window drew no frame";
        ReplyServicesFixture::settle();
    }

    QString keptDraft() const { return view->property("keptDraft").toString(); }
    QString draftOf(const QString& itemID) const { return view->property("drafts").toMap().value(itemID).toString(); }
    QObject* composerModel() const { return find("conversationComposer")->property("model").value<QObject*>(); }
};

}

// Typed into the panel's composer and sent with Control-Return: the reply goes through the
// action service, joins the thread as a pending message, and the host's draft empties. A
// failed send keeps the text and says so.
TEST_F(MountedComposer, ControlReturnSendsTheTypedReplyIntoTheThread)
{
    show(ReplyServicesFixture::messagesItem("m1"));
    ASSERT_TRUE(shows("conversationComposer"));
    click("replyField");
    type("On my way");
    EXPECT_EQ(keptDraft(), "On my way") << "each edit reaches the host";

    QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
    settle();
    EXPECT_EQ(f.actions.calls(), QStringList {"reply m1 On my way"});
    EXPECT_EQ(appended, QStringList {"On my way"}) << "the reply shows in the thread";
    EXPECT_EQ(keptDraft(), "");
    EXPECT_EQ(find("replyField")->property("text").toString(), "");

    f.actions.replyResult = {ActionOutcome::failed, true};
    type("Again");
    QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
    settle();
    EXPECT_EQ(f.actions.calls().last(), "reply m1 Again");
    EXPECT_EQ(appended.size(), 1) << "a failed reply joins nothing";
    EXPECT_EQ(keptDraft(), "Again");
    EXPECT_TRUE(shows("outcomeLine"));
}

// A reply still on its way when the user clicks another card is not dropped: coming back
// while it runs shows it running and cannot send it again; once it ends, its draft empties
// (or keeps the text when it failed) and the card's composer shows the outcome.
TEST_F(MountedComposer, AReplyInFlightOutlivesTheCardChange)
{
    f.actions.holdsResults = true;
    show(ReplyServicesFixture::messagesItem("other"));
    for (const ActionOutcome outcome : {ActionOutcome::succeeded, ActionOutcome::failed}) {
        SCOPED_TRACE(actionOutcomeName(outcome).toStdString());
        const bool succeeded = outcome == ActionOutcome::succeeded;
        const NotificationItem sending = ReplyServicesFixture::messagesItem(succeeded ? "m1" : "m3");
        const NotificationItem elsewhere = ReplyServicesFixture::messagesItem(succeeded ? "m2" : "m4");
        f.actions.replyResult = {outcome, true};
        const int callsBefore = int(f.actions.calls().size());
        switchTo(sending);
        click("replyField");
        type("On my way");
        click("sendButton");
        ASSERT_EQ(f.actions.calls().size(), callsBefore + 1);

        switchTo(elsewhere);
        switchTo(sending);
        EXPECT_TRUE(composerModel()->property("isSending").toBool()) << "the send still runs";
        EXPECT_FALSE(find("sendButton")->isEnabled());
        click("replyField");
        QTest::keyClick(&window, Qt::Key_Return);
        settle();
        EXPECT_EQ(f.actions.calls().size(), callsBefore + 1) << "the running reply cannot go twice";

        switchTo(elsewhere);
        ASSERT_TRUE(f.actions.finishNext());
        settle();
        EXPECT_EQ(draftOf(sending.id()), succeeded ? "" : "On my way");

        switchTo(sending);
        EXPECT_EQ(find("replyField")->property("text").toString(), succeeded ? "" : "On my way");
        EXPECT_EQ(composerModel()->property("outcome").toString(), actionOutcomeName(outcome));
        EXPECT_EQ(shows("outcomeLine"), !succeeded);
        EXPECT_EQ(f.actions.calls().size(), callsBefore + 1);
    }
}

// While the panel still loads the conversation, typing works but nothing is sent.
TEST_F(MountedComposer, NothingIsSentWhileThePanelLoads)
{
    show(ReplyServicesFixture::messagesItem("m1"));
    conversation->setLoading(true);
    click("replyField");
    type("Soon");
    QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(f.actions.calls().isEmpty());
    EXPECT_EQ(keptDraft(), "Soon");
    EXPECT_FALSE(find("sendButton")->isEnabled());
}

// Another notification gets a composer of its own: the last outcome does not carry over, and
// the host's draft for the new item is what the field shows.
TEST_F(MountedComposer, ANewNotificationGetsAFreshComposer)
{
    show(ReplyServicesFixture::messagesItem("m1"));
    f.actions.replyResult = {ActionOutcome::failed, true};
    click("replyField");
    type("Hello");
    click("sendButton");
    ASSERT_TRUE(shows("outcomeLine"));

    QMetaObject::invokeMethod(view.get(), "keep", Q_ARG(QVariant, QStringLiteral("m2")), Q_ARG(QVariant, QStringLiteral("draft of m2")));
    switchTo(ReplyServicesFixture::messagesItem("m2"));
    EXPECT_FALSE(shows("outcomeLine"));
    EXPECT_EQ(find("replyField")->property("text").toString(), "draft of m2");
}

// The row between the content and the composer follows the connector status: the actions
// row for a connected workspace (a reaction lands on the conversation's bubble), the hint
// for one that is not ("Connect…" goes to the host, dismissing hides it for the workspace),
// nothing otherwise.
TEST_F(MountedComposer, ConnectorRowFollowsTheWorkspaceStatus)
{
    f.actions.connectorStatuses.insert("s1", Status::connected());
    show(replyableSlackItem("s1"));
    ASSERT_TRUE(shows("connectedActionsRow"));
    EXPECT_FALSE(shows("connectHint"));
    const QString first = SlackReactionCatalog::defaultSlackNames().first();
    click("reaction:" + first);
    EXPECT_EQ(f.actions.calls(), QStringList {"react " + first + " s1"});
    EXPECT_TRUE(conversation->sentReactionNames().contains(first));
    EXPECT_FALSE(find("reaction:" + first)->isEnabled()) << "a sent reaction cannot be sent again";

    // The workspace's sign-in was rejected meanwhile.
    f.actions.connectorStatuses.insert("s1", Status::needsConnection("T1"));
    emit f.actions.connectorStatusChanged();
    settle();
    EXPECT_FALSE(shows("connectedActionsRow"));
    ASSERT_TRUE(shows("connectHint"));
    click("connectButton");
    EXPECT_EQ(view->property("connects").toInt(), 1);
    click("dismissHintButton");
    EXPECT_TRUE(preferences.dismissedConnectHints().contains("T1"));
    EXPECT_FALSE(shows("connectHint"));

    // Another workspace that is not connected still gets its hint; a saved item gets nothing.
    f.actions.connectorStatuses.insert("s2", Status::needsConnection("T2"));
    switchTo(replyableSlackItem("s2"));
    EXPECT_TRUE(shows("connectHint"));
    switchTo(replyableSlackItem("s3"));
    EXPECT_FALSE(shows("connectHint"));
    EXPECT_FALSE(shows("connectedActionsRow"));
}

// Sending ends the thread with the new bubble whole above the field: sent at one line or at
// several (the field shrinks back as the send clears it), and still while the next reply
// grows the field to several lines. The thread is longer than its area, so only scrolling
// brings the bubble into view.
TEST_F(MountedComposer, ASentReplyShowsWholeAboveTheField)
{
    for (int i = 0; i < 10; ++i)
        appended.append(QStringLiteral("Earlier message %1, long enough to take a line or two of the thread").arg(i));
    show(ReplyServicesFixture::messagesItem("m1"));
    QQuickItem* thread = find("threadArea");
    ASSERT_TRUE(thread);
    ASSERT_GT(thread->property("contentHeight").toReal(), thread->height() + 100) << "the thread must scroll";

    const auto typeLines = [&](const QStringList& lines) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(&window, Qt::Key_Return, Qt::ShiftModifier);
            type(lines[i]);
        }
    };
    // Where the last bubble lies in the thread's visible area, and whether it lies there whole.
    const auto lastBubble = [&] {
        const QList<QQuickItem*> bubbles = QuickItems::allNamed(thread, "textBubble", QuickItems::Among::shown);
        return bubbles.isEmpty() ? QRectF() : bubbles.last()->mapRectToItem(thread, QRectF(0, 0, bubbles.last()->width(), bubbles.last()->height()));
    };
    const auto lastBubbleIsWhole = [&] {
        const QRectF bubble = lastBubble();
        return !bubble.isEmpty() && bubble.top() >= 0 && bubble.bottom() <= thread->height() + 0.5;
    };

    const struct {
        const char* name;
        QStringList reply;
    } cases[] = {
        { "oneLine", { "On my way" } },
        { "severalLines", { "On my way", "with the cake", "and the candles", "see you soon" } },
    };
    const auto send = [&](const QStringList& reply) {
        click("replyField");
        typeLines(reply);
        QTest::keyClick(&window, Qt::Key_Return, Qt::ControlModifier);
        settle();
        return appended.last() == reply.join('\n');
    };
    // The thread's first scroll jumps; the ones after it glide, as they do once a thread was open.
    ASSERT_TRUE(send({ "Hello" }));
    for (const auto& sent : cases) {
        SCOPED_TRACE(sent.name);
        ASSERT_TRUE(send(sent.reply));
        EXPECT_TRUE(QTest::qWaitFor(lastBubbleIsWhole, Waiting::generousMilliseconds))
            << "the new bubble lies at " << lastBubble().top() << " to " << lastBubble().bottom() << " of a thread area of " << thread->height();
    }

    const qreal areaBefore = thread->height();
    typeLines({ "One more", "line after", "line until", "the field grows" });
    ASSERT_LT(thread->height(), areaBefore) << "the field grew over the thread's area";
    EXPECT_TRUE(QTest::qWaitFor(lastBubbleIsWhole, Waiting::generousMilliseconds))
        << "the last bubble lies at " << lastBubble().top() << " to " << lastBubble().bottom() << " of a thread area of " << thread->height();
}
