// Megabytes of outside text on the real views, in windows drawn by Qt Quick's software
// renderer: from making the view until its first frame is drawn. "Card" is a notification
// card (title and body on a few elided lines), "Detail" the conversation panel showing the
// notification's own content (its body whole, as far as it is shown), "ChatMessage" the
// panel over a Messages thread of one message. The argument is the text's length in
// megabytes of characters (0: one short sentence, what the view costs of itself);
// "WhatsAppTitle" is the panel opened over a WhatsApp notification whose title (the chat's
// name) is that long, its thread made by the real conversation service over an empty log; "textMB" is the text's own size (UTF-16), "rssMB" what the process
// grew by while the view was shown.

#include "Defaults/UserDefaults.h"
#include "NotificationFeed/ConversationThreadService.h"
#include "NotificationFeed/Stores/ConversationLogStore.h"
#include "PanelUI/Components/List/ItemValues.h"
#include "PanelUI/Conversation/ConversationViewModel.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "FirstFrame.h"
#include "RunBenchmarks.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString text(qsizetype megabytes)
{
    const QString words = QStringLiteral("lorem ipsum dolor sit amet ");
    return megabytes == 0 ? words.trimmed() : words.repeated((megabytes << 20) / words.size());
}

NotificationItem item(const QString& app, const QString& body)
{
    NotificationItemFields fields;
    fields.id = QStringLiteral("long-1");
    fields.appBundleID = app;
    fields.appName = QStringLiteral("Mail");
    fields.title = QStringLiteral("Invoice \u202Egnp.exe");
    fields.body = body;
    fields.senderHandle = QStringLiteral("+15551234567");
    fields.replyCapability = ReplyCapability::appleScript();
    return NotificationItem(std::move(fields));
}

// Whether the item tree under `item` holds a visible item named `name` (a view's items are
// not all its QObject children).
bool shows(const QQuickItem* item, const QString& name)
{
    if (item->objectName() == name && item->isVisible())
        return true;
    for (const QQuickItem* child : item->childItems()) {
        if (shows(child, name))
            return true;
    }
    return false;
}

struct ViewWindow {
    UserDefaults defaults;
    PanelPreferences preferences { defaults };
    QQmlEngine engine;
    QQuickWindow window;

    ViewWindow()
    {
        PanelUIModule::install(engine);
        preferences.setIMessageThreadBubbles(true);
        window.resize(440, 700);
    }

    // Makes `source` with `properties` and draws its first frame.
    std::unique_ptr<QQuickItem> show(const QByteArray& source, const QVariantMap& properties)
    {
        QQmlComponent component(&engine);
        component.setData(source, QUrl());
        return FirstFrame::show(window, component, properties);
    }

    void close(std::unique_ptr<QQuickItem>& view) { FirstFrame::close(engine, view); }
};


void BM_Card(benchmark::State& state)
{
    ViewWindow views;
    const QString body = text(state.range(0));
    const NotificationItem notification = item(QStringLiteral("com.example.mail"), body);
    FirstFrame::measure(state, views, body.size(), [&] {
        return views.show("import QtQuick\nimport Kestovan.PanelUI\nNotificationCard { width: 396 }",
                          { { QStringLiteral("itemData"), ItemValues::item(notification) } });
    });
}
BENCHMARK(BM_Card)->ArgName("MB")->Arg(0)->Arg(1)->Arg(4)->Arg(10)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Detail(benchmark::State& state)
{
    ViewWindow views;
    const QString body = text(state.range(0));
    const NotificationItem notification = item(QStringLiteral("com.example.mail"), body);
    ConversationViewModel conversation([](const NotificationItem&, int) { return QList<ConversationMessage>(); },
                                       [](const NotificationItem&, const QString&) { });
    conversation.setPreferences(&views.preferences);
    FirstFrame::measure(state, views, body.size(), [&] {
        conversation.setItem(std::nullopt); // the user opens the detail of another notification
        conversation.setItem(notification);
        auto view = views.show("import QtQuick\nimport Kestovan.PanelUI\nFloatingChatView { width: 440; height: 700 }",
                               { { QStringLiteral("conversation"), QVariant::fromValue<QObject*>(&conversation) },
                                 { QStringLiteral("itemData"), ItemValues::item(notification) } });
        if (!shows(view.get(), QStringLiteral("bodyText")))
            qFatal("the detail shows no body");
        return view;
    });
}
BENCHMARK(BM_Detail)->ArgName("MB")->Arg(0)->Arg(1)->Arg(4)->Arg(10)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ChatMessage(benchmark::State& state)
{
    ViewWindow views;
    const QString message = text(state.range(0));
    const NotificationItem notification = item(QStringLiteral("com.apple.MobileSMS"), QStringLiteral("New message"));
    const QList<ConversationMessage> thread { ConversationMessage(QStringLiteral("1"), message, false, Date(), false,
                                                                  QStringLiteral("Mia"), std::nullopt, std::nullopt, std::nullopt) };
    ConversationViewModel conversation([&](const NotificationItem&, int) { return thread; },
                                       [](const NotificationItem&, const QString&) { });
    conversation.setPreferences(&views.preferences);
    FirstFrame::measure(state, views, message.size(), [&] {
        conversation.setItem(std::nullopt);
        conversation.setItem(notification);
        auto view = views.show("import QtQuick\nimport Kestovan.PanelUI\nFloatingChatView { width: 440; height: 700 }",
                               { { QStringLiteral("conversation"), QVariant::fromValue<QObject*>(&conversation) },
                                 { QStringLiteral("itemData"), ItemValues::item(notification) } });
        if (!shows(view.get(), QStringLiteral("textBubble")))
            qFatal("the thread shows no bubble");
        return view;
    });
}
BENCHMARK(BM_ChatMessage)->ArgName("MB")->Arg(0)->Arg(5)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_WhatsAppTitle(benchmark::State& state)
{
    ViewWindow views;
    QTemporaryDir folder;
    ConversationLogStore log(folder.filePath(QStringLiteral("log.json")));
    ConversationThreadService threads(log);
    NotificationItemFields fields;
    fields.id = QStringLiteral("wa-1");
    fields.appBundleID = QStringLiteral("net.whatsapp.WhatsApp");
    fields.appName = QStringLiteral("WhatsApp");
    fields.title = state.range(0) == 0 ? QStringLiteral("Mia Chen") : QString(qsizetype(state.range(0)) << 20, u'x');
    fields.body = QStringLiteral("Running late");
    const NotificationItem notification(std::move(fields));
    ConversationViewModel conversation(
        [&](const NotificationItem& item, int limit) { return threads.readDatabase(item, limit); },
        [&](const NotificationItem& item, const QList<ConversationMessage>& read, int limit) { return threads.assemble(item, read, limit); },
        [](const NotificationItem&, const QString&) { });
    conversation.setPreferences(&views.preferences);
    FirstFrame::measure(state, views, notification.title().size(), [&] {
        conversation.setItem(std::nullopt);
        conversation.setItem(notification);
        auto view = views.show("import QtQuick\nimport Kestovan.PanelUI\nFloatingChatView { width: 440; height: 700 }",
                               { { QStringLiteral("conversation"), QVariant::fromValue<QObject*>(&conversation) },
                                 { QStringLiteral("itemData"), ItemValues::item(notification) } });
        if (!conversation.showsThread())
            qFatal("the panel shows no thread");
        return view;
    });
}
BENCHMARK(BM_WhatsAppTitle)->ArgName("MB")->Arg(0)->Arg(20)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
