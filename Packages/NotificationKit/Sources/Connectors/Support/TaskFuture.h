#pragma once

#include <QFuture>
#include <QObject>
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

// The same, handing the result over only while `context` lives: once it is gone the future
// ends without a result.
template <typename T>
QFuture<T> toFuture(QCoro::Task<T>&& task, QObject* context)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> future = promise->future();
    QCoro::connect(std::move(task), context, [promise](T&& result) {
        promise->addResult(std::forward<T>(result));
        promise->finish();
    });
    return future;
}
