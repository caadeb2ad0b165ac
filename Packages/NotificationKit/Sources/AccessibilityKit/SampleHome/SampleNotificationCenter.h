#pragma once

#include "NotificationModels/NotificationItem.h"
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"

#include <QDeadlineTimer>
#include <QFileSystemWatcher>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>

class NotificationDatabaseReader;

// The sample run's Notification Center: a simulated one kept in step with the sample home, so
// that whatever the program does to the Notification Center shows in its own feed, as on the
// real system. A row added to the home's database shows as a banner for 5 s and in the panel;
// a notification closed, opened, answered or replied to there loses its row; a reply to a
// Messages notification becomes the user's own message in the Messages database; "Clear All"
// removes every row; a pressed action is logged and kept in pressedActions(). The database is
// read again when its file or folder changes, never on a clock. Lives on the GUI thread; reads
// and writes run off it.
class SampleNotificationCenter : public QObject {
    Q_OBJECT
public:
    // Builds the simulation over the home of Paths::root() and installs it as the platform's
    // Notification Center. Nothing without a Notification Center database there.
    static std::unique_ptr<SampleNotificationCenter> createForSampleHome(QObject* parent = nullptr);

    SampleNotificationCenter(std::shared_ptr<SimulatedNotificationCenter> simulation, QString notificationDatabase,
                             QString messagesDatabase, QObject* parent = nullptr);
    ~SampleNotificationCenter() override;

    // Shows the rows already there in the panel (without banners), then looks for new and
    // removed rows whenever the database changes.
    void start();
    SimulatedNotificationCenter& simulation() { return *m_simulation; }

    // The sample home's Messages: a text sent to `handle` becomes the user's own message in the
    // home's Messages database; whether it was written.
    QFuture<bool> sendMessage(const QString& handle, const QString& text);

    // The program's end: takes in what the simulation did and was not handled yet (the
    // notifications a long Clear closed so far), writes it to the home and from then on writes
    // nothing more; whether every change was written by `deadline`. A Clear's closes are
    // written together, so this waits for one write, not one per notification.
    bool finishWrites(QDeadlineTimer deadline);

    struct PressedAction {
        QString itemID;
        QString label;
    };
    QList<PressedAction> pressedActions() const { return m_pressed; }

    static constexpr int bannerMilliseconds = 5000;

    // How a notification item shows in the simulation.
    static SimulatedNotificationCenter::Notification notificationFor(const NotificationItem& item);

signals:
    // A read of the database was applied to the simulation.
    void synchronized();
    // A change was written to the home's databases.
    void homeChanged();

private:
    void watchDatabase();
    void poll();
    void show(const QList<NotificationItem>& items, bool asBanners);
    void handle(const SimulatedNotificationCenter::Event& event);
    QFuture<bool> write(std::function<bool()> change);
    void deleteRow(qint64 row);

    std::shared_ptr<SimulatedNotificationCenter> m_simulation;
    QString m_notificationDatabase;
    QString m_messagesDatabase;
    std::unique_ptr<NotificationDatabaseReader> m_reader;
    // What answering a shown notification needs of it, by its id: the whole item would keep
    // every notification of a burst twice over.
    struct Origin {
        QString appBundleID;
        std::optional<QString> senderHandle;
    };
    QHash<QString, Origin> m_items;
    QList<PressedAction> m_pressed;
    QFileSystemWatcher m_databaseWatcher;
    QThreadPool m_writer; // one thread: writes happen in order
    // Rows of closed notifications not deleted yet: one write takes every row waiting then.
    struct PendingDeletes {
        QMutex mutex;
        QList<qint64> rows;
        bool queued = false;
    };
    std::shared_ptr<PendingDeletes> m_deletes = std::make_shared<PendingDeletes>();
    bool m_ended = false;
    bool m_polling = false;
    bool m_changedWhilePolling = false;
    bool m_started = false;
};
