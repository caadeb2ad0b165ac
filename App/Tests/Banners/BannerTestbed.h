/*
 * Sets up a real BannerController on a real NotificationFeed, with time moved by hand and
 * recording doubles at the edges. Rows start in the scripted reader and pass through the feed to
 * the controller, whose effects are then read back from the doubles. A test fills in the rows and
 * the start options first, calls start(), and then drives events with advance() or catchBanners().
 * The doubles answer with finished futures, and settle() runs the queued work that follows.
 */
#pragma once

#include "Banners/BannerController.h"
#include "Banners/BannerPanelHost.h"
#include "Banners/BannerSounds.h"
#include "Banners/BannerSurface.h"
#include "AccessibilityKit/SystemBannerInterception.h"
#include "Banners/Timeline.h"
#include "Clock/Clock.h"
#include "NotificationActions/NotificationActionService.h"
#include "NotificationFeed/NotificationFeed.h"
#include "NotificationFeed/NotificationFeedReader.h"
#include "PanelUI/Components/Card/CardController.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/Waiting.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <map>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in QString's own
// namespace. It makes failed comparisons show quoted text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The moment every test starts at.
inline constexpr double startDate = 800000000;

// Tests fill this in with designated initializers, which must follow the order of declaration:
// moving a field breaks callers that name it together with its neighbours.
struct ItemRecipe {
    QString id;
    QString app = QStringLiteral("com.example.app");
    double age = 0; // seconds before the start
    QString title = QStringLiteral("Title");
    std::optional<QString> body = std::nullopt;
    ReplyCapability reply = ReplyCapability::openApp();
    QString appName = QStringLiteral("Example");
    std::optional<bool> requestsSound = std::nullopt;
    QList<NotificationAction> actions = {};
};

inline NotificationItem makeItem(const ItemRecipe& recipe)
{
    NotificationItemFields fields;
    fields.id = recipe.id;
    fields.appBundleID = recipe.app;
    fields.appName = recipe.appName;
    fields.title = recipe.title;
    fields.body = recipe.body;
    // A larger age means an older item: age 60 gives 799999940, while a negative age lies after
    // the start.
    fields.timestamp = Date { startDate - recipe.age };
    fields.replyCapability = recipe.reply;
    fields.requestsSound = recipe.requestsSound;
    fields.actions = recipe.actions;
    return NotificationItem(std::move(fields));
}

inline SystemBanner bannerFor(const QString& title, const std::optional<QString>& body = std::nullopt, bool isAlert = false,
                              const QString& appName = QString())
{
    SystemBanner banner;
    // The separators stay even when a part is missing: title "Ana" with no app name and no body
    // gives " Ana ", with a space at both ends.
    banner.text = appName + u' ' + title + u' ' + body.value_or(QString());
    banner.title = title;
    // Stays optional, because shows() treats a missing body differently from an empty one.
    banner.body = body;
    banner.isAlert = isAlert;
    banner.appName = appName;
    return banner;
}

inline QStringList queuedItemIDs(const NotificationBannerQueue& queue)
{
    QStringList ids;
    for (const NotificationBannerQueue::Entry& entry : queue.entries())
        ids.append(entry.item.id());
    return ids;
}

// The database of the test: rows present now, and rows that arrive with a given poll.
class ArrivingRowsReader final : public NotificationFeedReader {
public:
    QList<NotificationItem> rows;                        // newest first
    std::map<int, QList<NotificationItem>> arrivingAtPoll; // poll number (from 1) -> new rows
    // Counts calls of fetchNew() only; fetchLatest() and fetchLiveIDs() leave it alone.
    int polls = 0;

    QFuture<ReadRows> fetchLatest() override { return QtFuture::makeReadyFuture(ReadRows::ofItems(rows)); }
    QFuture<QList<NotificationItem>> fetchNew() override
    {
        ++polls;
        // The count() check keeps operator[] from adding an empty entry for a poll with no
        // arrivals. As the number was raised just before, the first poll looks up key 1.
        const QList<NotificationItem> batch = arrivingAtPoll.count(polls) ? arrivingAtPoll[polls] : QList<NotificationItem>();
        // Putting the batch in front keeps the rows newest first, provided the batch is in that
        // order itself. From here on the new rows also show up in fetchLatest() and
        // fetchLiveIDs().
        rows = batch + rows;
        // The explicit type and the temporary make the whole list a single result. Qt also has an
        // overload for a const QList that yields one result per element, which would not fit this
        // return type.
        return QtFuture::makeReadyFuture<QList<NotificationItem>>(QList<NotificationItem>(batch));
    }
    QFuture<std::optional<QSet<QString>>> fetchLiveIDs() override
    {
        QSet<QString> ids;
        for (const NotificationItem& row : rows)
            ids.insert(row.id());
        // The optional is filled even when there are no rows, so an empty database reads as
        // "nothing is live" and not as "unknown". A test that takes a row out of rows makes its id
        // vanish here.
        return QtFuture::makeReadyFuture(std::optional<QSet<QString>>(ids));
    }
};

// The banner window without a screen: where the controller put it and whether the pointer
// rests on it.
class FakeSurface final : public BannerSurface {
public:
    bool visible = false;
    QRect currentFrame;
    // Begins 25 below the screen's top and ends at y 900. QRect::right() is inclusive, so it gives
    // 1439 and not 1440.
    QRect available { 0, 25, 1440, 875 };
    bool pointerInside = false;
    // Goes up on every call, also when the surface is already visible, so repeated ordering to the
    // front can be told from a single one.
    int orderFrontCount = 0;

    bool isVisible() const override { return visible; }
    void orderFront() override
    {
        visible = true;
        ++orderFrontCount;
    }
    void orderOut() override { visible = false; }
    QRect frame() const override { return currentFrame; }
    void setFrame(const QRect& frame) override { currentFrame = frame; }
    std::optional<QRect> mainScreenAvailableFrame() const override { return available; }
    bool containsPointer() const override { return pointerInside; }
};

// The interceptor: a banner shows an item with the same title (and body, when it has one).
class ScriptedInterception final : public SystemBannerInterception {
public:
    bool enabled = false;
    // Only sets the answer of open(); the banner is recorded in opened either way. closeSucceeds
    // does the same for close().
    bool pressSucceeds = true;
    bool closeSucceeds = true;
    QStringList stillWaiting; // titles of alerts the system still shows
    QList<SystemBanner> opened;
    QList<SystemBanner> closed;
    int restoreCount = 0;
    // Filled in by start() and called by catchBanners() to play the part of the system showing
    // banners.
    Handler handler;

    bool isEnabled() const override { return enabled; }
    void setEnabled(bool value) override { enabled = value; }
    void restoreStrandedWindows() override { ++restoreCount; }
    bool open(const SystemBanner& banner) override
    {
        opened.append(banner);
        return pressSucceeds;
    }
    bool close(const SystemBanner& banner) override
    {
        closed.append(banner);
        return closeSucceeds;
    }
    // Compares titles alone, so two alerts with the same title are both waiting or both gone.
    bool isWaiting(const SystemBanner& banner) override { return stillWaiting.contains(banner.title); }
    bool shows(const SystemBanner& banner, const NotificationItem& item) const override
    {
        // The app name plays no part: items of two apps with equal titles both match a banner
        // without a body.
        return banner.title == item.title() && (!banner.body || banner.body == item.body());
    }
};

class FakePanelHost final : public BannerPanelHost {
public:
    bool visible = false;
    QList<QPair<QString, bool>> replies; // item id, isLoading
    QList<QPair<QString, QString>> resolved;
    QStringList cancelled;

    bool isPanelVisible() const override { return visible; }
    void showReply(const NotificationItem& item, bool isLoading) override { replies.append({ item.id(), isLoading }); }
    void resolvePendingReply(const QString& pendingID, const NotificationItem& item) override { resolved.append({ pendingID, item.id() }); }
    void cancelPendingReply(const QString& pendingID) override { cancelled.append(pendingID); }
};

class RecordingSounds final : public BannerSounds {
public:
    // Keeps the sound request exactly as passed, so a test can tell an absent request from an
    // explicit false.
    QList<QPair<QString, std::optional<bool>>> played;
    int alertSounds = 0;

    void learn(const QList<NotificationItem>&) override { }
    void playSound(const QString& bundleID, std::optional<bool> requestsSound) override { played.append({ bundleID, requestsSound }); }
    void playAlertSound() override { ++alertSounds; }
};

class RecordingActionService final : public NotificationActionService {
public:
    QStringList opened;
    QStringList dismissed;

    QFuture<ActionOutcome> perform(const NotificationAction&, const NotificationItem&) override
    {
        return QtFuture::makeReadyFuture(ActionOutcome::succeeded);
    }
    QFuture<ActionOutcome> open(const NotificationItem& item) override
    {
        opened.append(item.id());
        return QtFuture::makeReadyFuture(ActionOutcome::succeeded);
    }
    QFuture<RemovalResult> dismiss(const QList<NotificationItem>& items) override
    {
        for (const NotificationItem& item : items)
            dismissed.append(item.id());
        // Reports every item as removed: three items give 3, and an empty list gives 0, still as a
        // success.
        return QtFuture::makeReadyFuture(RemovalResult { int(items.size()), ActionOutcome::succeeded });
    }
    QFuture<ClearAllResult> clearAll() override { return QtFuture::makeReadyFuture(ClearAllResult {}); }
    // Banners never reply, react or mark read.
    QFuture<ReplyResult> sendReply(const NotificationItem&, const QString&, const std::optional<QUrl>&) override
    {
        return QtFuture::makeReadyFuture(ReplyResult {ActionOutcome::failed, true});
    }
    QFuture<ActionOutcome> replyWithVoiceMessage(const NotificationItem&, const QUrl&, const std::optional<QString>&) override
    {
        return QtFuture::makeReadyFuture(ActionOutcome::failed);
    }
    QFuture<ActionOutcome> react(const SlackReaction&, const NotificationItem&) override
    {
        return QtFuture::makeReadyFuture(ActionOutcome::failed);
    }
    QFuture<ActionOutcome> markRead(const NotificationItem&) override { return QtFuture::makeReadyFuture(ActionOutcome::failed); }
    ConnectorStatus connectorStatus(const NotificationItem&) const override { return ConnectorStatus::unsupported(); }
};

// A controller over a real feed with a scripted database, a window without a screen and
// time that moves only when the test says so.
class BannerTestbed : public testing::Test {
protected:
    // Declared first because preferences is built from its defaults; members are destroyed in
    // reverse order, so it also outlives everything below.
    TemporaryHome home;
    PanelPreferences preferences { home.defaults() };
    std::shared_ptr<ArrivingRowsReader> reader = std::make_shared<ArrivingRowsReader>();
    std::unique_ptr<NotificationFeed> feed;
    ManualTimeline timeline;
    FixedClock clock { Date { startDate } };
    RecordingSounds sounds;
    RecordingActionService actionService;
    FakePanelHost center;
    // Not owned: the controller's side holds the object. Null until start() has the fake made,
    // null throughout with usesRealWindow, and dangling once the controller is gone.
    FakeSurface* surface = nullptr;
    ScriptedInterception* interceptor = nullptr;
    std::function<bool(Date)> hadPanelOpen = [](Date) { return false; };
    QStringList applicationFolders;
    std::unique_ptr<BannerController> controller;
    int uuids = 0;
    // Read once in start(), so it has to be set before that call.
    bool usesRealWindow = false; // the banner window with the real banner view, offscreen
    // The interceptor to use instead of the scripted one (`interceptor` then stays null).
    SystemBannerInterception::Factory makeInterceptor;

    // Builds and starts everything over the rows in the reader.
    void start()
    {
        NotificationFeedEnvironment environment;
        environment.defaults = &home.defaults();
        environment.fullDiskAccessProbe = [] { return true; };
        feed = std::make_unique<NotificationFeed>(reader, std::chrono::hours(1), environment);
        feed->start();
        // Runs the feed's queued start-up work before a controller is built on it.
        settle();

        BannerEnvironment banners;
        banners.preferences = &preferences;
        // The environment carries plain pointers to fixture members, so these must outlive the
        // controller.
        banners.timeline = &timeline;
        banners.clock = &clock;
        banners.sounds = &sounds;
        // With the real window the factory is left unset and surface stays null.
        if (!usesRealWindow)
            banners.makeSurface = [this](NotificationBannerQueue&) {
                auto made = std::make_unique<FakeSurface>();
                // The raw pointer has to be taken before the return, which moves ownership out of
                // made.
                surface = made.get();
                return made;
            };
        banners.makeInterceptor = makeInterceptor;
        if (!banners.makeInterceptor)
            banners.makeInterceptor = [this](SystemBannerInterception::Handler handler) {
                auto made = std::make_unique<ScriptedInterception>();
                made->handler = std::move(handler);
                interceptor = made.get();
                return made;
            };
        // Looks the member up on each call instead of copying it, so a test can replace
        // hadPanelOpen after start() too.
        banners.hadPanelOpen = [this](Date date) { return hadPanelOpen(date); };
        // The default lies inside the temporary home, which keeps the applications installed on
        // the machine out of the result.
        banners.applicationFolders = applicationFolders.isEmpty() ? QStringList { home.root() + QStringLiteral("/Applications") } : applicationFolders;
        // The counter is raised first, so the ids run UUID-1, UUID-2 and so on, and a test can
        // predict them.
        banners.makeUUID = [this] { return QStringLiteral("UUID-%1").arg(++uuids); };
        controller = std::make_unique<BannerController>(*feed, actionService, banners);
        controller->setCenter(&center);
        controller->start();
        settle();
    }

    void TearDown() override
    {
        // The controller was built on *feed, so it goes first.
        controller.reset();
        feed.reset();
    }

    // Lets queued work (feed polls, their merges, the controller's reactions) finish.
    static void settle() { Waiting::queuedWorkRun(); }

    // Moves both clocks on together.
    void advance(double seconds)
    {
        // Small steps, so each poll's result is merged before the next delay is due.
        const double step = 0.05;
        // 0.12 s runs as 0.05, 0.05 and 0.02. The small bound stops a rounding remainder from
        // causing one more tiny step; zero or negative seconds do nothing.
        for (double left = seconds; left > 1e-9; left -= step) {
            const double now = std::min(step, left);
            // The clock moves before the timeline, so work that falls due in this step already
            // reads the new time.
            clock.advance(now);
            timeline.advance(now);
            settle();
        }
    }

    void catchBanners(const QList<SystemBanner>& banners)
    {
        // Needs the scripted interceptor, so start() must have run without a custom
        // makeInterceptor. The handler is called directly, whatever the enabled flag says.
        interceptor->handler(banners);
        settle();
    }

    // Valid only between start() and TearDown(), while the controller exists.
    NotificationBannerQueue& queue() { return controller->queue(); }
};
