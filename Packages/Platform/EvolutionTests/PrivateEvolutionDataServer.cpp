// GIO's headers name struct members "signals", which Qt defines as a macro: first.
#include <gio/gio.h>

#include "PrivateEvolutionDataServer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

const QString registryProgram = QStringLiteral("/usr/libexec/evolution-source-registry");
const QString factoryProgram = QStringLiteral("/usr/libexec/evolution-calendar-factory");

}

PrivateEvolutionDataServer::PrivateEvolutionDataServer()
{
    for (const QString& program : {registryProgram, factoryProgram}) {
        if (!QFile::exists(program)) {
            m_unavailable = program + QStringLiteral(" is missing (Debian package evolution-data-server)");
            return;
        }
    }
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        m_unavailable = QStringLiteral("dbus-daemon is missing");
        return;
    }
    // Everything the registry and the factory write goes under the private home; settings
    // stay in memory.
    const QString root = m_root.path();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"}, {"XDG_CONFIG_HOME", "home/.config"}, {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"}, {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto& [variable, folder] : folders) {
        const QString path = root + u'/' + QLatin1String(folder);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QLatin1String(variable), path);
        qputenv(variable, path.toUtf8());
    }
    // The calendar factory, left to itself, quits some seconds after its last client went: a
    // test that connects just then (the next one, right after its predecessor removed its task
    // list) has its call dropped as the factory ends ("Message recipient disconnected from
    // message bus without replying"). This bus starts it to stay for the whole run instead: a
    // service file in the bus's own data folder comes before the system's of the same name.
    const QString services = root + QStringLiteral("/home/.local/share/dbus-1/services");
    QDir().mkpath(services);
    QFile service(services + QStringLiteral("/org.gnome.evolution.dataserver.Calendar8.service"));
    if (!service.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || service.write("[D-BUS Service]\nName=org.gnome.evolution.dataserver.Calendar8\nExec=" + QFile::encodeName(factoryProgram)
                         + " --keep-running\n")
            < 0) {
        m_unavailable = QStringLiteral("the calendar factory's service file could not be written in ") + services;
        return;
    }
    service.close();
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    qputenv("GSETTINGS_BACKEND", "memory");
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_bus.setProcessEnvironment(environment);
    m_bus.setProcessChannelMode(QProcess::SeparateChannels);
    // Its socket in the private home's folder, which goes with it (a killed bus removes nothing).
    m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"),
                                                QStringLiteral("--address=unix:dir=") + root, QStringLiteral("--nofork"),
                                                QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted(10000) || !m_bus.waitForReadyRead(10000)) {
        m_unavailable = QStringLiteral("dbus-daemon did not start");
        return;
    }
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    keepRunningWhenTheBusEnds();
}

void keepRunningWhenTheBusEnds()
{
    // GLib ends the process when its session bus goes away; the test ends the bus first.
    // GLib keeps the shared connection only while someone holds it: this reference is kept
    // for the life of the process, so every libecal client uses this same connection.
    if (GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr))
        g_dbus_connection_set_exit_on_close(session, FALSE);
}

PrivateEvolutionDataServer::~PrivateEvolutionDataServer()
{
    m_bus.kill();
    m_bus.waitForFinished(5000);
}
