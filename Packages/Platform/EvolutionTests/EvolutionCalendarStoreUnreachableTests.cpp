// The desktop's calendar store where its registry answers but no calendar factory can be
// started: a private session bus that can start the registry only. A program of its own,
// since GLib keeps the first session bus a process connects to.
#include "PrivateEvolutionDataServer.h"

#include "CalendarStore/Evolution/EvolutionCalendarStore.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The service file is both checked for and copied from this path, so the private bus starts the
// registry exactly as the installed package describes it.
const QString registryService = QStringLiteral("/usr/share/dbus-1/services/org.gnome.evolution.dataserver.Sources5.service");

// A bus whose only startable service is the registry, in a private home.
class RegistryOnlyBus {
public:
    // Each failure stores its reason in `unavailable` and returns early, before this process's own
    // bus address is touched.
    RegistryOnlyBus()
    {
        if (!QFile::exists(registryService) || !QFile::exists(QStringLiteral("/usr/libexec/evolution-source-registry"))) {
            unavailable = "the Debian package evolution-data-server is missing";
            return;
        }
        const QString services = root.filePath(QStringLiteral("services"));
        QDir().mkpath(services);
        // The bus configuration names this folder as its one service folder, so a call to the
        // calendar factory's name finds nothing to start.
        QFile::copy(registryService, services + QStringLiteral("/org.gnome.evolution.dataserver.Sources5.service"));
        QFile config(root.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            unavailable = "no bus configuration";
            return;
        }
        // With `unix:dir=` the daemon makes its socket inside the private root, which is removed
        // with the temporary folder.
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir=" + QFile::encodeName(root.path()) + "</listen><servicedir>"
                     + services.toUtf8() + "</servicedir>"
                     "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                     "<allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Each folder is named after its variable, so HOME becomes <root>/HOME. Only the daemon
        // and the services it starts get these values; this process's environment stays as it was.
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString path = root.filePath(QLatin1String(variable));
            QDir().mkpath(path);
            environment.insert(QLatin1String(variable), path);
        }
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        bus.setProcessEnvironment(environment);
        // `--nofork` keeps the daemon as the direct child that the destructor kills, and
        // `--print-address=1` sends its address to the standard output read below.
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address=1")});
        if (!bus.waitForStarted(10000) || !bus.waitForReadyRead(10000)) {
            unavailable = "dbus-daemon did not start";
            return;
        }
        // The address must be set before the next call, which connects to the session bus: GLib
        // would hold on to whichever bus it found first.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
        keepRunningWhenTheBusEnds();
    }
    ~RegistryOnlyBus()
    {
        bus.kill();
        bus.waitForFinished(5000);
    }

    // Declared before `bus` and so destroyed after it: the folder goes once the daemon has ended.
    QTemporaryDir root;
    QProcess bus;
    std::string unavailable;
};

}

TEST(EvolutionCalendarStore, IsDeniedWhenNoCalendarFactoryCanBeReached)
{
    // Made before the store, so that the store meets this bus, and destroyed after it.
    RegistryOnlyBus bus;
    if (!bus.unavailable.empty())
        GTEST_SKIP() << "no private registry: " << bus.unavailable;
    TemporaryHome home;
    EvolutionCalendarStore store;
    EXPECT_EQ(store.authorizationStatus(CalendarEntity::events), CalendarAuthorization::notDetermined) << "while the store is reached";

    // The registry lists its built-in calendar and task list; neither opens.
    QFuture<CalendarStoreResult> request = store.requestFullAccess(CalendarEntity::events);
    // An assertion, not an expectation: result() on an unfinished future would block the test for
    // good.
    ASSERT_TRUE(Waiting::until([&] { return request.isFinished(); }, 60000));
    EXPECT_FALSE(request.result().succeeded);
    EXPECT_EQ(store.authorizationStatus(CalendarEntity::events), CalendarAuthorization::denied);
    // Only events were requested, yet reminders must be denied too.
    EXPECT_EQ(store.authorizationStatus(CalendarEntity::reminders), CalendarAuthorization::denied);
    // The range runs from 1970 to 2096 (4e9 seconds), so an empty list cannot come from a narrow
    // window.
    EXPECT_TRUE(store.loadedEvents(Date::fromUnixSeconds(0), Date::fromUnixSeconds(4e9)).isEmpty());
    CalendarReminder reminder;
    // No such reminder exists; the error expected below is about access, not about an unknown id.
    reminder.id = QStringLiteral("anything");
    QFuture<CalendarStoreResult> save = store.saveReminder(reminder);
    ASSERT_TRUE(Waiting::until([&] { return save.isFinished(); }));
    EXPECT_EQ(save.result().error, QStringLiteral("Reminders access is not granted."));
}
