#include "Session/DBusSessionEvents.h"

#include "TestSupport/Waiting.h"

#include "PrivateDBusDaemon.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString sessionEventsTestSessionPath = QStringLiteral("/org/freedesktop/login1/session/_32");

// logind's manager as the session events ask it for this login session.
class SessionEventsStandInLogind final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList askedSessions;
public slots:
    QDBusObjectPath GetSession(const QString& id)
    {
        askedSessions.append(id);
        return QDBusObjectPath(sessionEventsTestSessionPath);
    }
};

struct ObservedSessionEvent {
    bool suspended;
    SessionEvents::Reason reason;
    friend bool operator==(const ObservedSessionEvent&, const ObservedSessionEvent&) = default;
};

// The session events over a private bus that serves as both system and session bus; the
// stand-in services emit their signals from the connection that owns their names.
class SessionEventsOnBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "no dbus-daemon";
        services = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address(), "session-events-stand-ins"));
        ASSERT_TRUE(services->isConnected());
    }
    void TearDown() override
    {
        events.reset();
        if (services) {
            services->unregisterObject("/org/freedesktop/login1");
            services.reset();
            QDBusConnection::disconnectFromBus("session-events-stand-ins");
        }
    }
    void serveLogindAndScreenSaver()
    {
        ASSERT_TRUE(services->registerObject("/org/freedesktop/login1", &logind, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(services->registerService("org.freedesktop.login1"));
        ASSERT_TRUE(services->registerService("org.freedesktop.ScreenSaver"));
    }
    void startEvents()
    {
        events = std::make_unique<DBusSessionEvents>(DBusSessionEvents::Buses{bus.address(), bus.address()});
        QObject::connect(events.get(), &SessionEvents::suspended, events.get(),
                         [this](SessionEvents::Reason reason) { observed.append({true, reason}); });
        QObject::connect(events.get(), &SessionEvents::resumed, events.get(),
                         [this](SessionEvents::Reason reason) { observed.append({false, reason}); });
    }
    void emitSignal(const QString& path, const QString& interface, const QString& name, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
        message.setArguments(arguments);
        ASSERT_TRUE(services->send(message));
    }

    PrivateDBusDaemon bus;
    SessionEventsStandInLogind logind;
    std::unique_ptr<QDBusConnection> services;
    std::unique_ptr<DBusSessionEvents> events;
    QList<ObservedSessionEvent> observed;
};

}

TEST_F(SessionEventsOnBus, SleepLockInactivityAndTheScreenSaverSuspendAndResumeInTheOrderTheyCome)
{
    serveLogindAndScreenSaver();
    startEvents();
    ASSERT_TRUE(Waiting::until([&] { return !events->sessionPath().isEmpty(); }));
    EXPECT_EQ(events->sessionPath(), sessionEventsTestSessionPath);
    EXPECT_EQ(logind.askedSessions, QStringList{QStringLiteral("auto")});

    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    const QString session = QStringLiteral("org.freedesktop.login1.Session");
    const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
    const QString screenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
    using Reason = SessionEvents::Reason;
    struct Step {
        QString path, interface, name;
        QVariantList arguments;
        ObservedSessionEvent expected;
    };
    const Step steps[] = {
        {"/org/freedesktop/login1", manager, "PrepareForSleep", {true}, {true, Reason::sleep}},
        {"/org/freedesktop/login1", manager, "PrepareForSleep", {false}, {false, Reason::sleep}},
        {sessionEventsTestSessionPath, session, "Lock", {}, {true, Reason::locked}},
        {sessionEventsTestSessionPath, session, "Unlock", {}, {false, Reason::locked}},
        {sessionEventsTestSessionPath, properties, "PropertiesChanged",
         {session, QVariantMap{{"Active", false}}, QStringList()}, {true, Reason::sessionInactive}},
        {sessionEventsTestSessionPath, properties, "PropertiesChanged",
         {session, QVariantMap{{"Active", true}}, QStringList()}, {false, Reason::sessionInactive}},
        {"/org/freedesktop/ScreenSaver", screenSaver, "ActiveChanged", {true}, {true, Reason::displaySleep}},
        {"/ScreenSaver", screenSaver, "ActiveChanged", {false}, {false, Reason::displaySleep}},
    };
    QList<ObservedSessionEvent> expected;
    for (const Step& step : steps) {
        emitSignal(step.path, step.interface, step.name, step.arguments);
        expected.append(step.expected);
        ASSERT_TRUE(Waiting::until([&] { return observed.size() == expected.size(); })) << step.name.toStdString();
        EXPECT_TRUE(observed.last() == step.expected) << step.name.toStdString();
    }
}

TEST_F(SessionEventsOnBus, OtherSessionsAndOtherPropertiesChangeNothing)
{
    serveLogindAndScreenSaver();
    startEvents();
    ASSERT_TRUE(Waiting::until([&] { return !events->sessionPath().isEmpty(); }));
    const QString session = QStringLiteral("org.freedesktop.login1.Session");
    // Another user's session locking, and this session changing another property...
    emitSignal(QStringLiteral("/org/freedesktop/login1/session/_7"), session, QStringLiteral("Lock"), {});
    emitSignal(sessionEventsTestSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
               {session, QVariantMap{{"IdleHint", true}}, QStringList()});
    // ...and then this session's own lock: the only event that arrives. One sender's signals
    // reach us in the order sent, so the first two had their turn.
    emitSignal(sessionEventsTestSessionPath, session, QStringLiteral("Lock"), {});
    ASSERT_TRUE(Waiting::until([&] { return !observed.isEmpty(); }));
    Waiting::queuedWorkRun();
    ASSERT_EQ(observed.size(), 1);
    EXPECT_TRUE(observed.first() == (ObservedSessionEvent{true, SessionEvents::Reason::locked}));
}

TEST_F(SessionEventsOnBus, WithoutLogindOrAScreenSaverNothingIsFollowedAndNothingFails)
{
    startEvents();
    // Nobody owns the names: a signal from this connection is not logind's or the saver's.
    emitSignal(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
               QStringLiteral("PrepareForSleep"), {true});
    emitSignal(QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
               QStringLiteral("ActiveChanged"), {true});

    // logind coming later is heard for sleep; the signals sent before by a connection that
    // owned neither name, from the same sender and so delivered first, were not taken.
    serveLogindAndScreenSaver();
    emitSignal(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
               QStringLiteral("PrepareForSleep"), {true});
    ASSERT_TRUE(Waiting::until([&] { return !observed.isEmpty(); }));
    ASSERT_EQ(observed.size(), 1);
    EXPECT_TRUE(observed.first() == (ObservedSessionEvent{true, SessionEvents::Reason::sleep}));
}

#include "SessionEventsBusTests.moc"
