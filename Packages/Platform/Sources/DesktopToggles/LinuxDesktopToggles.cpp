/*
 * Carries out the quick toggles on a Linux desktop. Dark mode lives in the preferences store,
 * whose change signal is passed on as darkModeChanged(); locking, the screen saver and keep-awake
 * go over D-Bus; showing hidden files goes through the gsettings tool; the Trash is emptied
 * directly on disk. The blocking calls turn an error reply, an exit code or a count into an
 * Outcome or a number, while keep-awake asks asynchronously and hands its caller an object whose
 * lifetime is the hold. The bus connections are opened once, at construction, and shared by these
 * calls.
 */
#include "DesktopToggles/LinuxDesktopToggles.h"

#include "Defaults/UserDefaults.h"
#include "DesktopToggles/DesktopTogglesStyle.h"
#include "DesktopToggles/DesktopTogglesTrash.h"
#include "Logging/Log.h"
#include "Tools/ToolRunner.h"

#include <QAtomicInteger>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QStandardPaths>

#include <optional>

namespace {

const QLoggingCategory& linuxDesktopTogglesLog()
{
    return Log::category(QStringLiteral("QuickToggles"));
}

const QString desktopTogglesLogind = QStringLiteral("org.freedesktop.login1");
const QString desktopTogglesScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString desktopTogglesScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString desktopTogglesFileChooserSchema = QStringLiteral("org.gtk.Settings.FileChooser");
const QString desktopTogglesShowHiddenKey = QStringLiteral("show-hidden");
// In milliseconds, for each D-Bus call: a service that never answers becomes an error reply after
// five seconds instead of holding the caller longer.
constexpr int desktopTogglesBusTimeout = 5000;
constexpr std::chrono::milliseconds desktopTogglesGsettingsLimit(5000);

// An empty address means the process's shared connection; any other opens a connection of its own,
// registered under `name`.
QDBusConnection desktopTogglesBusAt(const QString& address, QDBusConnection standard, const QString& name)
{
    return address.isEmpty() ? standard : QDBusConnection::connectToBus(address, name);
}

// Qt finds connections by name, and connecting under a name already in use returns the existing
// connection. The counter keeps several instances apart; both buses draw from it, so the first
// instance with two addresses gets names ending in "system-0" and "session-1".
QString desktopTogglesConnectionName(const char* bus)
{
    static QAtomicInteger<int> counter;
    return QStringLiteral("kestovan-desktop-toggles-%1-%2").arg(QLatin1String(bus)).arg(counter.fetchAndAddRelaxed(1));
}

// These errors mean that nobody is there to ask: no bus, no service, or a service without this
// object, interface or method. Others, such as a denied access or a missing reply, count as a
// facility that is present but failed.
bool desktopTogglesServiceMissing(const QDBusError& error)
{
    return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::NoServer
           || error.type() == QDBusError::Disconnected || error.type() == QDBusError::UnknownObject
           || error.type() == QDBusError::UnknownMethod || error.type() == QDBusError::UnknownInterface;
}

// Looks only at whether the reply is an error. A call whose answer can itself say no, such as
// SetActive, needs its own check afterwards.
DesktopToggles::Outcome desktopTogglesOutcomeOf(const QDBusMessage& reply, const QString& facility)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return DesktopToggles::Outcome::done();
    const QDBusError error(reply);
    return DesktopToggles::Outcome::failed(desktopTogglesServiceMissing(error) ? DesktopToggles::facilityMissing : DesktopToggles::facilityFailed,
                                           QStringLiteral("%1: %2").arg(facility, error.message()));
}

// The two inhibitors of keep-awake, each asked for without waiting; what they answer is held
// until the activity ends. An answer that comes after the end is let go at once.
class LinuxKeepAwakeActivity final : public KeepAwakeActivity {
public:
    // Returns before either service has answered. Both answers arrive through the event loop, so
    // the creator still has time to connect to unavailable().
    LinuxKeepAwakeActivity(QDBusConnection system, QDBusConnection session, const QString& reason)
        : m_session(session)
    {
        QDBusMessage inhibit = QDBusMessage::createMethodCall(desktopTogglesLogind, QStringLiteral("/org/freedesktop/login1"),
                                                              QStringLiteral("org.freedesktop.login1.Manager"),
                                                              QStringLiteral("Inhibit"));
        // "idle:sleep" covers both the idle action and suspending; "block" holds them off for as
        // long as the returned descriptor is open, where "delay" would only postpone them briefly.
        inhibit << QStringLiteral("idle:sleep") << QStringLiteral("Kestovan") << reason << QStringLiteral("block");
        m_logind = new QDBusPendingCallWatcher(system.asyncCall(inhibit, desktopTogglesBusTimeout), this);
        connect(m_logind, &QDBusPendingCallWatcher::finished, this, [this] {
            QDBusPendingReply<QDBusUnixFileDescriptor> reply = *m_logind;
            if (reply.isError())
                m_failures.append(QStringLiteral("logind: ") + reply.error().message());
            else
                m_inhibitor = reply.value();
            // deleteLater, because the watcher is still emitting the signal being handled. The
            // pointer is cleared before answered(), which takes a non-null watcher for an answer
            // still to come.
            m_logind->deleteLater();
            m_logind = nullptr;
            answered();
        });

        QDBusMessage screenSaver = QDBusMessage::createMethodCall(desktopTogglesScreenSaver, desktopTogglesScreenSaverPath, desktopTogglesScreenSaver,
                                                                  QStringLiteral("Inhibit"));
        screenSaver << QStringLiteral("Kestovan") << reason;
        m_screenSaver = new QDBusPendingCallWatcher(session.asyncCall(screenSaver, desktopTogglesBusTimeout), this);
        connect(m_screenSaver, &QDBusPendingCallWatcher::finished, this, [this] {
            QDBusPendingReply<uint> reply = *m_screenSaver;
            if (reply.isError())
                m_failures.append(QStringLiteral("screen saver: ") + reply.error().message());
            else
                m_cookie = reply.value();
            m_screenSaver->deleteLater();
            m_screenSaver = nullptr;
            answered();
        });
    }

    ~LinuxKeepAwakeActivity() override
    {
        // Closing the descriptor ends logind's inhibitor (a late answer is dropped with its
        // descriptor when the watcher goes).
        if (m_cookie)
            releaseCookie(m_session, *m_cookie);
        if (m_screenSaver) {
            // Still waiting: release the cookie when it comes.
            QDBusPendingCallWatcher* pending = m_screenSaver;
            // The watcher is a child of this object and would be deleted with it, losing the
            // answer and leaving the screen saver inhibited with nobody knowing the cookie. Cut
            // loose, it outlives the activity, uses its own copy of the connection and deletes
            // itself once answered.
            pending->disconnect(this);
            pending->setParent(nullptr);
            QDBusConnection session = m_session;
            QObject::connect(pending, &QDBusPendingCallWatcher::finished, pending, [pending, session] {
                QDBusPendingReply<uint> reply = *pending;
                if (!reply.isError())
                    releaseCookie(session, reply.value());
                pending->deleteLater();
            });
        }
    }

private:
    static void releaseCookie(QDBusConnection session, uint cookie)
    {
        QDBusMessage release = QDBusMessage::createMethodCall(desktopTogglesScreenSaver, desktopTogglesScreenSaverPath, desktopTogglesScreenSaver,
                                                              QStringLiteral("UnInhibit"));
        release << cookie;
        // Sent without waiting for a reply, so ending the activity never blocks.
        session.send(release);
    }

    // Runs after each answer but judges only when both are in. One hold is enough: if logind
    // refuses and the screen saver returns a cookie, nothing is emitted. If both fail, the
    // description joins the two reasons in the order they came.
    void answered()
    {
        if (m_logind || m_screenSaver)
            return;
        if (!m_inhibitor.isValid() && !m_cookie)
            emit unavailable(m_failures.join(QStringLiteral("; ")));
    }

    QDBusConnection m_session;
    QDBusPendingCallWatcher* m_logind = nullptr;
    QDBusPendingCallWatcher* m_screenSaver = nullptr;
    QDBusUnixFileDescriptor m_inhibitor;
    // Optional rather than 0 for "none", so that whatever number the service hands out is
    // released.
    std::optional<uint> m_cookie;
    QStringList m_failures;
};

}

struct LinuxDesktopToggles::Connections {
    Connections(const Buses& buses)
        : systemName(buses.system.isEmpty() ? QString() : desktopTogglesConnectionName("system"))
        , sessionName(buses.session.isEmpty() ? QString() : desktopTogglesConnectionName("session"))
        , system(desktopTogglesBusAt(buses.system, QDBusConnection::systemBus(), systemName))
        , session(desktopTogglesBusAt(buses.session, QDBusConnection::sessionBus(), sessionName))
    {
    }
    // Only connections opened here under a name are closed; the standard ones are shared by the
    // whole process. Qt keeps a closed connection working while copies of it exist, so a
    // keep-awake activity that outlives this object can still release its cookie.
    ~Connections()
    {
        if (!systemName.isEmpty())
            QDBusConnection::disconnectFromBus(systemName);
        if (!sessionName.isEmpty())
            QDBusConnection::disconnectFromBus(sessionName);
    }
    // The names must stay declared before the connections: members are initialised in this order,
    // and the connections are opened under these names.
    QString systemName;
    QString sessionName;
    QDBusConnection system;
    QDBusConnection session;
};

LinuxDesktopToggles::LinuxDesktopToggles(UserDefaults& defaults, ToolRunner& tools, QString trashPath, Buses buses,
                                         QObject* parent)
    : DesktopToggles(parent)
    , m_defaults(defaults)
    , m_tools(tools)
    , m_trashPath(std::move(trashPath))
    , m_connections(std::make_unique<Connections>(buses))
{
    // Listening to the store catches every writer, which is why flipDarkMode() emits nothing
    // itself. The signal follows the stored value, not the mode: going from no value to "Light"
    // emits it although isDarkMode() stays false.
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == interfaceStyleKey)
            emit darkModeChanged();
    });
}

// Defined here because destroying the unique_ptr needs the complete Connections type.
LinuxDesktopToggles::~LinuxDesktopToggles() = default;

bool LinuxDesktopToggles::isDarkMode() const
{
    return DesktopTogglesStyle::isDark(m_defaults);
}

// Reports success at once: the store changes in memory and writes its file later, so a failed save
// shows in its saveProblem(), not here.
DesktopToggles::Outcome LinuxDesktopToggles::flipDarkMode()
{
    DesktopTogglesStyle::flip(m_defaults);
    return Outcome::done();
}

std::unique_ptr<KeepAwakeActivity> LinuxDesktopToggles::beginKeepAwake(const QString& reason)
{
    return std::make_unique<LinuxKeepAwakeActivity>(m_connections->system, m_connections->session, reason);
}

QVariant LinuxDesktopToggles::fileManagerPreference(const QString& key)
{
    // Only this key has a counterpart here, the file chooser's show-hidden setting; for others no
    // tool is started.
    if (key != showAllFilesKey)
        return {};
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    const ToolRunner::Result result = m_tools.run(tool.isEmpty() ? QStringLiteral("gsettings") : tool,
                                                  {QStringLiteral("get"), desktopTogglesFileChooserSchema, desktopTogglesShowHiddenKey}, desktopTogglesGsettingsLimit);
    // A run without an exit code ends here too, since an empty optional compares unequal to 0.
    if (!result.started || result.exitCode != 0)
        return {};
    const QByteArray value = result.standardOutput.trimmed();
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    // Any other output is reported as no value rather than as false, so callers can tell "unknown"
    // from "off".
    return {};
}

DesktopToggles::Outcome LinuxDesktopToggles::setFileManagerPreference(const QString& key, bool value)
{
    if (key != showAllFilesKey)
        return Outcome::failed(facilityMissing, QStringLiteral("this desktop has no common setting for %1").arg(key));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    const ToolRunner::Result result = m_tools.run(
        tool.isEmpty() ? QStringLiteral("gsettings") : tool,
        {QStringLiteral("set"), desktopTogglesFileChooserSchema, desktopTogglesShowHiddenKey, value ? QStringLiteral("true") : QStringLiteral("false")},
        desktopTogglesGsettingsLimit);
    // The order of the checks picks the message: a timeout is named as such before the exit code
    // is looked at, and a run that ended without a code is reported as -1.
    if (!result.started)
        return Outcome::failed(facilityMissing, QStringLiteral("gsettings could not be started"));
    if (result.timedOut)
        return Outcome::failed(facilityFailed, QStringLiteral("gsettings did not finish"));
    if (result.exitCode != 0)
        return Outcome::failed(facilityFailed, QStringLiteral("gsettings exited with %1").arg(result.exitCode.value_or(-1)));
    return Outcome::done();
}

DesktopToggles::Outcome LinuxDesktopToggles::startScreenSaver()
{
    QDBusMessage call = QDBusMessage::createMethodCall(desktopTogglesScreenSaver, desktopTogglesScreenSaverPath, desktopTogglesScreenSaver,
                                                       QStringLiteral("SetActive"));
    call << true;
    const QDBusMessage reply = m_connections->session.call(call, QDBus::Block, desktopTogglesBusTimeout);
    Outcome outcome = desktopTogglesOutcomeOf(reply, QStringLiteral("screen saver"));
    // SetActive answers with a Boolean, so a reply that is no error can still be a refusal. A
    // reply without arguments gives an invalid QVariant, which reads as false and fails as well.
    if (outcome.succeeded() && !reply.arguments().value(0).toBool())
        outcome = Outcome::failed(facilityFailed, QStringLiteral("the screen saver did not start"));
    return outcome;
}

int LinuxDesktopToggles::lockSession()
{
    // "auto" is logind's own name for the caller's session, which saves looking up a session id.
    const QDBusMessage call = QDBusMessage::createMethodCall(desktopTogglesLogind, QStringLiteral("/org/freedesktop/login1/session/auto"),
                                                             QStringLiteral("org.freedesktop.login1.Session"),
                                                             QStringLiteral("Lock"));
    const QDBusMessage reply = m_connections->system.call(call, QDBus::Block, desktopTogglesBusTimeout);
    // Any error, whether logind is absent, refuses or does not answer in time, becomes 1; the
    // reason goes only to the debug log.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCDebug(linuxDesktopTogglesLog()) << "logind did not lock the session:" << reply.errorMessage();
        return 1;
    }
    return 0;
}

DesktopToggles::Outcome LinuxDesktopToggles::lockWithScreenSaver()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(desktopTogglesScreenSaver, desktopTogglesScreenSaverPath, desktopTogglesScreenSaver,
                                                             QStringLiteral("Lock"));
    // Lock returns no value, so unlike in startScreenSaver() a reply that is no error is already
    // success.
    return desktopTogglesOutcomeOf(m_connections->session.call(call, QDBus::Block, desktopTogglesBusTimeout), QStringLiteral("screen saver"));
}

DesktopToggles::Outcome LinuxDesktopToggles::emptyTrash()
{
    const DesktopTogglesTrash::Result result = DesktopTogglesTrash::empty(m_trashPath);
    // Checked first, because an unusable Trash leaves both counts at 0 and would otherwise pass
    // for success. Partial success is a failure: 5 entries deleted and 2 left gives "2 items could
    // not be deleted".
    if (result.trashUnusable)
        return Outcome::failed(facilityFailed, QStringLiteral("the Trash cannot be opened"));
    if (result.undeletable > 0)
        return Outcome::failed(facilityFailed, QStringLiteral("%1 items could not be deleted").arg(result.undeletable));
    return Outcome::done();
}
