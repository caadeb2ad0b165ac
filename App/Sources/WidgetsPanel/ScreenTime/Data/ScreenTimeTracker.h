#pragma once

#include "WidgetsPanel/ScreenTime/Data/ScreenTimeRecords.h"
#include "WidgetsPanel/Store/WidgetProviders.h"
#include "Session/SessionEvents.h"

#include <QDateTime>
#include <QPointer>
#include <QTimeZone>
#include <QTimer>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class StoreFileWriter;

class ApplicationActivity;
class Clock;
struct ActiveApplication;

// Screen time of our own: how long each application is frontmost, day by day, counted in
// sessions that close on every switch, at a checkpoint every minute, at midnight and while
// the user is away; one JSON file per day in the usage folder, kept 30 days. Main thread;
// the day files are written on a thread of their own (stop() waits for them).
class ScreenTimeTracker final : public ScreenTimeProvider {
    Q_OBJECT
    // Bumped whenever today or the open session changes: views redraw on it.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString sessionBundleID READ sessionBundleIDText NOTIFY changed)

public:
    struct Environment {
        ApplicationActivity& activity;
        SessionEvents& session;
        const Clock& clock;
        QString directory;        // the usage folder
        QTimeZone timeZone = QTimeZone::systemTimeZone();
        QString ownBundleID = QStringLiteral("com.kestovan.app");
        qint64 ownProcess = 0;    // the program's own process id, never counted
        std::chrono::milliseconds checkpointInterval{60000};
        // The application's icon file for an identifier, or nothing.
        std::function<std::optional<QString>(const QString&)> iconLookup;
    };

    explicit ScreenTimeTracker(Environment environment, QObject* parent = nullptr);
    ~ScreenTimeTracker() override;

    // The usage folder under Application Support.
    static QString defaultDirectory();

    void start() override;
    void stop() override;
    void saveNow() override;

    bool isRunning() const { return m_isRunning; }
    bool isSuspended() const { return m_isSuspended; }
    const DailyUsage& today() const { return m_today; }
    std::optional<QString> sessionBundleID() const { return m_sessionBundleID; }
    std::optional<QString> sessionAppName() const { return m_sessionAppName; }
    std::optional<QDateTime> sessionStart() const { return m_sessionStart; }
    // Changes not yet handed to the writer, or whose last write failed.
    bool hasUnsavedChanges() const;
    // Waits until every day handed to the writer is written (or failed).
    void flushWrites();
    int revision() const { return m_revision; }
    QString sessionBundleIDText() const { return m_sessionBundleID.value_or(QString()); }

    // The day so far with the open session up to `date`, without zeros, longest first.
    ScreenTimeSnapshot snapshot(const QDateTime& date) const;
    // The icon file of an application, looked up once; nothing when unknown (asked again).
    std::optional<QString> icon(const QString& bundleID);

    // The checkpoint, run by the timer every minute (tests call it directly).
    void checkpoint();

    // For the views: the snapshot at `date` as {totalSeconds, switchCount, apps: [{bundleID,
    // appName, seconds}]}, and an icon's URL ("" when none).
    Q_INVOKABLE QVariantMap snapshotAt(const QDateTime& date) const;
    Q_INVOKABLE QString iconURL(const QString& bundleID);

signals:
    void changed();

private:
    QDateTime now() const;
    QString dayKey(const QDateTime& date) const;
    QDateTime startOfDay(const QDateTime& date) const;
    void rollOverIfNeeded(const QDateTime& now);
    void beginSessionForFrontmostApp(const QDateTime& now);
    void didActivate(qint64 processIdentifier);
    void endSession(const QDateTime& end, std::optional<QDateTime> lowerBound = std::nullopt);
    void openSession(const QString& bundleID, const QString& name, const QDateTime& start);
    void clearSession();
    void suspend();
    void resume();
    void save();
    // A write that failed since the last look leaves its changes unsaved.
    void takeWriteFailure();
    void pruneOldFiles();
    void loadDay(const QString& key);
    void notify();

    Environment m_env;
    DailyUsage m_today;
    std::optional<QString> m_sessionBundleID;
    std::optional<QString> m_sessionAppName;
    std::optional<QDateTime> m_sessionStart;
    bool m_isRunning = false;
    bool m_isSuspended = false;
    bool m_unsavedChanges = false;
    QTimer m_timer;
    QList<QMetaObject::Connection> m_observers;
    QHash<QString, QString> m_icons;
    int m_revision = 0;
    // What waits for the writer's thread: the newest state of each day, and whether a write failed.
    struct PendingDays;
    std::shared_ptr<PendingDays> m_pending;
    std::unique_ptr<StoreFileWriter> m_writer;
};
