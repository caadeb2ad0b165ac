/*
 * Mirrors the update preferences and the state of a running check between an UpdateFramework and
 * its observers. The setters store the value and write it through before signalling, so a slot
 * that reads the getter or the framework finds the new value there. A check goes from
 * checkForUpdates() into the framework and comes back through the callbacks handed to start().
 * NoUpdateFramework keeps the preferences in UserDefaults and answers a check through those
 * callbacks before the call returns.
 */
#include "System/AppUpdater.h"

#include "Defaults/UserDefaults.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {

// Keep these ascending: closest() settles ties in favour of the earlier entry.
constexpr std::array allIntervals = { AppUpdater::CheckInterval::hourly, AppUpdater::CheckInterval::everyTwoHours,
                                      AppUpdater::CheckInterval::everySixHours, AppUpdater::CheckInterval::daily,
                                      AppUpdater::CheckInterval::weekly };

const QString automaticChecksKey = QStringLiteral("app.updates.automaticallyChecks");
const QString automaticDownloadsKey = QStringLiteral("app.updates.automaticallyDownloads");
const QString intervalKey = QStringLiteral("app.updates.checkInterval");

}

std::optional<AppUpdater::CheckInterval> AppUpdater::checkInterval(double seconds)
{
    // Exact comparison works because whole seconds convert to double without loss; 3600.5 matches
    // nothing.
    for (CheckInterval interval : allIntervals)
        if (double(interval) == seconds)
            return interval;
    return std::nullopt;
}

AppUpdater::CheckInterval AppUpdater::closest(double seconds)
{
    CheckInterval best = allIntervals.front();
    // The strict comparison keeps the earlier entry on a tie: 5400 lies 1800 from both 3600 and
    // 7200, so hourly stays. NaN compares false throughout and gives hourly too.
    for (CheckInterval interval : allIntervals)
        if (std::abs(double(interval) - seconds) < std::abs(double(best) - seconds))
            best = interval;
    return best;
}

AppUpdater::AppUpdater(std::unique_ptr<UpdateFramework> framework, QObject* parent)
    : QObject(parent), m_framework(std::move(framework))
{
    m_framework->start({
        [this](const QString& version) { setAvailableVersion(version); },
        [this] { setAvailableVersion(std::nullopt); },
        [this] {
            setIsChecking(false);
            const std::optional<Date> date = m_framework->lastCheckDate();
            if (date != m_lastCheckDate) {
                m_lastCheckDate = date;
                emit lastCheckDateChanged();
            }
        },
    });
    setAutomaticallyChecksForUpdates(m_framework->automaticallyChecks());
    setAutomaticallyDownloadsUpdates(m_framework->automaticallyDownloads());
    // A stored 5000 is 1400 from hourly and 2200 from two hours, so 3600 is written back.
    setCheckInterval(closest(m_framework->checkInterval()));
    // Assigned without a signal, as nobody can be connected during construction.
    m_lastCheckDate = m_framework->lastCheckDate();
}

AppUpdater& AppUpdater::shared()
{
    // Call this only while the application object exists: as the parent, it deletes the updater
    // with itself.
    static AppUpdater* updater
        = new AppUpdater(std::make_unique<NoUpdateFramework>(UserDefaults::standard()), QCoreApplication::instance());
    return *updater;
}

void AppUpdater::setAutomaticallyChecksForUpdates(bool value)
{
    const bool changed = value != m_automaticallyChecks;
    m_automaticallyChecks = value;
    m_framework->setAutomaticallyChecks(value);
    if (changed)
        emit automaticallyChecksForUpdatesChanged();
}

void AppUpdater::setAutomaticallyDownloadsUpdates(bool value)
{
    const bool changed = value != m_automaticallyDownloads;
    m_automaticallyDownloads = value;
    m_framework->setAutomaticallyDownloads(value);
    if (changed)
        emit automaticallyDownloadsUpdatesChanged();
}

void AppUpdater::setCheckInterval(CheckInterval interval)
{
    const bool changed = interval != m_checkInterval;
    m_checkInterval = interval;
    m_framework->setCheckInterval(double(interval));
    if (changed)
        emit checkIntervalChanged();
}

void AppUpdater::checkForUpdates()
{
    // Must precede the call: a framework that finishes inside it would otherwise clear the flag
    // first and leave it set afterwards.
    setIsChecking(true);
    m_framework->checkForUpdates();
}

void AppUpdater::setAvailableVersion(std::optional<QString> version)
{
    if (version == m_availableVersion)
        return;
    m_availableVersion = std::move(version);
    emit availableVersionChanged();
}

void AppUpdater::setIsChecking(bool value)
{
    if (value == m_isChecking)
        return;
    m_isChecking = value;
    emit isCheckingChanged();
}

NoUpdateFramework::NoUpdateFramework(UserDefaults& defaults) : m_defaults(defaults) {}

bool NoUpdateFramework::automaticallyChecks() const
{
    return m_defaults.boolValue(automaticChecksKey).value_or(true);
}

void NoUpdateFramework::setAutomaticallyChecks(bool value)
{
    m_defaults.setValue(automaticChecksKey, value);
}

bool NoUpdateFramework::automaticallyDownloads() const
{
    return m_defaults.boolValue(automaticDownloadsKey).value_or(false);
}

void NoUpdateFramework::setAutomaticallyDownloads(bool value)
{
    m_defaults.setValue(automaticDownloadsKey, value);
}

double NoUpdateFramework::checkInterval() const
{
    // The fallback equals everyTwoHours, so closest() returns it unchanged.
    return m_defaults.doubleValue(intervalKey).value_or(7200.0);
}

void NoUpdateFramework::setCheckInterval(double seconds)
{
    m_defaults.setValue(intervalKey, seconds);
}

void NoUpdateFramework::checkForUpdates()
{
    // Nothing to ask: the check ends at once, having found nothing.
    if (m_reports.foundNoUpdate)
        m_reports.foundNoUpdate();
    // Comes last, so the version is settled before isChecking turns false.
    if (m_reports.cycleFinished)
        m_reports.cycleFinished();
}
