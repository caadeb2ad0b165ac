#include "Session/TerminationSignals.h"

#include "Logging/Log.h"
#include "Session/ProgramEnd.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace {

const QLoggingCategory& terminationSignalsLog()
{
    return Log::category(QStringLiteral("Session"));
}

constexpr std::int64_t noSignalYet = std::numeric_limits<std::int64_t>::min();

// What the handler touches: lock-free atomics, the only shared state a handler may use.
std::atomic<int> terminationPipeWriteEnd { -1 };
// When the first signal came, in nanoseconds of the monotonic clock.
std::atomic<std::int64_t> firstTerminationSignalAt { noSignalYet };
std::atomic<std::int64_t> terminationPatienceNs { 0 };
std::atomic<bool> terminationSignalsOwned { false };
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free
              && std::atomic<std::int64_t>::is_always_lock_free);

static_assert(ProgramEnd::bound < TerminationSignals::defaultPatience, "a signal repeated during the end must be absorbed");

// Async-signal-safe calls only.
void onTerminationSignal(int number)
{
    const int savedErrno = errno;
    const std::int64_t now = ProgramEnd::monotonicNowNs();
    std::int64_t first = noSignalYet;
    if (!firstTerminationSignalAt.compare_exchange_strong(first, now)) {
        // The quit is under way. Within the patience this is the rest of one ending (logout's
        // pair, a repeated kill): the save goes on. Later, the signal forces the end: what needs
        // no GUI thread is saved at once and the process ends (ProgramEnd::force()). Where no end
        // takes it, it ends the process as if no one handled it: it stays blocked until this
        // handler returns, then the default action runs.
        if (now - first >= terminationPatienceNs.load() && !ProgramEnd::force(number)) {
            ::signal(number, SIG_DFL);
            ::raise(number);
        }
        errno = savedErrno;
        return;
    }
    // The end's bound counts from the same moment as the patience.
    ProgramEnd::beginAt(now);
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a request; nothing else can fail usefully here.
    [[maybe_unused]] const ssize_t written = ::write(terminationPipeWriteEnd.load(), &byte, 1);
    errno = savedErrno;
}

}

TerminationSignals::TerminationSignals(std::chrono::milliseconds patience, QObject* parent) : QObject(parent)
{
    if (terminationSignalsOwned.exchange(true)) {
        qCWarning(terminationSignalsLog) << "termination signals already have a handler in this process";
        return;
    }
    if (::pipe2(m_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(terminationSignalsLog) << "no pipe for termination signals:" << std::strerror(errno);
        terminationSignalsOwned.store(false);
        return;
    }
    terminationPipeWriteEnd.store(m_pipe[1]);
    terminationPatienceNs.store(std::chrono::nanoseconds(patience).count());
    firstTerminationSignalAt.store(noSignalYet);
    m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::readPipe);

    struct sigaction action {};
    action.sa_handler = &onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Whatever call a thread is in goes on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < handledSignals.size(); ++i) {
        struct sigaction& previous = m_previous[i];
        if (::sigaction(handledSignals[i], &action, &previous) != 0)
            continue;
        if (previous.sa_handler == SIG_IGN) {
            ::sigaction(handledSignals[i], &previous, nullptr);
            continue;
        }
        m_taken[i] = true;
    }
    m_installed = true;
}

TerminationSignals::~TerminationSignals()
{
    if (!m_installed)
        return;
    for (size_t i = 0; i < handledSignals.size(); ++i)
        if (m_taken[i])
            ::sigaction(handledSignals[i], &m_previous[i], nullptr);
    terminationPipeWriteEnd.store(-1);
    m_notifier.reset();
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
    terminationSignalsOwned.store(false);
}

void TerminationSignals::readPipe()
{
    int first = 0;
    unsigned char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(m_pipe[0], bytes, sizeof bytes)) > 0)
        if (first == 0)
            first = bytes[0];
    if (first == 0 || m_reported)
        return;
    m_reported = true;
    qCInfo(terminationSignalsLog).noquote() << name(first) << "arrived: quitting";
    emit quitRequested(first);
}

QString TerminationSignals::name(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM: return QStringLiteral("SIGTERM");
    case SIGHUP: return QStringLiteral("SIGHUP");
    case SIGINT: return QStringLiteral("SIGINT");
    default: return QStringLiteral("signal %1").arg(signalNumber);
    }
}
