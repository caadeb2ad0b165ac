#include "AccessibilityKit/SampleHome/SampleNotificationCenter.h"

#include "AccessibilityKit/SampleHome/SampleHomeWriter.h"
#include "Logging/Log.h"
#include "NotificationModels/ViewText.h"
#include "NotificationStore/Database/NotificationDatabaseLocator.h"
#include "NotificationStore/Database/NotificationDatabaseReader.h"
#include "Paths/Paths.h"
#include "Concurrency/HandOff.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFuture>
#include <QTimer>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

const QLoggingCategory& sampleNotificationCenterLog()
{
    return Log::category(QStringLiteral("SampleNotificationCenter"));
}

}

std::unique_ptr<SampleNotificationCenter> SampleNotificationCenter::createForSampleHome(QObject* parent)
{
    const auto database = NotificationDatabaseLocator::resolvePath();
    if (!database)
        return nullptr;
    auto simulation = std::make_shared<SimulatedNotificationCenter>();
    simulation->install();
    return std::make_unique<SampleNotificationCenter>(simulation, *database, Paths::inHome(QStringLiteral("Library/Messages/chat.db")), parent);
}

SampleNotificationCenter::SampleNotificationCenter(std::shared_ptr<SimulatedNotificationCenter> simulation, QString notificationDatabase,
                                                   QString messagesDatabase, QObject* parent)
    : QObject(parent)
    , m_simulation(std::move(simulation))
    , m_notificationDatabase(std::move(notificationDatabase))
    , m_messagesDatabase(std::move(messagesDatabase))
{
    NotificationReaderConfiguration configuration;
    // The system's Notification Center holds every notification, not only the newest ones of
    // the week the panel lists: an app's older notifications can be closed there too.
    configuration.maxRows = std::numeric_limits<qint64>::max();
    configuration.maxAge = 100 * 365.25 * 86400; // a century: any row a sample home holds
    // The file it watches and writes to, whatever the locator would pick.
    configuration.databasePath = m_notificationDatabase;
    m_reader = std::make_unique<NotificationDatabaseReader>(configuration);
    m_writer.setMaxThreadCount(1);
    // A write changes the file; the folder shows its journal coming and going and a file
    // replaced by a rename, which the file's own watch would lose.
    connect(&m_databaseWatcher, &QFileSystemWatcher::fileChanged, this, &SampleNotificationCenter::poll);
    connect(&m_databaseWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watchDatabase();
        poll();
    });
    // Events may come from any thread that acted on the simulation; handle them here.
    connect(m_simulation.get(), &SimulatedNotificationCenter::eventOccurred, this, &SampleNotificationCenter::handle, Qt::QueuedConnection);
}

SampleNotificationCenter::~SampleNotificationCenter()
{
    m_writer.waitForDone();
}

void SampleNotificationCenter::watchDatabase()
{
    const QString folder = QFileInfo(m_notificationDatabase).absolutePath();
    if (!m_databaseWatcher.directories().contains(folder))
        m_databaseWatcher.addPath(folder);
    if (QFileInfo::exists(m_notificationDatabase) && !m_databaseWatcher.files().contains(m_notificationDatabase))
        m_databaseWatcher.addPath(m_notificationDatabase);
}

SimulatedNotificationCenter::Notification SampleNotificationCenter::notificationFor(const NotificationItem& item)
{
    SimulatedNotificationCenter::Notification n;
    n.id = item.id();
    n.appName = item.appName();
    // A banner shows the start of each text: the simulation keeps that much, not a second
    // whole copy of a notification of megabytes beside the program's own item.
    const auto shown = [](const QString& text) { return ViewText::bounded(text, ViewText::blockLength); };
    n.title = item.title() == item.appBundleID() ? QString() : shown(item.title());
    n.subtitle = shown(item.subtitle().value_or(QString()));
    n.body = shown(item.body().value_or(QString()));
    // The banner has its own close and reply actions.
    for (const NotificationAction& action : item.actions())
        if (action.title().compare(QStringLiteral("Close"), Qt::CaseInsensitive) != 0
            && action.title().compare(QStringLiteral("Reply"), Qt::CaseInsensitive) != 0)
            n.actions.append(action.title());
    const auto reply = item.replyCapability().kind();
    n.canReply = reply == ReplyCapability::Kind::axReply || reply == ReplyCapability::Kind::appleScript;
    return n;
}

void SampleNotificationCenter::start()
{
    if (m_started)
        return;
    m_started = true;
    m_polling = true;
    watchDatabase();
    QPointer<SampleNotificationCenter> self(this);
    handOff(m_reader->fetchLatest(), this, [self](const QList<NotificationItem>& items) {
        if (!self)
            return;
        self->show(items, false);
        self->m_polling = false;
        emit self->synchronized();
        // A change during the first read is read now.
        if (std::exchange(self->m_changedWhilePolling, false))
            self->poll();
    });
}

void SampleNotificationCenter::poll()
{
    // A write brings several changes of the file and its folder: one read at a time, and one
    // more after it for what changed while it ran.
    if (m_polling) {
        m_changedWhilePolling = true;
        return;
    }
    m_polling = true;
    QPointer<SampleNotificationCenter> self(this);
    handOff(m_reader->fetchNew(), this, [self](const QList<NotificationItem>& items) {
        if (!self)
            return;
        self->show(items, true);
        handOff(self->m_reader->fetchLiveIDs(), self.data(), [self](const std::optional<QSet<QString>>& live) {
            if (!self)
                return;
            if (live)
                for (const QString& id : self->m_simulation->notificationIds())
                    if (!live->contains(id)) {
                        self->m_simulation->remove(id);
                        self->m_items.remove(id);
                    }
            self->m_polling = false;
            emit self->synchronized();
            if (std::exchange(self->m_changedWhilePolling, false))
                self->poll();
        });
    });
}

void SampleNotificationCenter::show(const QList<NotificationItem>& items, bool asBanners)
{
    // Oldest first, so the newest ends up on top as it would on arrival.
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        m_items.insert(it->id(), Origin { it->appBundleID(), it->senderHandle() });
        m_simulation->deliver(notificationFor(*it), asBanners);
        if (asBanners) {
            const QString id = it->id();
            QTimer::singleShot(bannerMilliseconds, this, [this, id] { m_simulation->retractBanner(id); });
        }
    }
}

void SampleNotificationCenter::handle(const SimulatedNotificationCenter::Event& event)
{
    if (m_ended)
        return;
    using Kind = SimulatedNotificationCenter::Event::Kind;
    const Origin item = m_items.value(event.notificationId);
    switch (event.kind) {
    case Kind::opened:
    case Kind::closed:
    case Kind::actionPressed:
    case Kind::replied: {
        if (event.kind == Kind::actionPressed) {
            m_pressed.append({ event.notificationId, event.detail });
            qCInfo(sampleNotificationCenterLog).noquote() << "pressed" << Log::redacted(sampleNotificationCenterLog(), event.detail) << "on" << item.appBundleID;
        }
        m_items.remove(event.notificationId);
        const auto row = SampleHomeWriter::rowOfItemID(event.notificationId, item.appBundleID);
        const QString database = m_notificationDatabase;
        const bool isMessages = item.appBundleID.compare(QStringLiteral("com.apple.MobileSMS"), Qt::CaseInsensitive) == 0;
        const std::optional<QString> handle = item.senderHandle;
        const QString messages = m_messagesDatabase;
        const QString text = event.detail;
        const double now = Date::fromQDateTime(QDateTime::currentDateTimeUtc()).secondsSinceReferenceDate;
        const bool replied = event.kind == Kind::replied;
        if (replied && isMessages && handle) {
            write([=] {
                const bool deleted = !row || SampleHomeWriter::deleteRecord(database, *row);
                return SampleHomeWriter::addSentMessage(messages, *handle, text, now) && deleted;
            });
        } else if (row) {
            deleteRow(*row);
        }
        break;
    }
    case Kind::cleared: {
        m_items.clear();
        const QString database = m_notificationDatabase;
        write([database] { return SampleHomeWriter::deleteAllRecords(database); });
        break;
    }
    default:
        break;
    }
}

void SampleNotificationCenter::deleteRow(qint64 row)
{
    {
        QMutexLocker lock(&m_deletes->mutex);
        m_deletes->rows.append(row);
        if (std::exchange(m_deletes->queued, true))
            return; // the write already waiting takes it
    }
    write([deletes = m_deletes, database = m_notificationDatabase] {
        QList<qint64> rows;
        {
            QMutexLocker lock(&deletes->mutex);
            rows.swap(deletes->rows);
            deletes->queued = false;
        }
        return SampleHomeWriter::deleteRecords(database, rows);
    });
}

bool SampleNotificationCenter::finishWrites(QDeadlineTimer deadline)
{
    // What the simulation recorded on other threads waits in this object's queue.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_ended = true;
    const bool written = m_writer.waitForDone(int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max())));
    if (!written)
        qCWarning(sampleNotificationCenterLog) << "the end came before the sample home took every change of its Notification Center";
    return written;
}

QFuture<bool> SampleNotificationCenter::sendMessage(const QString& handle, const QString& text)
{
    const QString messages = m_messagesDatabase;
    const double now = Date::fromQDateTime(QDateTime::currentDateTimeUtc()).secondsSinceReferenceDate;
    return write([messages, handle, text, now] { return SampleHomeWriter::addSentMessage(messages, handle, text, now); });
}

QFuture<bool> SampleNotificationCenter::write(std::function<bool()> change)
{
    QPointer<SampleNotificationCenter> self(this);
    return handOff(QtConcurrent::run(&m_writer, std::move(change)), this, [self](bool written) {
        if (self)
            emit self->homeChanged();
        return written;
    });
}
