#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Evolution Data Server of the test's own: a private session bus (dbus-daemon) in a private
// home and XDG folders, on which the bus starts Debian's registry and calendar factory when
// first asked (the factory to stay until the bus ends, however long it has no client). The
// process's session bus is set to it, so make it before anything in the
// process connects to a session bus; one per process (GLib keeps its session bus for good).
// Ending it ends the bus, and with it the registry and the factory.
class PrivateEvolutionDataServer {
public:
    PrivateEvolutionDataServer();
    ~PrivateEvolutionDataServer();
    PrivateEvolutionDataServer(const PrivateEvolutionDataServer&) = delete;
    PrivateEvolutionDataServer& operator=(const PrivateEvolutionDataServer&) = delete;

    // Empty when the server can run; else why not (the package is missing, no dbus-daemon).
    const QString& unavailable() const { return m_unavailable; }
    QString address() const { return m_address; }
    QString home() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
    QProcess m_bus;
    QString m_address;
    QString m_unavailable;
};

// Keeps the process running when its session bus ends (GLib would end it then): call once the
// bus address is set.
void keepRunningWhenTheBusEnds();

// One server for a whole test program, registered with testing::AddGlobalTestEnvironment:
// started before the first test, while the application runs, and ended after the last;
// `server` points at it meanwhile.
class EvolutionServerForTheRun final : public testing::Environment {
public:
    explicit EvolutionServerForTheRun(PrivateEvolutionDataServer*& server) : m_server(server) {}
    void SetUp() override { m_server = new PrivateEvolutionDataServer; }
    void TearDown() override
    {
        delete m_server;
        m_server = nullptr;
    }

private:
    PrivateEvolutionDataServer*& m_server;
};
