/*
 * Builds the panel's root views for the gallery: docked, floating, header and banners. The main
 * path goes through root(), which loads a scripted reader into a real feed, runs the event loop
 * until the rows arrive, and then puts a root model on top and selects a card. sampleRoot() is the
 * same path with the built-in notifications. The fixed time from sceneNow() dates both the samples
 * and the list, so the ages shown do not depend on the machine's clock.
 */
#include "PanelUI/Gallery/PanelViewScenes.h"

#include "Defaults/UserDefaults.h"
#include "DesignSystem/Gallery/GalleryScenes.h"
#include "NotificationActions/Testing/ScriptedNotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/Testing/ScriptedFeedReader.h"
#include "PanelUI/Banners/NotificationBannerQueue.h"
#include "PanelUI/Gallery/SampleItems.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimeZone>

#include <chrono>

namespace {

// Seven rows: the five of feed() plus two from further apps. Their IDs are distinct, which matters
// because root() waits for the feed to reach the number of rows.
QList<NotificationItem> sampleNotifications()
{
    const QDateTime now = PanelViewScenes::sceneNow();
    return SampleItems::feed(now) + QList<NotificationItem> { SampleItems::actionOnly(now), SampleItems::calendar(now) };
}

// Preferences over the scene's own store (the gallery installs one per run).
PanelPreferences& scenePreferences()
{
    return *new PanelPreferences(UserDefaults::standard(), QCoreApplication::instance());
}

// Where the selected card stands in the docked column, near enough for the caret to point at it.
const QRectF selectedCardFrame(442, 460, 396, 115);
// The ID that SampleItems::linkOnly() gives its item, which is part of feed(). If it changes
// there, it has to change here too, or the selection names no row.
const QString selectedID = QStringLiteral("com.apple.softwareupdate-2-1");

// Shared by the docked and floating scenes, which differ only in the layout passed in. Each call
// creates its own preferences object, though both read the same standard store.
QVariantMap rootScene(PanelRootModel::Layout layout)
{
    PanelUIModule::registerTypes();
    auto* root = PanelViewScenes::sampleRoot(layout, scenePreferences(), selectedID, selectedCardFrame,
                                              QCoreApplication::instance());
    return { { QStringLiteral("model"), QVariant::fromValue<QObject*>(root) } };
}

QVariantMap headerScene()
{
    PanelUIModule::registerTypes();
    auto* filter = new AppFilterModel(QCoreApplication::instance());
    auto app = [](const QString& id, const QString& name, qint64 count, bool replyable) {
        AppSummary summary;
        summary.bundleID = id;
        summary.name = name;
        summary.count = count;
        summary.isReplyable = replyable;
        return summary;
    };
    filter->setApps({ app(QStringLiteral("com.apple.MobileSMS"), QStringLiteral("Messages"), 1234, true),
                      app(QStringLiteral("net.whatsapp.WhatsApp"), QStringLiteral("WhatsApp"), 12, true),
                      app(QStringLiteral("com.tinyspeck.slackmacgap"), QStringLiteral("Slack"), 9, true),
                      app(QStringLiteral("com.example.mail"), QStringLiteral("Mail"), 7, false),
                      app(QStringLiteral("com.apple.iCal"), QStringLiteral("Calendar"), 4, false),
                      app(QStringLiteral("com.apple.reminders"), QStringLiteral("Reminders"), 3, false),
                      app(QStringLiteral("org.example.news"), QStringLiteral("News"), 2, false) });
    // Seven apps against a limit of five leave two over, which gives the More popover something to
    // show.
    filter->setVisibleLimit(5);
    return { { QStringLiteral("filter"), QVariant::fromValue<QObject*>(filter) } };
}

// Queues three items from different apps, inserted in the order calendar, plain, replyable. The
// action service travels beside the queue as a separate property.
QVariantMap bannerScene()
{
    PanelUIModule::registerTypes();
    const QDateTime now = PanelViewScenes::sceneNow();
    auto* queue = new NotificationBannerQueue(QCoreApplication::instance());
    for (const NotificationItem& item : { SampleItems::calendar(now), SampleItems::plain(now), SampleItems::replyable(now) })
        queue->insert(NotificationBannerQueue::Entry(item, false));
    auto* service = new ScriptedNotificationActionService(QCoreApplication::instance());
    return { { QStringLiteral("queue"), QVariant::fromValue<QObject*>(queue) },
             { QStringLiteral("actionService"), QVariant::fromValue<QObject*>(service) },
             { QStringLiteral("now"), now } };
}

}

namespace PanelViewScenes {

// Only builds the address and does not check that the file exists, so a misspelled name shows up
// when the scene is loaded.
QUrl sceneFile(const char* file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/Gallery/%1").arg(QLatin1String(file)));
}

// Given in UTC so the moment is the same in any time zone. An item dated five minutes earlier, for
// instance, stands at 09:36.
QDateTime sceneNow()
{
    return QDateTime(QDate(2026, 3, 2), QTime(9, 41), QTimeZone::utc());
}

PanelRootModel* sampleRoot(PanelRootModel::Layout layout, PanelPreferences& preferences, const QString& selected,
                           const QRectF& anchor, QObject* owner, std::shared_ptr<ScriptedFeedReader> reader)
{
    return root(layout, preferences, sampleNotifications(), selected, anchor, owner, std::move(reader));
}

PanelRootModel* root(PanelRootModel::Layout layout, PanelPreferences& preferences, const QList<NotificationItem>& rows,
                     const QString& selected, const QRectF& anchor, QObject* owner, std::shared_ptr<ScriptedFeedReader> reader)
{
    NotificationFeedEnvironment environment;
    // Answers yes regardless of the real permission, so the feed reads its scripted rows on a
    // machine that has not granted access.
    environment.fullDiskAccessProbe = [] { return true; };
    // Every sample notification stands in the system Notification Center.
    if (!reader)
        reader = std::make_shared<ScriptedFeedReader>();
    // Replaces the rows of a reader passed in by the caller, while the loop below adds to its live
    // IDs and leaves earlier ones in place.
    reader->rows = rows;
    for (const NotificationItem& item : rows)
        reader->live.insert(item.id());
    auto* feed = new NotificationFeed(reader, std::chrono::hours(1), std::move(environment));
    // Starts only after the reader holds its rows and live IDs, since the first fetch takes what
    // is there.
    feed->start();
    // The reader answers at once; its results arrive through the event loop.
    const QDeadlineTimer deadline(5000);
    // Runs the event loop until the rows are in, or for five seconds at most. After a timeout the
    // code carries on with what has arrived. With no rows the loop is skipped. Because events are
    // processed here, other pending work in the application may run before this function returns.
    while (feed->count() < rows.size() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    auto* service = new ScriptedNotificationActionService;
    auto* root = new PanelRootModel(layout, *feed, *service, preferences, owner);
    // Children of the root go after its members, so the feed outlives the models over it.
    feed->setParent(root);
    // The root uses the service by reference just as it does the feed, so it is handed over in the
    // same way.
    service->setParent(root);
    // Rows supplied by a caller should be dated against sceneNow() as well, or their ages will
    // look wrong.
    root->list()->setNow(sceneNow());
    // Selection comes after loading, so the row is already in the feed. With an empty ID the
    // anchor is ignored.
    if (!selected.isEmpty())
        root->navigation().select(selected, anchor);
    return root;
}

// The docked and floating entries use lambdas because rootScene() needs a layout, while the
// gallery takes a callable without arguments.
void add()
{
    PanelUIModule::registerTypes();
    GalleryScenes::add({ QStringLiteral("panel-docked"),
                         QStringLiteral("the docked panel over the sample feed, a card selected with its conversation panel out"),
                         PanelViewScenes::sceneFile("PanelDockedScene.qml"), [] { return rootScene(PanelRootModel::Layout::docked); } });
    GalleryScenes::add({ QStringLiteral("panel-floating"),
                         QStringLiteral("the floating panel over the sample feed, a card selected with its conversation panel out"),
                         PanelViewScenes::sceneFile("PanelFloatingScene.qml"), [] { return rootScene(PanelRootModel::Layout::floating); } });
    GalleryScenes::add({ QStringLiteral("panel-header"), QStringLiteral("the docked header and the floating toolbar, the More popover open"),
                         PanelViewScenes::sceneFile("PanelHeaderScene.qml"), headerScene });
    GalleryScenes::add({ QStringLiteral("panel-banners"), QStringLiteral("the banner stack with three banners"),
                         PanelViewScenes::sceneFile("PanelBannersScene.qml"), bannerScene });
}

}
