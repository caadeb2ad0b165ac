#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <csignal>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (how a session manager, a service manager and a terminal end a
// program) as a request to quit, delivered on the event loop: the handler only writes a byte
// to a pipe, which a socket notifier reads, so no other work runs inside a signal handler.
//
// Endings come in bursts: logout stops a session's processes with SIGTERM and SIGHUP at
// once, a closing terminal sends SIGHUP more than once, a script may repeat its kill. So
// every further signal within `patience` of the first is absorbed and the quit's save runs
// to its end; one that comes later ends the process at once with its default action, so a
// person can still end a quit that hangs (where the end is watched, ProgramEnd::force() first
// saves what needs no GUI thread, within its own short bound, and ends the process with status 0
// once that is done). The first signal begins the program's end
// (ProgramEnd), whose bound is shorter than the patience and counts from the same moment.
// A signal the program was started with ignored (as
// under nohup) stays ignored.
//
// One object at a time owns the handlers (a second installs none); its destructor gives the
// signals back the dispositions it found.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> handledSignals { SIGTERM, SIGHUP, SIGINT };
    // Longer than the quit's own bounded save takes.
    static constexpr std::chrono::milliseconds defaultPatience { 2000 };

    explicit TerminationSignals(QObject* parent = nullptr) : TerminationSignals(defaultPatience, parent) {}
    explicit TerminationSignals(std::chrono::milliseconds patience, QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Whether this object's handlers are in place.
    bool isInstalled() const { return m_installed; }

    // "SIGTERM", "SIGHUP", "SIGINT"; "signal N" for any other.
    static QString name(int signalNumber);

signals:
    // Once: the first of the signals arrived.
    void quitRequested(int signalNumber);

private:
    void readPipe();

    bool m_installed = false;
    // Read end, write end.
    std::array<int, 2> m_pipe { -1, -1 };
    std::array<struct sigaction, handledSignals.size()> m_previous {};
    std::array<bool, handledSignals.size()> m_taken {};
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_reported = false;
};
