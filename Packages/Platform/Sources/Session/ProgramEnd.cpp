#include "Session/ProgramEnd.h"

#include "Logging/Log.h"
#include "Session/OffThreadSave.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::int64_t notYet = std::numeric_limits<std::int64_t>::min();

// What begin(), force() and finish() touch from a signal handler or any thread: lock-free
// atomics only.
std::atomic<std::int64_t> endBeganAt { notYet };
std::atomic<int> watchWakeWriteEnd { -1 };
// The thread that called watch(): the GUI thread, which runs the end's own save.
std::atomic<pid_t> watchedThread { 0 };
// How many OwnWrites live on the watched thread; since when the outermost one lives, and how long
// the closed ones took.
std::atomic<int> ownWritesUnderWay { 0 };
std::atomic<std::int64_t> ownWritesOpenedAt { notYet };
std::atomic<std::int64_t> ownWritesClosedNs { 0 };
// A signal past the patience: when it came (set first), and which.
std::atomic<std::int64_t> forcedAt { notYet };
std::atomic<int> forcingSignal { 0 };
// A save without the GUI thread did not write what was typed.
std::atomic<bool> somethingNotSaved { false };
// What the end left unsaved, one line each (notSaved(const char*)), kept in place so that the
// thread that ends the process says them without allocating. Guarded by `busy`, held only to
// copy a line.
constexpr int unsavedLinesKept = 8;
struct UnsavedLines {
    std::atomic_flag busy;
    int count = 0;
    char text[unsavedLinesKept][ProgramEnd::unsavedLineSize + 1] {};
};
UnsavedLines unsavedLines;
// When finish() began, and the status it ends with.
std::atomic<std::int64_t> finishingAt { notYet };
std::atomic<int> finishingStatus { 0 };

// Who ends the process: nobody yet, a thread through finish() after its save, or the watch thread.
enum Ender : int { noEnder, guiThreadEnds, watchThreadEnds };
std::atomic<int> ender { noEnder };

constexpr std::int64_t nanoseconds(std::chrono::milliseconds duration)
{
    return std::chrono::nanoseconds(duration).count();
}

void wakeTheWatch() noexcept
{
    const int wake = watchWakeWriteEnd.load();
    if (wake < 0)
        return;
    const int savedErrno = errno;
    const char byte = 1;
    // Non-blocking: a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(wake, &byte, 1);
    errno = savedErrno;
}

// Waits until `untilNs` on the monotonic clock (notYet: for good) or until the watch is woken
// (the end begun, forced, or finishing).
void waitWoken(int wakeReadEnd, std::int64_t untilNs)
{
    int timeoutMs = -1;
    if (untilNs != notYet) {
        const std::int64_t left = untilNs - ProgramEnd::monotonicNowNs();
        if (left <= 0)
            return;
        timeoutMs = int(std::min<std::int64_t>(left / 1'000'000 + 1, std::numeric_limits<int>::max()));
    }
    pollfd wake { wakeReadEnd, POLLIN, 0 };
    if (::poll(&wake, 1, timeoutMs) > 0) {
        char bytes[16];
        while (::read(wakeReadEnd, bytes, sizeof bytes) > 0) {
        }
    }
}

// The scheduler's state of `thread` of this process ("R" running, "S" waiting, "D" waiting on
// the disk...); 0 when it cannot be read.
char stateOf(pid_t thread)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/stat", int(thread));
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[512];
    const ssize_t size = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (size <= 0)
        return 0;
    text[size] = 0;
    // "tid (name) S ...": the state follows the name's last parenthesis.
    const char* nameEnd = std::strrchr(text, ')');
    return nameEnd && nameEnd[1] == ' ' ? nameEnd[2] : 0;
}

// Whether `thread` can still get on with the end, rather than wait on something that may never
// answer (a display): it runs (a GUI thread still at work: laying out a long paste, encoding a
// long note), waits on the disk, or is inside its own writes, where any wait is for its own
// writers. A few looks apart, since work makes short waits too.
bool makesProgress(pid_t thread)
{
    for (int look = 0; look < 5; ++look) {
        if (look > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        if (ownWritesUnderWay.load() > 0)
            return true;
        const char state = stateOf(thread);
        if (state == 'R' || state == 'D')
            return true;
    }
    return false;
}

// How long a GUI thread still at work has at most: what the working bound leaves to the saves
// after it.
constexpr std::int64_t guiThreadWorkingNs()
{
    return nanoseconds(ProgramEnd::workingBound - ProgramEnd::lastSavesBound);
}

// How long the GUI thread's own writes have held the end so far (not the time before it began):
// a disk that is slow moves the end's bound by as much, up to the GUI thread's longer time.
std::int64_t heldByOwnWrites(std::int64_t now)
{
    const std::int64_t began = endBeganAt.load();
    if (began == notYet)
        return 0;
    std::int64_t held = ownWritesClosedNs.load();
    const std::int64_t openedAt = ownWritesOpenedAt.load();
    if (ownWritesUnderWay.load() > 0 && openedAt != notYet)
        held += std::max<std::int64_t>(now - std::max(openedAt, began), 0);
    return std::min(held, guiThreadWorkingNs() - nanoseconds(ProgramEnd::bound));
}

bool isForced()
{
    return forcingSignal.load() != 0;
}

// Writes `text` to the standard error if it takes it now: a pipe nobody reads, a terminal
// held by flow control or a stream another thread holds locked never hold this thread. The
// pipe or terminal is opened anew, so that being non-blocking changes nothing for anyone
// else who writes to it.
void tellWithoutWaiting(const char* text)
{
    const size_t size = std::strlen(text);
    const int stream = ::open("/proc/self/fd/2", O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (stream >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(stream, text, size);
        ::close(stream);
        return;
    }
    // A socket cannot be opened so; anything else is not written to.
    [[maybe_unused]] const ssize_t sent = ::send(STDERR_FILENO, text, size, MSG_DONTWAIT | MSG_NOSIGNAL);
}

class UnsavedLinesLock {
public:
    UnsavedLinesLock()
    {
        while (unsavedLines.busy.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }
    ~UnsavedLinesLock() { unsavedLines.busy.clear(std::memory_order_release); }
    UnsavedLinesLock(const UnsavedLinesLock&) = delete;
    UnsavedLinesLock& operator=(const UnsavedLinesLock&) = delete;
};

// Says each line that notSaved() was given, as "kestovan: <line>", without waiting for the
// stream.
void tellWhatIsUnsaved()
{
    const UnsavedLinesLock lock;
    for (int index = 0; index < unsavedLines.count; ++index) {
        char text[ProgramEnd::unsavedLineSize + 16];
        std::snprintf(text, sizeof text, "kestovan: %s\n", unsavedLines.text[index]);
        tellWithoutWaiting(text);
    }
}

[[noreturn]] void waitForTheOtherEnder()
{
    for (;;)
        ::pause();
}

// Ends the process by `number` as its default action does.
[[noreturn]] void endBySignal(int number)
{
    ::signal(number, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(number);
    ::_exit(128 + number);
}

// finish() runs on another thread: it ends the process, unless a stream it flushes does not
// take what it holds; then this thread ends it with the status given.
[[noreturn]] void endAfterTheFinish(int wakeReadEnd)
{
    while (finishingAt.load() == notYet)
        waitWoken(wakeReadEnd, ProgramEnd::monotonicNowNs() + 1'000'000);
    const std::int64_t until = finishingAt.load() + nanoseconds(ProgramEnd::finishBound);
    while (ProgramEnd::monotonicNowNs() < until)
        waitWoken(wakeReadEnd, until);
    ::_exit(finishingStatus.load());
}

// Runs the saves that need no GUI thread on a thread of their own, so that the end is not held
// by one that waits (on a lock the GUI thread holds, on the disk): returns once they are done
// (true) or once their bound has passed (false): lastSavesBound from now, or, forced, the
// forced end's bound from the signal, whichever comes first.
bool saveWithoutTheGuiThread(int wakeReadEnd, const std::function<void()>& lastWrite)
{
    // Outlive this call: a saver cut off by the bound still runs while the process ends.
    static std::atomic<bool> saved { false };
    const auto save = [&lastWrite] {
        OffThreadSave::runAll();
        if (lastWrite)
            lastWrite();
        saved.store(true);
        wakeTheWatch();
    };
    try {
        std::thread(save).detach();
    } catch (const std::system_error&) {
        save();
    }
    const std::int64_t ownUntil = ProgramEnd::monotonicNowNs() + nanoseconds(ProgramEnd::lastSavesBound);
    while (!saved.load()) {
        const std::int64_t until = isForced() ? std::min(ownUntil, forcedAt.load() + nanoseconds(ProgramEnd::forcedBound)) : ownUntil;
        if (ProgramEnd::monotonicNowNs() >= until)
            return false;
        waitWoken(wakeReadEnd, until);
    }
    return true;
}

void watchTheEnd(int wakeReadEnd, const std::function<void()>& lastWrite)
{
    ::pthread_setname_np(::pthread_self(), "program-end");
    // The termination signals go to the other threads: nothing interrupts the saves here. A
    // reader of the standard error that went away makes a write fail, not end the process.
    sigset_t handled;
    sigemptyset(&handled);
    for (int number : { SIGTERM, SIGHUP, SIGINT, SIGPIPE })
        sigaddset(&handled, number);
    ::pthread_sigmask(SIG_BLOCK, &handled, nullptr);

    while (!ProgramEnd::hasBegun())
        waitWoken(wakeReadEnd, notYet);
    const std::int64_t began = endBeganAt.load();
    const auto undecided = [] { return !isForced() && ender.load() == noEnder; };
    // The GUI thread has the bound; one that can still make progress gets on with it, up to the
    // longer bound.
    const auto boundEnds = [began] {
        return began + nanoseconds(ProgramEnd::bound) + heldByOwnWrites(ProgramEnd::monotonicNowNs());
    };
    for (std::int64_t now = ProgramEnd::monotonicNowNs(); undecided() && now < boundEnds(); now = ProgramEnd::monotonicNowNs())
        waitWoken(wakeReadEnd, std::min(boundEnds(), now + 20'000'000));
    const std::int64_t workingUntil = began + guiThreadWorkingNs();
    while (undecided() && ProgramEnd::monotonicNowNs() < workingUntil && makesProgress(watchedThread.load()))
        waitWoken(wakeReadEnd, ProgramEnd::monotonicNowNs() + 20'000'000);
    int nobody = noEnder;
    if (!ender.compare_exchange_strong(nobody, watchThreadEnds))
        endAfterTheFinish(wakeReadEnd);
    const bool finished = saveWithoutTheGuiThread(wakeReadEnd, lastWrite);
    // Saved only when every save finished and wrote what it was given.
    const bool saved = finished && !somethingNotSaved.load();
    // Only now, and only what the stream takes at once.
    const int forcing = forcingSignal.load();
    const char* outcome = saved       ? "what was typed is saved without the GUI thread"
                          : finished ? "what was typed could not be saved without the GUI thread (a file of it could not be written)"
                                     : "the saves without the GUI thread did not finish: what was typed is not saved";
    char text[320];
    if (forcing != 0) {
        const char* name = ::sigabbrev_np(forcing);
        std::snprintf(text, sizeof text, "kestovan: SIG%s came again after the patience: %s, and %s\n", name ? name : "?", outcome,
                      finished ? "the program ends" : "the signal ends the program");
    } else {
        std::snprintf(text, sizeof text, "kestovan: the end did not finish within %lld ms: %s, and the program ends\n",
                      static_cast<long long>(ProgramEnd::bound.count()), outcome);
    }
    tellWithoutWaiting(text);
    // What the saves left unsaved, as the GUI thread's end says it; a saver cut off by its bound
    // may still be adding to it.
    if (finished)
        tellWhatIsUnsaved();
    if (!finished && forcing != 0)
        endBySignal(forcing);
    ::_exit(saved ? 0 : 1);
}

}

namespace ProgramEnd {

std::int64_t monotonicNowNs() noexcept
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void begin() noexcept
{
    beginAt(monotonicNowNs());
}

void beginAt(std::int64_t monotonicNs) noexcept
{
    if (watchWakeWriteEnd.load() < 0)
        return; // not watched: nothing to begin
    std::int64_t expected = notYet;
    if (!endBeganAt.compare_exchange_strong(expected, monotonicNs))
        return;
    wakeTheWatch();
}

bool hasBegun() noexcept
{
    return endBeganAt.load() != notYet;
}

QDeadlineTimer syncsDeadline()
{
    const std::int64_t began = endBeganAt.load();
    if (began == notYet)
        return QDeadlineTimer(QDeadlineTimer::Forever);
    const std::int64_t left = began + nanoseconds(bound - reserve) - monotonicNowNs();
    return QDeadlineTimer(std::chrono::nanoseconds(std::max<std::int64_t>(left, 0)));
}

void notSaved() noexcept
{
    somethingNotSaved.store(true);
}

void notSaved(const char* line) noexcept
{
    somethingNotSaved.store(true);
    const UnsavedLinesLock lock;
    for (int index = 0; index < unsavedLines.count; ++index) {
        if (std::strncmp(unsavedLines.text[index], line, unsavedLineSize) == 0)
            return;
    }
    if (unsavedLines.count == unsavedLinesKept)
        return;
    std::snprintf(unsavedLines.text[unsavedLines.count++], unsavedLineSize + 1, "%s", line);
}

bool force(int signalNumber) noexcept
{
    if (watchWakeWriteEnd.load() < 0 || !hasBegun())
        return false;
    const std::int64_t now = monotonicNowNs();
    std::int64_t first = notYet;
    if (forcedAt.compare_exchange_strong(first, now)) {
        forcingSignal.store(signalNumber);
        wakeTheWatch();
        return true;
    }
    // Forced already: the watch thread ends the process within the forced end's bound. Past it
    // (that thread itself held), the caller ends it.
    return now - first < nanoseconds(forcedBound + finishBound);
}

OwnWrites::OwnWrites() noexcept
{
    if (::gettid() != watchedThread.load())
        return;
    m_counted = true;
    if (ownWritesUnderWay.load() == 0)
        ownWritesOpenedAt.store(monotonicNowNs());
    ownWritesUnderWay.fetch_add(1);
}

OwnWrites::~OwnWrites()
{
    if (!m_counted)
        return;
    if (ownWritesUnderWay.load() == 1) {
        const std::int64_t now = monotonicNowNs();
        const std::int64_t began = endBeganAt.load();
        if (began != notYet)
            ownWritesClosedNs.fetch_add(std::max<std::int64_t>(now - std::max(ownWritesOpenedAt.load(), began), 0));
    }
    ownWritesUnderWay.fetch_sub(1);
}

QDeadlineTimer stepsDeadline(std::chrono::milliseconds ownLimit)
{
    const QDeadlineTimer own(ownLimit);
    const std::int64_t began = endBeganAt.load();
    if (began == notYet)
        return own;
    const std::int64_t now = monotonicNowNs();
    const std::int64_t left = began + nanoseconds(bound - reserve) + heldByOwnWrites(now) - now;
    const QDeadlineTimer end(std::chrono::nanoseconds(std::max<std::int64_t>(left, 0)));
    return end.deadlineNSecs() < own.deadlineNSecs() ? end : own;
}

void watch(std::function<void()> lastWrite)
{
    static std::once_flag started;
    std::call_once(started, [&] {
        int wake[2] = { -1, -1 };
        if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
            qCWarning(Log::category(QStringLiteral("Session"))) << "the end has no watch: no pipe to wake it";
            return;
        }
        watchWakeWriteEnd.store(wake[1]);
        watchedThread.store(::gettid());
        // Detached: it waits for good when the process ends without an end begun.
        std::thread([readEnd = wake[0], lastWrite = std::move(lastWrite)] { watchTheEnd(readEnd, lastWrite); }).detach();
    });
}

void finish(int status)
{
    int nobody = noEnder;
    if (!ender.compare_exchange_strong(nobody, guiThreadEnds))
        waitForTheOtherEnder();
    // An end that left something unsaved does not end as one that saved everything.
    const int ending = status == 0 && somethingNotSaved.load() ? 1 : status;
    finishingStatus.store(ending);
    finishingAt.store(monotonicNowNs());
    // The watch thread, woken (and the end begun, if it had not), ends the process should the
    // flush below not return.
    begin();
    wakeTheWatch();
    tellWhatIsUnsaved();
    std::fflush(nullptr);
    ::_exit(ending);
}

}
