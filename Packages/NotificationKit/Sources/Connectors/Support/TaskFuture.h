#pragma once

#include <QFuture>
#include <QPromise>

#include <memory>

#include <qcoro/qcorotask.h>

// A running coroutine as a future, for callers built on QFuture continuations. The future
// finishes on the thread the coroutine finishes on (the GUI thread for the connectors).
template <typename T>
QFuture<T> toFuture(QCoro::Task<T>&& task)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> future = promise->future();
    task.then([promise](T&& value) {
        promise->addResult(std::move(value));
        promise->finish();
    });
    return future;
}
