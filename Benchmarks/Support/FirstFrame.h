#pragma once

#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

// Views measured from their making until their first frame is drawn, and by what the
// process grows while they stand.
namespace FirstFrame {

// Makes `component` with `properties` in `window` (filling it when `fill`) and draws its
// first frame.
inline std::unique_ptr<QQuickItem> show(QQuickWindow& window, QQmlComponent& component, const QVariantMap& properties,
                                        bool fill = false)
{
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!view)
        qFatal("%s", qPrintable(component.errorString()));
    view->setParentItem(window.contentItem());
    if (fill)
        view->setSize(window.size());
    QCoreApplication::processEvents();
    window.grabWindow();
    return view;
}

// Ends `view` and gives back what it held, so the next one is measured from the same ground.
inline void close(QQmlEngine& engine, std::unique_ptr<QQuickItem>& view)
{
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine.collectGarbage();
    malloc_trim(0);
}

// Runs `open` once untimed (compiling the views), then per iteration times it with the
// memory it added while its view stands; `views.close(view)` ends each.
template <typename Views, typename Open>
void measure(benchmark::State& state, Views& views, qsizetype textLength, Open open)
{
    std::unique_ptr<QQuickItem> view = open();
    views.close(view);
    double grown = 0;
    for (auto _ : state) {
        const double before = residentMegabytes();
        QElapsedTimer timer;
        timer.start();
        view = open();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        grown = residentMegabytes() - before;
        views.close(view);
    }
    state.counters["textMB"] = textLength * 2 / 1048576.0;
    state.counters["rssMB"] = grown;
}

}
