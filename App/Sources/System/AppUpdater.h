#pragma once

#include "Clock/Date.h"
#include "System/UpdateFramework.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// The update preferences and the check-now command, as an observable mirror of the update
// framework: every write goes through to the framework at once (even an unchanged value),
// observers hear only real changes.
class AppUpdater final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool automaticallyChecksForUpdates READ automaticallyChecksForUpdates WRITE setAutomaticallyChecksForUpdates NOTIFY automaticallyChecksForUpdatesChanged)
    Q_PROPERTY(bool automaticallyDownloadsUpdates READ automaticallyDownloadsUpdates WRITE setAutomaticallyDownloadsUpdates NOTIFY automaticallyDownloadsUpdatesChanged)
    Q_PROPERTY(double checkInterval READ checkIntervalSeconds WRITE setCheckIntervalSeconds NOTIFY checkIntervalChanged)
    Q_PROPERTY(QString availableVersion READ availableVersionText NOTIFY availableVersionChanged)
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY isCheckingChanged)
    Q_PROPERTY(bool canCheck READ canCheck CONSTANT)

public:
    // The choices of check interval, in seconds.
    enum class CheckInterval { hourly = 3600, everyTwoHours = 7200, everySixHours = 21600, daily = 86400, weekly = 604800 };

    // The five exact values only.
    static std::optional<CheckInterval> checkInterval(double seconds);
    // The nearest choice; on a tie the shorter one.
    static CheckInterval closest(double seconds);

    // Starts `framework` and loads the mirror from it, writing each value back.
    explicit AppUpdater(std::unique_ptr<UpdateFramework> framework, QObject* parent = nullptr);
    // The process's instance (over the Linux framework), made on first use.
    static AppUpdater& shared();

    bool automaticallyChecksForUpdates() const { return m_automaticallyChecks; }
    void setAutomaticallyChecksForUpdates(bool value);
    bool automaticallyDownloadsUpdates() const { return m_automaticallyDownloads; }
    void setAutomaticallyDownloadsUpdates(bool value);
    CheckInterval checkInterval() const { return m_checkInterval; }
    void setCheckInterval(CheckInterval interval);
    const std::optional<QString>& availableVersion() const { return m_availableVersion; }
    const std::optional<Date>& lastCheckDate() const { return m_lastCheckDate; }
    bool isChecking() const { return m_isChecking; }
    // False on this Linux build: there is no update feed (the settings say so).
    bool canCheck() const { return m_framework->canCheck(); }

    Q_INVOKABLE void checkForUpdates();

signals:
    void automaticallyChecksForUpdatesChanged();
    void automaticallyDownloadsUpdatesChanged();
    void checkIntervalChanged();
    void availableVersionChanged();
    void lastCheckDateChanged();
    void isCheckingChanged();

private:
    double checkIntervalSeconds() const { return double(m_checkInterval); }
    void setCheckIntervalSeconds(double seconds) { setCheckInterval(closest(seconds)); }
    QString availableVersionText() const { return m_availableVersion.value_or(QString()); }
    void setAvailableVersion(std::optional<QString> version);
    void setIsChecking(bool value);

    std::unique_ptr<UpdateFramework> m_framework;
    bool m_automaticallyChecks = true;
    bool m_automaticallyDownloads = false;
    CheckInterval m_checkInterval = CheckInterval::everyTwoHours;
    std::optional<QString> m_availableVersion;
    std::optional<Date> m_lastCheckDate;
    bool m_isChecking = false;
};
