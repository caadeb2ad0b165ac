#include "NotificationActions/NotificationCenterDriver.h"

#include "AccessibilityKit/AccessibilityPermission.h"
#include "AccessibilityKit/ActionFlow.h"
#include "AccessibilityKit/AutomationDelay.h"
#include "AccessibilityKit/BannerCloser.h"
#include "AccessibilityKit/BannerLocator.h"
#include "AccessibilityKit/NotificationCenterDriving.h"
#include "AccessibilityKit/NotificationCenterSurface.h"
#include "AccessibilityKit/NotificationCenterUI.h"
#include "AccessibilityKit/ReplyFlow.h"

#include <QCoro/QCoroTask>
#include <QPromise>

#include <coroutine>
#include <deque>
#include <functional>
#include <optional>

namespace {

// The system panel as far as the requests of one run share it.
struct Session {
    bool began = false;     // a driving period is open
    bool opened = false;    // this run opened the panel and closes it
    std::optional<NotificationCenterUI> ui;
    // Results handed out once the panel is closed again, so a finished request leaves the
    // system as it found it.
    QList<std::function<void()>> completions;
};

std::optional<NotificationCenterUI> reachableNotificationCenter()
{
    if (!AccessibilityPermission::isGranted())
        return std::nullopt;
    return NotificationCenterUI::find();
}

QCoro::Task<bool> openPanelIfNeeded(NotificationCenterUI ui)
{
    if (ui.openPanel(false))
        co_return false;
    if (!co_await NotificationCenterToggle::toggle())
        co_return false;
    for (double waited = 0; !ui.openPanel(false) && waited < NotificationCenterDriver::panelAppearTimeout;
         waited += NotificationCenterDriver::panelPollInterval)
        co_await AutomationDelay::wait(NotificationCenterDriver::panelPollInterval);
    ui.moveOffScreen();
    co_await AutomationDelay::wait(NotificationCenterDriver::panelSettleTime);
    co_return true;
}

// The panel for a request: opened once per run, with the driving period around it.
QCoro::Task<std::optional<NotificationCenterUI>> enterPanel(Session& session)
{
    // A copy: QCoro moves from a non-const lvalue given to co_return, which would empty the
    // session's handle on the panel.
    if (session.began)
        co_return std::optional<NotificationCenterUI>(session.ui);
    const auto ui = reachableNotificationCenter();
    if (!ui)
        co_return std::nullopt;
    session.began = true;
    session.ui = ui;
    NotificationCenterDriving::shared().begin();
    session.opened = co_await openPanelIfNeeded(*ui);
    co_return ui;
}

// Closes the item's notification in the open panel. A notification arriving meanwhile makes
// Notification Center draw its list anew, and the element found for the item may be gone by
// the time it is closed: then the item is looked for again in the new list.
QCoro::Task<bool> closeInPanel(NotificationItem item, NotificationCenterUI ui)
{
    for (int attempt = 0; attempt < NotificationCenterDriver::closeAttempts; ++attempt) {
        const auto banner = co_await BannerLocator::banner(item, ui);
        if (!banner)
            co_return false;
        if (BannerCloser::close(*banner))
            co_return true;
        if (!banner->isGone())
            co_return false;
    }
    co_return false;
}

QCoro::Task<> leavePanel(Session& session)
{
    if (!session.began)
        co_return;
    if (session.opened && session.ui->openPanel(false))
        co_await NotificationCenterToggle::toggle();
    NotificationCenterDriving::shared().end();
    session.began = false;
    session.opened = false;
    session.ui.reset();
}

}

class NotificationCenterDriver::Worker : public QObject {
public:
    using Request = std::function<QCoro::Task<>(Session&)>;

    // On the worker's thread: queue the request and start a run when none is going.
    void enqueue(Request request)
    {
        m_queue.push_back(std::move(request));
        if (!m_running)
            m_run.emplace(run());
    }

private:
    // Resumes the awaiting coroutine from the thread's event queue, after everything posted
    // before it.
    auto nextTurn()
    {
        struct Turn {
            Worker* worker;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> handle)
            {
                QMetaObject::invokeMethod(worker, [handle] { handle.resume(); }, Qt::QueuedConnection);
            }
            void await_resume() const noexcept {}
        };
        return Turn { this };
    }

    QCoro::Task<> run()
    {
        m_running = true;
        while (!m_queue.empty()) {
            Session session;
            while (!m_queue.empty()) {
                Request request = std::move(m_queue.front());
                m_queue.pop_front();
                co_await request(session);
                // Requests already posted to this thread while that one ran join this opening
                // of the panel: posted calls are delivered in order, so they are queued before
                // this turn comes back.
                if (m_queue.empty() && session.began)
                    co_await nextTurn();
            }
            co_await leavePanel(session);
            for (const auto& complete : std::as_const(session.completions))
                complete();
        }
        m_running = false;
    }

    std::deque<Request> m_queue;
    bool m_running = false;
    std::optional<QCoro::Task<>> m_run;
};

namespace {

// Queues `body` on the worker's thread and hands its result back as a future.
template <typename T, typename WorkerType, typename Body>
QFuture<T> schedule(WorkerType* worker, Body body)
{
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    QMetaObject::invokeMethod(worker, [worker, body, promise]() mutable {
        worker->enqueue([body, promise](Session& session) -> QCoro::Task<> {
            const T result = co_await body(session);
            session.completions.append([promise, result] {
                promise->addResult(result);
                promise->finish();
            });
        });
    }, Qt::QueuedConnection);
    return future;
}

}

NotificationCenterDriver::NotificationCenterDriver(QObject* parent)
    : QObject(parent)
    , m_worker(new Worker)
{
    m_thread.setObjectName(QStringLiteral("NotificationCenterDriver"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
}

NotificationCenterDriver::~NotificationCenterDriver()
{
    m_thread.quit();
    m_thread.wait();
}

QFuture<bool> NotificationCenterDriver::reply(const NotificationItem& item, const QString& text)
{
    return schedule<bool>(m_worker, [item, text](Session& session) -> QCoro::Task<bool> {
        const auto ui = co_await enterPanel(session);
        if (!ui)
            co_return false;
        co_return co_await ReplyFlow::send(text, item, *ui);
    });
}

QFuture<bool> NotificationCenterDriver::perform(const NotificationAction& action, const NotificationItem& item)
{
    return schedule<bool>(m_worker, [action, item](Session& session) -> QCoro::Task<bool> {
        if (!session.began)
            if (const auto ui = reachableNotificationCenter(); ui && ActionFlow::performOnIncomingBanner(action, item, *ui))
                co_return true;
        const auto ui = co_await enterPanel(session);
        if (!ui)
            co_return false;
        co_return co_await ActionFlow::perform(action, item, *ui);
    });
}

QFuture<bool> NotificationCenterDriver::open(const NotificationItem& item)
{
    return schedule<bool>(m_worker, [item](Session& session) -> QCoro::Task<bool> {
        if (!session.began)
            if (const auto ui = reachableNotificationCenter())
                if (const auto banner = ActionFlow::incomingBanner(item, *ui); banner && banner->perform(NotificationCenterSurface::pressAction))
                    co_return true;
        const auto ui = co_await enterPanel(session);
        if (!ui)
            co_return false;
        const auto banner = co_await BannerLocator::banner(item, *ui);
        co_return banner && banner->perform(NotificationCenterSurface::pressAction);
    });
}

QFuture<int> NotificationCenterDriver::dismiss(const QList<NotificationItem>& items)
{
    return schedule<int>(m_worker, [items](Session& session) -> QCoro::Task<int> {
        int closed = 0;
        QList<NotificationItem> remaining;
        const auto ui = session.began ? std::nullopt : reachableNotificationCenter();
        for (const NotificationItem& item : items) {
            // Items made from a caught banner are closed on that banner while it is on screen.
            if (ui && item.source() == NotificationSource::accessibility)
                if (const auto banner = ActionFlow::incomingBanner(item, *ui); banner && BannerCloser::close(*banner)) {
                    ++closed;
                    continue;
                }
            remaining.append(item);
        }
        if (remaining.isEmpty())
            co_return closed;
        const auto panel = co_await enterPanel(session);
        if (!panel)
            co_return closed;
        for (const NotificationItem& item : std::as_const(remaining))
            if (co_await closeInPanel(item, *panel))
                ++closed;
        co_return closed;
    });
}

QFuture<ClearAllFlow::Result> NotificationCenterDriver::clearAll()
{
    return schedule<ClearAllFlow::Result>(m_worker, [](Session& session) -> QCoro::Task<ClearAllFlow::Result> {
        const auto ui = co_await enterPanel(session);
        if (!ui)
            co_return ClearAllFlow::Result { false, QStringLiteral("Notification Center could not be reached through Accessibility") };
        ClearAllFlow::Result result = co_await ClearAllFlow::clear(*ui);
        // Why the panel was not open: the toggle failed, or it did not come up in time or
        // closed again before the clear.
        if (!result && !ui->openPanel(false))
            result.failure = session.opened ? QStringLiteral("its panel, opened for the clear, was not open by then")
                                            : QStringLiteral("its panel could not be opened");
        co_return result;
    });
}
