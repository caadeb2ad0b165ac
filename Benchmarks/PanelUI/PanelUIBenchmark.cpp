// The minute tick of the notification list, on the GUI thread, over 200 notifications in a
// 420 x 900 window drawn by Qt Quick's software renderer (what the program uses without a
// GPU). "Tick" is the clock change and what it sets off until the event loop is idle again;
// "TickAndFullDraw" adds drawing the whole window once, an upper bound of the frame that
// follows (the window itself redraws only the changed labels). "ScrollFrame" moves the list
// by 40 points and draws the frame: every visible card is drawn again, shapes and all.
// The list makes only the cards near its viewport; "delegates" counts the rows it has made.
// "ExpandGroup" opens a group of 162 notifications with long bodies and draws the frame;
// "cards" counts the cards it made, "rssMB" what the process grew by while it was open.

#include "PanelUI/Components/List/NotificationListModel.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "ResidentMemory.h"
#include "RunBenchmarks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QList<NotificationItem> notifications(const QDateTime& now, int count)
{
    QList<NotificationItem> items;
    for (int i = 0; i < count; ++i) {
        NotificationItemFields fields;
        const QString app = QStringLiteral("com.example.app%1").arg(i % 12);
        fields.id = QStringLiteral("%1-%2-1").arg(app).arg(i);
        fields.appBundleID = app;
        fields.appName = QStringLiteral("App %1").arg(i % 12);
        fields.title = QStringLiteral("Message %1").arg(i);
        fields.body = QStringLiteral("Something happened %1 minutes ago.").arg(i * 7);
        fields.timestamp = Date::fromQDateTime(now.addSecs(-i * 420));
        items.append(NotificationItem(std::move(fields)));
    }
    return items;
}

struct ListWindow {
    QQmlEngine engine;
    QQuickWindow window;
    NotificationListModel list;
    std::unique_ptr<QObject> view;
    QDateTime now = QDateTime::currentDateTimeUtc();

    explicit ListWindow(bool grouped, const QList<NotificationItem>& items = {})
    {
        PanelUIModule::install(engine);
        list.setGroupSameAppMessages(grouped);
        list.setItems(items.isEmpty() ? notifications(now, 200) : items);
        list.setNow(now);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Kestovan.PanelUI\nNotificationListView { width: 420; height: 900 }", QUrl());
        view.reset(component.createWithInitialProperties({ { QStringLiteral("model"), QVariant::fromValue<QObject*>(&list) } }));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        if (!item)
            qFatal("%s", qPrintable(component.errorString()));
        window.resize(420, 900);
        item->setParentItem(window.contentItem());
        window.grabWindow(); // the first frame builds the shown cards' drawing
        // The list makes the cards in its cache buffer once scrolling has paused.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        window.grabWindow();
    }

    // The rows the list has made (it makes only those near its viewport).
    int delegates() const
    {
        auto* list = qobject_cast<QQuickItem*>(view.get())->findChild<QQuickItem*>(QStringLiteral("cardList"));
        return list ? list->property("contentItem").value<QQuickItem*>()->childItems().size() : -1;
    }

    void tick()
    {
        now = now.addSecs(60);
        list.setNow(now);
        QCoreApplication::processEvents();
    }
};

void BM_ExpandGroup(benchmark::State& state)
{
    QList<NotificationItem> items;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 162; ++i) {
        NotificationItemFields fields;
        fields.id = QStringLiteral("com.example.big-%1-1").arg(i);
        fields.appBundleID = QStringLiteral("com.example.big");
        fields.appName = QStringLiteral("Big");
        fields.title = QStringLiteral("Message %1").arg(i);
        fields.body = QStringLiteral("A long body that wraps over several lines of the card. ").repeated(8);
        fields.timestamp = Date::fromQDateTime(now.addSecs(-i * 60));
        items.append(NotificationItem(std::move(fields)));
    }
    ListWindow list(true, items);
    auto* root = qobject_cast<QQuickItem*>(list.view.get());
    // Cards are found in the item tree: a view's items are not all its QObject children.
    const std::function<qsizetype(const QQuickItem*)> count = [&](const QQuickItem* item) {
        qsizetype found = item->objectName() == QStringLiteral("notificationCard") ? 1 : 0;
        for (const QQuickItem* child : item->childItems())
            found += count(child);
        return found;
    };
    const auto cards = [&] { return count(root); };
    double grown = 0;
    qsizetype made = 0;
    for (auto _ : state) {
        const double before = residentMegabytes();
        list.list.toggleExpanded(QStringLiteral("com.example.big"));
        QCoreApplication::processEvents();
        list.window.grabWindow();
        state.PauseTiming();
        made = cards();
        grown = residentMegabytes() - before;
        list.list.toggleExpanded(QStringLiteral("com.example.big"));
        QElapsedTimer closing;
        closing.start();
        while (closing.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        list.window.grabWindow();
        state.ResumeTiming();
    }
    state.counters["cards"] = double(made);
    state.counters["rssMB"] = grown;
}
BENCHMARK(BM_ExpandGroup)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MinuteTick(benchmark::State& state)
{
    ListWindow list(state.range(0) != 0);
    for (auto _ : state)
        list.tick();
    state.SetLabel(state.range(0) ? "grouped" : "one card each");
    state.counters["delegates"] = list.delegates();
}
BENCHMARK(BM_MinuteTick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MinuteTickAndFullDraw(benchmark::State& state)
{
    ListWindow list(state.range(0) != 0);
    for (auto _ : state) {
        list.tick();
        list.window.grabWindow();
    }
    state.SetLabel(state.range(0) ? "grouped" : "one card each");
}
BENCHMARK(BM_MinuteTickAndFullDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScrollFrame(benchmark::State& state)
{
    ListWindow list(state.range(0) != 0);
    auto* cards = list.view->findChild<QObject*>(QStringLiteral("cardList"));
    if (!cards)
        qFatal("the list has no cardList");
    const double range = std::max(0.0, cards->property("contentHeight").toDouble() - 900);
    double y = 0;
    for (auto _ : state) {
        y = y + 40 > range ? 0 : y + 40;
        cards->setProperty("contentY", y);
        list.window.grabWindow();
    }
    state.SetLabel(state.range(0) ? "grouped" : "one card each");
}
BENCHMARK(BM_ScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
