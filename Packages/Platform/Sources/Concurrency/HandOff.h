#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThread>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

// Hands a future's result to a context object on the context's thread.
//
// Use this in place of `QFuture::then`: with Qt 6.4 a continuation attached to a future
// that another thread finishes at that same instant can run twice, the second time on a
// moved-from promise, and the program crashes. A `QFutureWatcher` owned by the context
// has no such window: it learns the future's state under the future's own lock and
// delivers `finished` as an event to the context's thread.
//
//     handOff(reader->fetchNew(), this, [this](const QList<NotificationItem>& items) { ... });
//
// `onResult` takes the future's value (or nothing). What it returns becomes the value of
// the returned future; a returned `QFuture<U>` is awaited the same way, so the result is a
// `QFuture<U>`. When the source future is cancelled (or ends without a value) `onCanceled`
// runs instead and the returned future is cancelled. When the context is destroyed first
// nothing runs and the returned future is cancelled. Call it on the context's thread.
namespace HandOff {

// Test seam: runs on the calling thread just before the watcher starts watching, so a test
// can widen the window between a future finishing and a hand-off being attached.
void setBeforeWatchHook(std::function<void()> hook);
void beforeWatch();

template <typename T>
struct Unwrapped {
    using type = T;
    static constexpr bool isFuture = false;
};
template <typename U>
struct Unwrapped<QFuture<U>> {
    using type = U;
    static constexpr bool isFuture = true;
};

template <typename T, typename F>
decltype(auto) invokeWith(F& onResult, QFutureWatcher<T>* watcher)
{
    if constexpr (std::is_void_v<T>) {
        return std::invoke(onResult);
    } else if constexpr (!std::is_invocable_v<F&, const T&>) {
        return std::invoke(onResult);
    } else {
        return std::invoke(onResult, watcher->future().resultAt(0));
    }
}

template <typename T, typename F>
using ResultOf = decltype(invokeWith<T>(std::declval<F&>(), static_cast<QFutureWatcher<T>*>(nullptr)));

template <typename T>
bool hasValue(const QFuture<T>& future)
{
    if (future.isCanceled())
        return false;
    if constexpr (std::is_void_v<T>)
        return true;
    else
        return future.resultCount() > 0;
}

template <typename Out>
void cancel(QPromise<Out>& promise)
{
    promise.future().cancel();
    promise.finish();
}

}

template <typename T, typename OnResult, typename OnCanceled>
auto handOff(const QFuture<T>& future, QObject* context, OnResult&& onResult, OnCanceled&& onCanceled)
{
    using Result = std::decay_t<HandOff::ResultOf<T, std::decay_t<OnResult>>>;
    using Out = typename HandOff::Unwrapped<Result>::type;
    Q_ASSERT(context && context->thread() == QThread::currentThread());

    auto promise = std::make_shared<QPromise<Out>>();
    promise->start();
    QFuture<Out> out = promise->future();
    auto* watcher = new QFutureWatcher<T>(context);
    auto deliver = [watcher, context, promise, onResult = std::forward<OnResult>(onResult),
                    onCanceled = std::forward<OnCanceled>(onCanceled)]() mutable {
                         (void)context; // used only when the result is itself a future
                         watcher->deleteLater();
                         if (!HandOff::hasValue<T>(watcher->future())) {
                             std::invoke(onCanceled);
                             HandOff::cancel(*promise);
                             return;
                         }
                         if constexpr (std::is_void_v<Result>) {
                             HandOff::invokeWith<T>(onResult, watcher);
                             promise->finish();
                         } else if constexpr (HandOff::Unwrapped<Result>::isFuture) {
                             handOff(
                                 HandOff::invokeWith<T>(onResult, watcher), context,
                                 [promise](const auto&... value) {
                                     if constexpr (sizeof...(value) > 0)
                                         promise->addResult(value...);
                                     promise->finish();
                                 },
                                 [promise] { HandOff::cancel(*promise); });
                         } else {
                             promise->addResult(HandOff::invokeWith<T>(onResult, watcher));
                             promise->finish();
                         }
                     };
    if (future.isFinished()) {
        // Nothing can race a future that has already finished: its result is handed over at
        // once, as callers on the context's thread expect. The watcher only holds the future.
        watcher->setFuture(future);
        deliver();
        return out;
    }
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, std::move(deliver));
    HandOff::beforeWatch();
    watcher->setFuture(future);
    return out;
}

template <typename T, typename OnResult>
auto handOff(const QFuture<T>& future, QObject* context, OnResult&& onResult)
{
    return handOff(future, context, std::forward<OnResult>(onResult), [] {});
}
