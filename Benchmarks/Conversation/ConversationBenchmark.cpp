// Reopening the conversation panel over a Messages thread with a picture and a voice
// message, in a 440 x 480 window drawn by Qt Quick's software renderer: from making the
// view until its first frame is drawn and the voice bubble knows the file's length (read
// from the media probe tool, asked on a pool thread). Between openings the view is
// destroyed as the panel does when it closes; with "released" = 1 the panel's release
// follows too (the probe tool ended, unused compiled views trimmed, the heap trimmed), so
// the opening loads them again: the reopening after the panel was closed a while.

#include "PanelUI/Gallery/ConversationScenes.h"
#include "PanelUI/Media/MediaProbeTool.h"
#include "PanelUI/Media/VoiceMessageBubbleModel.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "RunBenchmarks.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace {

// The models of the voice messages the thread shows.
QList<VoiceMessageBubbleModel*> threadVoices(QQuickItem* item)
{
    QList<VoiceMessageBubbleModel*> found;
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == QLatin1String("threadVoice") && child->isVisible()) {
            if (auto* model = child->property("model").value<VoiceMessageBubbleModel*>())
                found.append(model);
        }
        found.append(threadVoices(child));
    }
    return found;
}

struct ConversationWindow {
    QTemporaryDir folder;
    QObject owner;
    QQmlEngine engine;
    QQuickWindow window;
    QVariantMap scene;

    ConversationWindow()
    {
        PanelUIModule::install(engine);
        scene = ConversationScenes::threadScene(folder.filePath(QStringLiteral("scene")), &owner);
        window.resize(440, 480);
    }

    // Makes the view and waits for its first frame with the voice message's length; the
    // time it took, in seconds.
    double open(std::unique_ptr<QQuickItem>& view)
    {
        QElapsedTimer timer;
        timer.start();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/Gallery/ConversationScene.qml")));
        view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(scene)));
        if (!view)
            qFatal("%s", qPrintable(component.errorString()));
        view->setParentItem(window.contentItem());
        window.grabWindow();
        const QList<VoiceMessageBubbleModel*> voices = threadVoices(view.get());
        if (voices.isEmpty())
            qFatal("the scene shows no voice message");
        for (VoiceMessageBubbleModel* voice : std::as_const(voices)) {
            while (!voice->knownDuration())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        window.grabWindow();
        return timer.nsecsElapsed() / 1e9;
    }

    // What the panel does as it closes.
    void close(std::unique_ptr<QQuickItem>& view, bool release)
    {
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        engine.collectGarbage();
        if (!release)
            return;
        window.releaseResources();
        MediaProbeTool::release();
        engine.trimComponentCache();
        malloc_trim(0);
    }
};

void BM_ConversationReopen(benchmark::State& state)
{
    const bool release = state.range(0) != 0;
    ConversationWindow conversation;
    std::unique_ptr<QQuickItem> view;
    conversation.open(view); // the first opening of the run compiles and loads everything once
    conversation.close(view, release);
    for (auto _ : state) {
        state.SetIterationTime(conversation.open(view));
        conversation.close(view, release);
    }
    state.counters["toolRunning"] = MediaProbeTool::isRunning() ? 1 : 0;
}
BENCHMARK(BM_ConversationReopen)->ArgName("released")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
