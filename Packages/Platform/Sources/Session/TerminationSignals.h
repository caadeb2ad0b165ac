#pragma once

#include <QObject>

#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (how a session manager, a service manager and a terminal end a
// program) as a request to quit, delivered on the event loop: the handler only writes a byte
// to a pipe, which a socket notifier reads, so no other work runs inside a signal handler.
// Once one of them asked, the next one ends the process at once with its default action, so
// a quit that hangs can still be ended. A signal the program was started with ignored (as
// under nohup) stays ignored.
//
// One object at a time owns the handlers (a second installs none); its destructor gives the
// signals back the dispositions it found.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> handledSignals { SIGTERM, SIGHUP, SIGINT };

    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Whether this object's handlers are in place.
    bool isInstalled() const { return m_installed; }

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
