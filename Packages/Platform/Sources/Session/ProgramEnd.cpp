#include "Session/ProgramEnd.h"

#include "Logging/Log.h"
#include "Session/OffThreadSave.h"

#include <QByteArray>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::int64_t notBegun = std::numeric_limits<std::int64_t>::min();

// What begin() touches from a signal handler: lock-free atomics only.
std::atomic<std::int64_t> endBeganAt { notBegun };
std::atomic<int> watchWakeWriteEnd { -1 };
// The thread that called watch(): the GUI thread, which runs the end's own save.
std::atomic<pid_t> watchedThread { 0 };

// Who ends the process: nobody yet, the GUI thread after its save, or the watch thread.
enum Ender : int { noEnder, guiThreadEnds, watchThreadEnds };
std::atomic<int> ender { noEnder };

void sleepUntil(std::int64_t monotonicNs)
{
    const timespec at { time_t(monotonicNs / 1'000'000'000), long(monotonicNs % 1'000'000'000) };
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

// Whether `thread` of this process is running (or ready to run) rather than waiting: a GUI
// thread still at work (laying out a long paste, encoding a long note) and not one that waits
// for a display that does not answer. A few looks apart, since work makes short waits too.
bool isWorking(pid_t thread)
{
    const QByteArray path = "/proc/self/task/" + QByteArray::number(thread) + "/stat";
    for (int look = 0; look < 5; ++look) {
        if (look > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return false;
        char text[512];
        const ssize_t size = ::read(file, text, sizeof text - 1);
        ::close(file);
        if (size <= 0)
            return false;
        text[size] = 0;
        // "tid (name) S ...": the state follows the name's last parenthesis.
        const char* nameEnd = std::strrchr(text, ')');
        if (nameEnd && nameEnd[1] == ' ' && nameEnd[2] == 'R')
            return true;
    }
    return false;
}

[[noreturn]] void waitForTheOtherEnder()
{
    for (;;)
        ::pause();
}

void watchTheEnd(int wakeReadEnd, const std::function<void()>& lastWrite)
{
    ::pthread_setname_np(::pthread_self(), "program-end");
    // The termination signals go to the other threads: nothing interrupts the saves here.
    sigset_t handled;
    sigemptyset(&handled);
    for (int number : { SIGTERM, SIGHUP, SIGINT })
        sigaddset(&handled, number);
    ::pthread_sigmask(SIG_BLOCK, &handled, nullptr);

    while (!ProgramEnd::hasBegun()) {
        char byte = 0;
        if (::read(wakeReadEnd, &byte, 1) < 0 && errno != EINTR)
            return;
    }
    const std::int64_t began = endBeganAt.load();
    sleepUntil(began + std::chrono::nanoseconds(ProgramEnd::bound).count());
    // A GUI thread still at work gets on with it, up to the longer bound.
    const std::int64_t workingUntil = began + std::chrono::nanoseconds(ProgramEnd::workingBound).count();
    while (isWorking(watchedThread.load()) && ProgramEnd::monotonicNowNs() < workingUntil)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int nobody = noEnder;
    if (!ender.compare_exchange_strong(nobody, watchThreadEnds))
        return; // the GUI thread is ending the process
    qCWarning(Log::category(QStringLiteral("Session"))).nospace()
        << "the end did not finish within " << ProgramEnd::bound.count()
        << " ms; what was typed is saved without the GUI thread, and the program ends";
    OffThreadSave::runAll();
    if (lastWrite)
        lastWrite();
    std::fflush(nullptr);
    ::_exit(0);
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
    const int wake = watchWakeWriteEnd.load();
    if (wake < 0)
        return; // not watched: nothing to begin
    std::int64_t expected = notBegun;
    if (!endBeganAt.compare_exchange_strong(expected, monotonicNs))
        return;
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake, &byte, 1);
    errno = savedErrno;
}

bool hasBegun() noexcept
{
    return endBeganAt.load() != notBegun;
}

QDeadlineTimer stepsDeadline(std::chrono::milliseconds ownLimit)
{
    const QDeadlineTimer own(ownLimit);
    const std::int64_t began = endBeganAt.load();
    if (began == notBegun)
        return own;
    const std::int64_t left = began + std::chrono::nanoseconds(bound - reserve).count() - monotonicNowNs();
    const QDeadlineTimer end(std::chrono::nanoseconds(std::max<std::int64_t>(left, 0)));
    return end.deadlineNSecs() < own.deadlineNSecs() ? end : own;
}

void watch(std::function<void()> lastWrite)
{
    static std::once_flag started;
    std::call_once(started, [&] {
        int wake[2] = { -1, -1 };
        if (::pipe2(wake, O_CLOEXEC) != 0) {
            qCWarning(Log::category(QStringLiteral("Session"))) << "the end has no watch: no pipe to wake it";
            return;
        }
        watchWakeWriteEnd.store(wake[1]);
        watchedThread.store(::gettid());
        // Detached: it waits in read() for good when the process ends without an end begun.
        std::thread([readEnd = wake[0], lastWrite = std::move(lastWrite)] { watchTheEnd(readEnd, lastWrite); }).detach();
    });
}

void finish(int status)
{
    int nobody = noEnder;
    if (!ender.compare_exchange_strong(nobody, guiThreadEnds))
        waitForTheOtherEnder();
    std::fflush(nullptr);
    ::_exit(status);
}

}
