#pragma once

#include "DesktopToggles/DesktopToggles.h"

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QVariantMap>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <optional>

class UserDefaults;

// Quick-toggle facilities that tests and the sample run script. Dark mode is the real stand-in
// global of `defaults` and the Trash the real freedesktop Trash at `trashPath` (so both act
// for real on a sample home); everything else is held in memory and recorded. Any thread,
// except beginKeepAwake (GUI thread).
class ScriptedDesktopToggles final : public DesktopToggles {
    Q_OBJECT
public:
    ScriptedDesktopToggles(UserDefaults& defaults, QString trashPath, QObject* parent = nullptr);
    ~ScriptedDesktopToggles() override;

    // What the sample run offers: what this platform offers (no colour adaptation, no
    // desktop-icons setting), with hidden files kept in memory and every action recorded.
    static std::unique_ptr<ScriptedDesktopToggles> likeThisDesktop(UserDefaults& defaults, QString trashPath);

    bool isDarkMode() const override;
    Outcome flipDarkMode() override;
    bool isColorAdaptationUsable() override;
    bool isColorAdaptationEnabled() override;
    bool toggleColorAdaptation() override;
    std::unique_ptr<KeepAwakeActivity> beginKeepAwake(const QString& reason) override;
    QVariant fileManagerPreference(const QString& key) override;
    Outcome setFileManagerPreference(const QString& key, bool value) override;
    // Those `setSettablePreferences` lists (all when it lists none).
    bool offersFileManagerPreference(const QString& key) const override;
    Outcome startScreenSaver() override;
    int lockSession() override;
    Outcome lockWithScreenSaver() override;
    Outcome emptyTrash() override;

    // The script. Actions named as in calls(): "flipDarkMode", "startScreenSaver",
    // "lockWithScreenSaver", "emptyTrash", "setFileManagerPreference".
    void setOutcome(const QString& action, Outcome outcome);
    // Colour adaptation: usable (supported and available), on, and whether it can be switched.
    void setColorAdaptation(bool usable, bool enabled, bool switchable = true);
    // Whether keep-awake finds an inhibitor; without one the activity says it is unavailable.
    void setKeepAwakeAvailable(bool available);
    // Stored file-manager preferences, any type; an invalid value removes one. Keys not listed in
    // `settable` fail to store with facilityMissing (all can be stored by default).
    void setPreference(const QString& key, const QVariant& value);
    void setSettablePreferences(std::optional<QStringList> settable);
    // What lockSession answers (0: locked).
    void setLockAnswer(int answer);
    // While held, every blocking call waits in it until released (tests of work under way).
    void hold();
    void release();

    // Every call so far, oldest first: the action's name, then its arguments.
    QList<QStringList> calls() const;
    // Keep-awake activities alive now.
    int keepAwakeActivities() const;

private:
    void record(const QStringList& call);
    Outcome scripted(const QString& action) const;

    UserDefaults& m_defaults;
    QString m_trashPath;
    mutable QMutex m_mutex;
    mutable QWaitCondition m_released;
    bool m_held = false;
    QHash<QString, Outcome> m_outcomes;
    bool m_adaptationUsable = false;
    bool m_adaptationEnabled = false;
    bool m_adaptationSwitchable = true;
    bool m_keepAwakeAvailable = true;
    QVariantMap m_preferences;
    std::optional<QStringList> m_settable;
    int m_lockAnswer = 0;
    QList<QStringList> m_calls;
    std::shared_ptr<std::atomic<int>> m_liveActivities = std::make_shared<std::atomic<int>>(0);
};
