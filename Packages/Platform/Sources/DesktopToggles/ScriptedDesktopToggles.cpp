/*
 * Plays the desktop toggles from a script kept in memory: callers set answers beforehand, run
 * actions, then read back the recorded calls. An action is recorded first, then takes its answer
 * either from scripted(), where it can be held, or straight from a field. Flipping dark mode and
 * emptying the Trash go on to the real defaults and Trash once the scripted outcome succeeds. One
 * mutex guards the script and the record. It is not recursive, so record() and scripted() have to
 * be called before a method takes the lock itself.
 */
#include "DesktopToggles/ScriptedDesktopToggles.h"

#include "Defaults/UserDefaults.h"
#include "DesktopToggles/DesktopTogglesStyle.h"
#include "DesktopToggles/DesktopTogglesTrash.h"

#include <QMutexLocker>
#include <QTimer>

namespace {

// Counts itself among the live activities; says it is unavailable once the GUI thread turns,
// as a real inhibitor's refusal would come.
class ScriptedKeepAwakeActivity final : public KeepAwakeActivity {
public:
    ScriptedKeepAwakeActivity(std::shared_ptr<std::atomic<int>> live, bool available) : m_live(std::move(live))
    {
        ++*m_live;
        // Sent from the event loop, not from here, because nobody can have connected to the signal
        // before the constructor returns. With this as the context, the call is dropped if the
        // activity is destroyed first.
        if (!available)
            QTimer::singleShot(0, this, [this] { emit unavailable(QStringLiteral("no inhibitor answered")); });
    }
    ~ScriptedKeepAwakeActivity() override { --*m_live; }

private:
    // Shared with the toggles, so an activity that outlives them still has a counter to decrement.
    std::shared_ptr<std::atomic<int>> m_live;
};

}

ScriptedDesktopToggles::ScriptedDesktopToggles(UserDefaults& defaults, QString trashPath, QObject* parent)
    : DesktopToggles(parent), m_defaults(defaults), m_trashPath(std::move(trashPath))
{
    // The signal follows the stored value, so flipDarkMode() emits nothing itself, and a change of
    // the key made elsewhere through the same defaults is announced too.
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == interfaceStyleKey)
            emit darkModeChanged();
    });
}

ScriptedDesktopToggles::~ScriptedDesktopToggles()
{
    release();
}

std::unique_ptr<ScriptedDesktopToggles> ScriptedDesktopToggles::likeThisDesktop(UserDefaults& defaults, QString trashPath)
{
    auto toggles = std::make_unique<ScriptedDesktopToggles>(defaults, std::move(trashPath));
    // Any other key then fails to store with facilityMissing, and offersFileManagerPreference()
    // answers false for it.
    toggles->setSettablePreferences(QStringList{showAllFilesKey});
    return toggles;
}

bool ScriptedDesktopToggles::isDarkMode() const
{
    return DesktopTogglesStyle::isDark(m_defaults);
}

DesktopToggles::Outcome ScriptedDesktopToggles::flipDarkMode()
{
    record({QStringLiteral("flipDarkMode")});
    // Recorded before this point, so a test can see in calls() that the action has begun while it
    // is still held here.
    const Outcome outcome = scripted(QStringLiteral("flipDarkMode"));
    if (outcome.succeeded())
        DesktopTogglesStyle::flip(m_defaults);
    return outcome;
}

bool ScriptedDesktopToggles::isColorAdaptationUsable()
{
    QMutexLocker lock(&m_mutex);
    return m_adaptationUsable;
}

bool ScriptedDesktopToggles::isColorAdaptationEnabled()
{
    QMutexLocker lock(&m_mutex);
    // An unusable facility reads as off, whatever was set: setColorAdaptation(false, true) gives
    // false here.
    return m_adaptationUsable && m_adaptationEnabled;
}

bool ScriptedDesktopToggles::toggleColorAdaptation()
{
    record({QStringLiteral("toggleColorAdaptation")});
    QMutexLocker lock(&m_mutex);
    if (!m_adaptationUsable || !m_adaptationSwitchable)
        return false;
    m_adaptationEnabled = !m_adaptationEnabled;
    return true;
}

std::unique_ptr<KeepAwakeActivity> ScriptedDesktopToggles::beginKeepAwake(const QString& reason)
{
    record({QStringLiteral("beginKeepAwake"), reason});
    bool available = false;
    {
        QMutexLocker lock(&m_mutex);
        available = m_keepAwakeAvailable;
    }
    return std::make_unique<ScriptedKeepAwakeActivity>(m_liveActivities, available);
}

QVariant ScriptedDesktopToggles::fileManagerPreference(const QString& key)
{
    record({QStringLiteral("fileManagerPreference"), key});
    QMutexLocker lock(&m_mutex);
    // A key with no stored value gives an invalid QVariant, which differs from a stored false.
    return m_preferences.value(key);
}

DesktopToggles::Outcome ScriptedDesktopToggles::setFileManagerPreference(const QString& key, bool value)
{
    record({QStringLiteral("setFileManagerPreference"), key, value ? QStringLiteral("true") : QStringLiteral("false")});
    // Has to come before the lock below, since scripted() locks the same mutex. A held call
    // therefore waits even when its key turns out not to be settable.
    const Outcome outcome = scripted(QStringLiteral("setFileManagerPreference"));
    QMutexLocker lock(&m_mutex);
    // An unlisted key overrides the scripted outcome: it fails with facilityMissing even where
    // success, or another failure, was scripted.
    if (m_settable && !m_settable->contains(key))
        return Outcome::failed(facilityMissing, QStringLiteral("this desktop has no common setting for %1").arg(key));
    if (outcome.succeeded())
        m_preferences.insert(key, value);
    return outcome;
}

DesktopToggles::Outcome ScriptedDesktopToggles::startScreenSaver()
{
    record({QStringLiteral("startScreenSaver")});
    return scripted(QStringLiteral("startScreenSaver"));
}

int ScriptedDesktopToggles::lockSession()
{
    record({QStringLiteral("lockSession")});
    QMutexLocker lock(&m_mutex);
    return m_lockAnswer;
}

DesktopToggles::Outcome ScriptedDesktopToggles::lockWithScreenSaver()
{
    record({QStringLiteral("lockWithScreenSaver")});
    return scripted(QStringLiteral("lockWithScreenSaver"));
}

DesktopToggles::Outcome ScriptedDesktopToggles::emptyTrash()
{
    record({QStringLiteral("emptyTrash")});
    const Outcome outcome = scripted(QStringLiteral("emptyTrash"));
    // A scripted failure returns before the Trash is touched, so its items stay in place.
    if (!outcome.succeeded())
        return outcome;
    const DesktopTogglesTrash::Result result = DesktopTogglesTrash::empty(m_trashPath);
    if (result.trashUnusable)
        return Outcome::failed(facilityFailed, QStringLiteral("the Trash cannot be opened"));
    if (result.undeletable > 0)
        return Outcome::failed(facilityFailed, QStringLiteral("%1 items could not be deleted").arg(result.undeletable));
    return Outcome::done();
}

void ScriptedDesktopToggles::setOutcome(const QString& action, Outcome outcome)
{
    QMutexLocker lock(&m_mutex);
    m_outcomes.insert(action, outcome);
}

void ScriptedDesktopToggles::setColorAdaptation(bool usable, bool enabled, bool switchable)
{
    QMutexLocker lock(&m_mutex);
    m_adaptationUsable = usable;
    m_adaptationEnabled = enabled;
    m_adaptationSwitchable = switchable;
}

void ScriptedDesktopToggles::setKeepAwakeAvailable(bool available)
{
    QMutexLocker lock(&m_mutex);
    m_keepAwakeAvailable = available;
}

void ScriptedDesktopToggles::setPreference(const QString& key, const QVariant& value)
{
    QMutexLocker lock(&m_mutex);
    if (value.isValid())
        m_preferences.insert(key, value);
    else
        m_preferences.remove(key);
}

bool ScriptedDesktopToggles::offersFileManagerPreference(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    // No list and an empty list are opposites: without a list each key is offered, with an empty
    // one none is.
    return !m_settable || m_settable->contains(key);
}

void ScriptedDesktopToggles::setSettablePreferences(std::optional<QStringList> settable)
{
    QMutexLocker lock(&m_mutex);
    m_settable = std::move(settable);
}

void ScriptedDesktopToggles::setLockAnswer(int answer)
{
    QMutexLocker lock(&m_mutex);
    m_lockAnswer = answer;
}

// Only actions that ask scripted() wait. lockSession(), the preference reads and the colour
// adaptation methods still answer at once.
void ScriptedDesktopToggles::hold()
{
    QMutexLocker lock(&m_mutex);
    m_held = true;
}

void ScriptedDesktopToggles::release()
{
    QMutexLocker lock(&m_mutex);
    m_held = false;
    // Several threads may be waiting in different actions, so all are woken, not just one.
    m_released.wakeAll();
}

QList<QStringList> ScriptedDesktopToggles::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

int ScriptedDesktopToggles::keepAwakeActivities() const
{
    // Read without the mutex: activities change the counter from their own constructor and
    // destructor, which know nothing of m_mutex.
    return m_liveActivities->load();
}

void ScriptedDesktopToggles::record(const QStringList& call)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(call);
}

DesktopToggles::Outcome ScriptedDesktopToggles::scripted(const QString& action) const
{
    QMutexLocker lock(&m_mutex);
    // Waiting gives up the mutex, so release(), record() and the setters can still run meanwhile.
    // The loop checks the flag again after each wake, as a wake may be spurious or hold() may have
    // been called once more.
    while (m_held)
        m_released.wait(&m_mutex);
    // Looked up after the wait, so an outcome set while the action was held still counts. An
    // action with none set succeeds.
    return m_outcomes.value(action, Outcome::done());
}
