#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTracker.h"

#include "Clock/Clock.h"
#include "Logging/Log.h"
#include "Concurrency/StoreFileWriter.h"
#include "Paths/Paths.h"
#include "PrivateFiles/PrivateFiles.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeDayFile.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeTrackable.h"
#include "Workspace/ApplicationActivity.h"

#include <QDir>
#include <QMap>
#include <QMutex>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

const QLoggingCategory& screenTimeLog()
{
    return Log::category(QStringLiteral("ScreenTime"));
}

// Whole seconds from `from` to `to`, truncated toward zero.
int64_t wholeSeconds(const QDateTime& from, const QDateTime& to)
{
    return from.msecsTo(to) / 1000;
}

}

struct ScreenTimeTracker::PendingDays {
    QMutex mutex;
    QMap<QString, DailyUsage> days;
    bool writeFailed = false;
};

ScreenTimeTracker::ScreenTimeTracker(Environment environment, QObject* parent)
    : m_env(std::move(environment))
    , m_pending(std::make_shared<PendingDays>())
    , m_writer(std::make_unique<StoreFileWriter>(std::chrono::milliseconds(0)))
{
    setParent(parent);
    m_today.day = dayKey(now());
    m_timer.setInterval(m_env.checkpointInterval);
    connect(&m_timer, &QTimer::timeout, this, &ScreenTimeTracker::checkpoint);
}

// The writer goes first and writes what waits.
ScreenTimeTracker::~ScreenTimeTracker() = default;

bool ScreenTimeTracker::hasUnsavedChanges() const
{
    const QMutexLocker locker(&m_pending->mutex);
    return m_unsavedChanges || m_pending->writeFailed;
}

void ScreenTimeTracker::flushWrites()
{
    m_writer->flush();
}

void ScreenTimeTracker::takeWriteFailure()
{
    const QMutexLocker locker(&m_pending->mutex);
    if (std::exchange(m_pending->writeFailed, false))
        m_unsavedChanges = true;
}

QString ScreenTimeTracker::defaultDirectory()
{
    return Paths::join(Paths::applicationSupport(), QStringLiteral("Widgets/usage"));
}

QDateTime ScreenTimeTracker::now() const
{
    return m_env.clock.now().toQDateTime().toTimeZone(m_env.timeZone);
}

QString ScreenTimeTracker::dayKey(const QDateTime& date) const
{
    return ScreenTimeDayFile::dayKey(date.toTimeZone(m_env.timeZone).date());
}

QDateTime ScreenTimeTracker::startOfDay(const QDateTime& date) const
{
    return date.toTimeZone(m_env.timeZone).date().startOfDay(m_env.timeZone);
}

void ScreenTimeTracker::notify()
{
    ++m_revision;
    emit changed();
}

void ScreenTimeTracker::start()
{
    if (m_isRunning)
        return;
    m_isRunning = true;
    PrivateFiles::makeFolder(m_env.directory);
    pruneOldFiles();
    loadDay(m_today.day);
    const QDateTime moment = now();
    rollOverIfNeeded(moment);
    beginSessionForFrontmostApp(moment);

    m_observers.append(connect(&m_env.activity, &ApplicationActivity::activated, this, &ScreenTimeTracker::didActivate));
    m_observers.append(connect(&m_env.session, &SessionEvents::suspended, this, &ScreenTimeTracker::suspend));
    m_observers.append(connect(&m_env.session, &SessionEvents::resumed, this, &ScreenTimeTracker::resume));
    m_timer.start();
    if (!m_env.activity.isAvailable())
        qCInfo(screenTimeLog) << "No window manager reports the frontmost application: screen time counts nothing";
}

void ScreenTimeTracker::stop()
{
    if (!m_isRunning)
        return;
    // A stop after midnight first closes the old day, so no time lands on the wrong day.
    const QDateTime moment = now();
    rollOverIfNeeded(moment);
    endSession(moment);
    save();
    for (const auto& observer : std::as_const(m_observers))
        disconnect(observer);
    m_observers.clear();
    m_timer.stop();
    m_writer->flush();
    m_isRunning = false;
    m_isSuspended = false;
    notify();
}

void ScreenTimeTracker::saveNow()
{
    if (m_isRunning)
        checkpoint();
    m_writer->flush();
}

void ScreenTimeTracker::loadDay(const QString& key)
{
    const auto stored = ScreenTimeDayFile::read(m_env.directory, key);
    if (stored && stored->day == key)
        m_today = *stored;
    else
        m_today = DailyUsage{key, {}, 0};
    notify();
}

void ScreenTimeTracker::beginSessionForFrontmostApp(const QDateTime& moment)
{
    const auto front = m_isSuspended ? std::nullopt : m_env.activity.frontmostApplication();
    if (front && ScreenTimeTrackable::shouldTrack(*front, m_env.ownBundleID, m_env.ownProcess))
        openSession(front->bundleIdentifier,
                    front->localizedName.isEmpty() ? front->bundleIdentifier : front->localizedName, moment);
    else
        clearSession();
}

void ScreenTimeTracker::openSession(const QString& bundleID, const QString& name, const QDateTime& start)
{
    m_sessionBundleID = bundleID;
    m_sessionAppName = name;
    m_sessionStart = start;
    notify();
}

void ScreenTimeTracker::clearSession()
{
    if (!m_sessionBundleID && !m_sessionAppName && !m_sessionStart)
        return;
    m_sessionBundleID.reset();
    m_sessionAppName.reset();
    m_sessionStart.reset();
    notify();
}

void ScreenTimeTracker::endSession(const QDateTime& end, std::optional<QDateTime> lowerBound)
{
    const auto bundleID = m_sessionBundleID;
    const auto name = m_sessionAppName;
    const auto start = m_sessionStart;
    clearSession();
    if (!bundleID || !start || m_isSuspended)
        return;
    const QDateTime bound = lowerBound.value_or(startOfDay(end));
    const QDateTime effectiveStart = std::max(*start, bound);
    const int64_t seconds = wholeSeconds(effectiveStart, end);
    if (seconds <= 0)
        return;
    const auto entry = std::find_if(m_today.apps.begin(), m_today.apps.end(),
                                    [&](const AppUsage& app) { return app.bundleID == *bundleID; });
    if (entry != m_today.apps.end())
        entry->seconds += seconds;
    else
        m_today.apps.append({*bundleID, name.value_or(*bundleID), seconds});
    m_unsavedChanges = true;
    notify();
}

void ScreenTimeTracker::didActivate(qint64 processIdentifier)
{
    if (processIdentifier <= 0 || m_isSuspended)
        return;
    const auto application = m_env.activity.application(processIdentifier);
    if (!application || application->bundleIdentifier.isEmpty())
        return;
    if (m_sessionBundleID == application->bundleIdentifier)
        return;
    const QDateTime moment = now();
    rollOverIfNeeded(moment);
    if (m_sessionBundleID) {
        ++m_today.switchCount;
        notify();
    }
    endSession(moment);
    if (ScreenTimeTrackable::shouldTrack(*application, m_env.ownBundleID, m_env.ownProcess))
        openSession(application->bundleIdentifier,
                    application->localizedName.isEmpty() ? application->bundleIdentifier : application->localizedName,
                    moment);
    m_unsavedChanges = true;
}

void ScreenTimeTracker::checkpoint()
{
    takeWriteFailure();
    const QDateTime moment = now();
    rollOverIfNeeded(moment);
    if (!m_unsavedChanges && !m_sessionStart)
        return;
    if (m_sessionBundleID && m_sessionAppName && m_sessionStart && !m_isSuspended) {
        const QString bundleID = *m_sessionBundleID;
        const QString name = *m_sessionAppName;
        endSession(moment);
        openSession(bundleID, name, moment);
    }
    save();
}

void ScreenTimeTracker::rollOverIfNeeded(const QDateTime& moment)
{
    const QString key = dayKey(moment);
    if (key == m_today.day)
        return;
    const auto bundleID = m_sessionBundleID;
    const auto name = m_sessionAppName;
    const QDateTime dayStart = startOfDay(moment);
    if (m_sessionStart) {
        // The old day gets the session up to midnight.
        endSession(dayStart, startOfDay(dayStart.addSecs(-1)));
    }
    clearSession();
    save();
    loadDay(key);
    if (bundleID && !m_isSuspended)
        openSession(*bundleID, name.value_or(*bundleID), dayStart);
    pruneOldFiles();
}

void ScreenTimeTracker::suspend()
{
    if (m_isSuspended)
        return;
    // A suspension after midnight closes the old day first.
    const QDateTime moment = now();
    rollOverIfNeeded(moment);
    endSession(moment);
    m_isSuspended = true;
    save();
    notify();
}

void ScreenTimeTracker::resume()
{
    if (!m_isSuspended)
        return;
    m_isSuspended = false;
    const QDateTime moment = now();
    rollOverIfNeeded(moment);
    beginSessionForFrontmostApp(moment);
    notify();
}

void ScreenTimeTracker::save()
{
    if (!m_isRunning)
        return;
    {
        const QMutexLocker locker(&m_pending->mutex);
        m_pending->days.insert(m_today.day, m_today);
    }
    m_unsavedChanges = false;
    m_writer->schedule([pending = m_pending, directory = m_env.directory] {
        QMap<QString, DailyUsage> days;
        {
            const QMutexLocker locker(&pending->mutex);
            days = std::exchange(pending->days, {});
        }
        for (const DailyUsage& day : std::as_const(days)) {
            QString error;
            if (ScreenTimeDayFile::write(directory, day, &error))
                continue;
            // Unsaved again, so the next checkpoint writes the newest state.
            qCWarning(screenTimeLog) << "Could not write the usage of" << day.day << "to" << directory << ":" << error;
            const QMutexLocker locker(&pending->mutex);
            pending->writeFailed = true;
        }
    });
}

void ScreenTimeTracker::pruneOldFiles()
{
    const QDate cutoff = now().date().addDays(-30);
    if (!cutoff.isValid())
        return;
    ScreenTimeDayFile::prune(m_env.directory, ScreenTimeDayFile::dayKey(cutoff));
}

ScreenTimeSnapshot ScreenTimeTracker::snapshot(const QDateTime& date) const
{
    QList<AppUsage> apps = m_today.apps;
    if (m_sessionBundleID && m_sessionStart && !m_isSuspended) {
        const int64_t live = std::max<int64_t>(0, wholeSeconds(std::max(*m_sessionStart, startOfDay(date)), date));
        const auto entry = std::find_if(apps.begin(), apps.end(),
                                        [&](const AppUsage& app) { return app.bundleID == *m_sessionBundleID; });
        if (entry != apps.end())
            entry->seconds += live;
        else if (live >= 1)
            apps.append({*m_sessionBundleID, m_sessionAppName.value_or(*m_sessionBundleID), live});
    }
    apps.removeIf([](const AppUsage& app) { return app.seconds <= 0; });
    std::stable_sort(apps.begin(), apps.end(), [](const AppUsage& a, const AppUsage& b) { return a.seconds > b.seconds; });
    ScreenTimeSnapshot result;
    result.apps = apps;
    result.switchCount = m_today.switchCount;
    for (const AppUsage& app : apps)
        result.totalSeconds += app.seconds;
    return result;
}

std::optional<QString> ScreenTimeTracker::icon(const QString& bundleID)
{
    const auto cached = m_icons.constFind(bundleID);
    if (cached != m_icons.constEnd())
        return *cached;
    const auto found = m_env.iconLookup ? m_env.iconLookup(bundleID) : std::nullopt;
    if (!found)
        return std::nullopt;
    m_icons.insert(bundleID, *found);
    return found;
}

QVariantMap ScreenTimeTracker::snapshotAt(const QDateTime& date) const
{
    const ScreenTimeSnapshot shot = snapshot(date.isValid() ? date : now());
    QVariantList apps;
    for (const AppUsage& app : shot.apps)
        apps.append(QVariantMap{{QStringLiteral("bundleID"), app.bundleID},
                                {QStringLiteral("appName"), app.appName},
                                {QStringLiteral("seconds"), qint64(app.seconds)}});
    return {{QStringLiteral("totalSeconds"), qint64(shot.totalSeconds)},
            {QStringLiteral("switchCount"), qint64(shot.switchCount)},
            {QStringLiteral("apps"), apps}};
}

QString ScreenTimeTracker::iconURL(const QString& bundleID)
{
    const auto path = icon(bundleID);
    return path ? QUrl::fromLocalFile(*path).toString() : QString();
}
