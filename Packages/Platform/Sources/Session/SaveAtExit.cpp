#include "Session/SaveAtExit.h"

#include "Logging/Log.h"
#include "Session/ProgramEnd.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace {

// The armed object, shared by every thread that may end the process, and what they wait on.
// Never destroyed: a thread may still wait on it while exit() takes the statics away.
struct EndState {
    std::mutex lock;
    std::condition_variable changed;
    SaveAtExit* armed = nullptr;
};

EndState& endState()
{
    static EndState* const state = new EndState;
    return *state;
}

std::atomic<QtMessageHandler> handlerBefore { nullptr };

// Qt's platform plugins' last words before they end the program over a lost display.
bool announcesDisplayLoss(const QString& message)
{
    return message.startsWith(u"The X11 connection broke") || message.startsWith(u"The Wayland connection broke");
}

}

SaveAtExit::SaveAtExit(std::function<void()> save, std::chrono::milliseconds handOverLimit)
    : m_save(std::move(save)),
      m_thread(std::this_thread::get_id()),
      m_handOverLimit(handOverLimit),
      m_receiver(std::make_unique<QObject>())
{
    // Registered by each object, so that exit() runs it before the destructors of every
    // static made before this object; a run with nothing armed does nothing.
    if (::on_exit(&SaveAtExit::endsWithStatus, nullptr) != 0) {
        qCWarning(Log::category(QStringLiteral("Session"))) << "cannot save at exit: no room for an exit handler";
        return;
    }
    {
        const std::lock_guard guard(endState().lock);
        endState().armed = this;
    }
    // Installed once for the process and never taken out: it only looks for the one message
    // and hands every message on.
    if (!handlerBefore.load())
        handlerBefore.store(qInstallMessageHandler(&SaveAtExit::noteMessage));
}

SaveAtExit::~SaveAtExit()
{
    // A thread still waiting on this object finds it gone when it wakes, at its deadline at
    // the latest; it is not woken earlier, so that it does not end the process beside main's
    // own return.
    const std::lock_guard guard(endState().lock);
    if (endState().armed == this)
        endState().armed = nullptr;
}

void SaveAtExit::saveNow()
{
    Q_ASSERT(std::this_thread::get_id() == m_thread);
    {
        const std::lock_guard guard(endState().lock);
        if (endState().armed != this)
            return;
    }
    claimAndSave(false);
}

bool SaveAtExit::claimAndSave(bool forAnotherThread)
{
    EndState& state = endState();
    SaveAtExit* armed = nullptr;
    {
        // Claimed before saving, so a message logged while saving, a second request or the
        // exit after it runs none.
        const std::lock_guard guard(state.lock);
        armed = state.armed;
        if (!armed || armed->m_thread != std::this_thread::get_id() || armed->m_stage != Stage::waiting)
            return false;
        armed->m_stage = Stage::saving;
        armed->m_savedForAnotherThread = forAnotherThread;
    }
    // Outside the lock: what it logs, and the threads waiting for it, get through.
    armed->m_save();
    {
        const std::lock_guard guard(state.lock);
        armed->m_stage = Stage::saved;
    }
    state.changed.notify_all();
    return true;
}

void SaveAtExit::waitForTheOwnersSave()
{
    EndState& state = endState();
    std::unique_lock guard(state.lock);
    SaveAtExit* const armed = state.armed;
    if (!armed || armed->m_thread == std::this_thread::get_id())
        return;
    // The first word of the end on another thread asks the owning thread, once; the exit that
    // follows on the same thread waits no longer than that word did.
    if (!armed->m_endDeadline) {
        armed->m_endDeadline = std::chrono::steady_clock::now() + armed->m_handOverLimit;
        if (armed->m_stage == Stage::waiting)
            QMetaObject::invokeMethod(armed->m_receiver.get(), [] { saveForAnotherThread(); }, Qt::QueuedConnection);
    }
    const auto deadline = *armed->m_endDeadline;
    const auto gone = [&] { return state.armed != armed; };
    state.changed.wait_until(guard, deadline, [&] { return gone() || armed->m_stage == Stage::saved; });
    if (gone())
        return;
    if (armed->m_stage == Stage::waiting) {
        // Too late: the process ends here, and no save may start beside the exit.
        armed->m_stage = Stage::givenUp;
    } else if (armed->m_stage == Stage::saved && !armed->m_savedForAnotherThread) {
        // The owning thread saved for an end of its own, which follows: leave the end to it.
        state.changed.wait_until(guard, deadline, gone);
    }
}

void SaveAtExit::saveForAnotherThread()
{
    if (!claimAndSave(true))
        return;
    // The thread that asked ends the process as soon as it sees the save done: stay still
    // meanwhile, so that nothing runs here while exit() takes the statics away.
    EndState& state = endState();
    std::unique_lock guard(state.lock);
    const auto limit = state.armed ? state.armed->m_handOverLimit : defaultHandOverLimit;
    state.changed.wait_for(guard, limit, [] { return false; });
}

void SaveAtExit::endsHere()
{
    // Bounded as every end is: the watch saves what it can should this thread not get on.
    ProgramEnd::begin();
    // On the owning thread the save runs here; on another, the owning thread is asked for it.
    if (!claimAndSave(false))
        waitForTheOwnersSave();
}

bool SaveAtExit::isArmed()
{
    const std::lock_guard guard(endState().lock);
    return endState().armed != nullptr;
}

bool SaveAtExit::hasSaved()
{
    const std::lock_guard guard(endState().lock);
    return endState().armed && endState().armed->m_stage == Stage::saved;
}

void SaveAtExit::endsWithStatus(int status, void*)
{
    if (!isArmed())
        return;
    endsHere();
    // What exit() would tear down next (statics, Qt's own) other threads may still use: the
    // save is done or given up, so the process ends here, as every end does.
    ProgramEnd::finish(status);
}

void SaveAtExit::noteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool displayLost = type == QtWarningMsg && announcesDisplayLoss(message);
    if (displayLost)
        endsHere();
    handlerBefore.load()(type, context, message);
    // The plugin ends the program with status 1 next, through exit() and its teardown beside
    // running threads: once the save is done, the end is this one, with that status.
    if (displayLost && hasSaved())
        ProgramEnd::finish(1);
}
