#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

#include <coroutine>
#include <type_traits>

// Awaits a future from a coroutine that belongs to `context`, resuming on the context's
// thread once the future has finished:
//
//     const auto data = co_await awaitIn(this, QtConcurrent::run(&m_pool, [] { ... }));
//
// The watcher is a child of `context`: when the context is destroyed first the coroutine is
// never resumed (its frame is left behind), so code after the await may use the context's
// members freely. Unlike `QFuture::then`, nothing races a future finished by another thread.
// The future must end with a result (a cancelled one has none to give).
template <typename T>
class AwaitIn {
public:
    AwaitIn(QObject* context, QFuture<T> future) : m_context(context), m_future(std::move(future)) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> coroutine)
    {
        auto* watcher = new QFutureWatcher<T>(m_context);
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, coroutine] {
            watcher->deleteLater();
            coroutine.resume();
        });
        watcher->setFuture(m_future);
    }

    T await_resume()
    {
        if constexpr (!std::is_void_v<T>)
            return m_future.result();
    }

private:
    QObject* m_context;
    QFuture<T> m_future;
};

template <typename T>
AwaitIn<T> awaitIn(QObject* context, QFuture<T> future)
{
    return AwaitIn<T>(context, std::move(future));
}
