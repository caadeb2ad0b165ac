#pragma once

#include "Banners/BannerSurface.h"
#include "AccessibilityKit/SystemBanner.h"
#include "AccessibilityKit/SystemBannerInterception.h"
#include "Banners/Timeline.h"
#include "Clock/Date.h"
#include "NotificationModels/NotificationItem.h"
#include "PanelUI/Banners/NotificationBannerQueue.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BannerPanelHost;
class BannerSounds;
class Clock;
class NotificationActionService;
class NotificationFeed;
class PanelPreferences;

// What the banner controller works with besides the feed and the action service; anything
// left empty is the process's own.
struct BannerEnvironment {
    PanelPreferences* preferences = nullptr; // PanelPreferences::shared()
    Timeline* timeline = nullptr;            // Timeline::system()
    const Clock* clock = nullptr;            // Clock::system(): delivery times are wall-clock dates
    BannerSounds* sounds = nullptr;          // NotificationSounds::shared()
    // The banner window; by default a BannerWindow showing the queue.
    std::function<std::unique_ptr<BannerSurface>(NotificationBannerQueue&)> makeSurface;
    // The system banner interceptor; without one no system banner is caught.
    SystemBannerInterception::Factory makeInterceptor;
    // Whether the program itself had the system Notification Center open at a date; by
    // default the process's record of its driving periods.
    std::function<bool(Date)> hadPanelOpen;
    // Where installed applications are looked up by name.
    QStringList applicationFolders;          // BannerApps::defaultApplicationFolders()
    // Opens an event alert's event in the calendar; by default the action service opens it.
    std::function<void(const NotificationItem&)> openEventInCalendar;
    // The uuid of each new provisional item.
    std::function<QString()> makeUUID;
};

// The program's own banners: at most three cards at the top right of the main screen, in
// place of the system's. Banners come from system banners the interceptor catches (shown
// with their full notification, or provisionally from their text until the row arrives),
// from notifications delivered while the program drove the system Notification Center,
// and from the program's own event alerts. Owns the window, the queue, each banner's
// timer, and switches the interceptor on and off with the "app.showsKestovanBanners"
// preference, so either the program's banners or the system's show, never both.
// GUI thread only.
class BannerController final : public QObject {
    Q_OBJECT

public:
    static constexpr double autoDismissDelay = 6;
    static constexpr double hoverRecheckInterval = 1;
    static constexpr int windowWidth = 414;
    static constexpr int gapBelowMenuBar = 4;
    static constexpr double hideDelay = NotificationBannerLayout::hideDurationMs / 1000.0;
    static constexpr double matchWindow = 120;
    static constexpr double attemptInterval = 0.25;
    static constexpr int attempts = 40;
    static constexpr double waitingAlertCheckInterval = 1;
    static constexpr double missedWhileDrivingWindow = 30;

    BannerController(NotificationFeed& feed, NotificationActionService& actionService, BannerEnvironment environment = {},
                     QObject* parent = nullptr);
    ~BannerController() override;

    // The notification panel, set once after creation; may stay unset.
    void setCenter(BannerPanelHost* center) { m_center = center; }
    // Creates the interceptor and follows the preference, the feed and the screens.
    void start();

    void showEventAlert(const NotificationItem& item, bool playsSound);
    // Called when the notification panel becomes visible (with false).
    void removeAll(bool keepingEventAlerts);

    SystemBannerInterception* interceptor() const { return m_interceptor.get(); }
    NotificationBannerQueue& queue() { return m_queue; }
    BannerSurface& window() { return *m_window; }

    // Shows `item` as a banner, or records it as shown while the panel is on screen.
    void show(const NotificationItem& item, bool isPersistent, const std::optional<SystemBanner>& appleBanner);
    // Removes the banner of a slot id or an item id.
    void remove(const QString& id);

    // The interceptor's report: each banner is presented on its own.
    void handle(const QList<SystemBanner>& banners);

    // The user's doings on a banner.
    void open(const NotificationItem& item);
    void reply(const NotificationItem& item);
    void dismiss(const NotificationItem& item, bool closingInNotificationCenter);
    void hoverChanged(bool isHovered);
    void contentSizeChanged(const QSizeF& size);

    // Read-only views for tests and the delegate.
    bool wasShown(const QString& itemID) const { return m_shownIDs.contains(itemID); }
    bool isWaitingAlert(const QString& itemID) const { return m_waitingAlerts.contains(itemID); }
    bool hasPendingReply(const QString& itemID) const { return m_pendingReplies.contains(itemID); }
    std::optional<SystemBanner> appleBanner(const NotificationItem& item) const;
    // Whether the item's banner stands for a caught system banner that may as well show
    // another notification just like it: such a banner is never pressed or closed.
    bool isTiedUncertainly(const QString& itemID) const { return m_uncertainIDs.contains(itemID); }

private:
    // The feed item a caught banner shows, and the other items it may as well show.
    struct Claim {
        NotificationItem item;
        QStringList lookAlikes; // empty: the banner is certainly the item's
    };

    // The search for the row of a provisional banner.
    struct Attempt {
        SystemBanner banner;
        NotificationItem provisional;
        double startedAt = 0;
        int count = 0;
    };

    // Own banners.
    void observeEnabled();
    void applyEnabled();
    void feedChanged();
    void forgetShownIDsNoLongerListed();
    void screensChanged();
    void positionWindow();
    std::optional<QString> eventAlertSlot(const NotificationItem& item) const;
    void scheduleDismissal(const QString& id, std::optional<double> deadline = std::nullopt);
    void dismissalDue(const QString& id);
    void scheduleHideIfEmpty();
    bool isEnabledNow() const;
    static bool isEventAlert(const NotificationItem& item);

    // Caught system banners.
    void present(const SystemBanner& banner);
    void matchAfterRefresh(const SystemBanner& banner);
    std::optional<Claim> match(const SystemBanner& banner) const;
    // Records how certainly the claimed item is the banner's.
    void noteClaim(const Claim& claim);
    // The caught banner to press or close for the item; none when there is none or it may
    // show a look-alike.
    std::optional<SystemBanner> certainAppleBanner(const NotificationItem& item) const;
    void scheduleAttempt(const QString& provisionalID);
    void attempt(const QString& provisionalID);
    void attemptAfterRefresh(const QString& provisionalID);
    void upgrade(const QString& slotID, const NotificationItem& item);
    void trackWaitingAlert(const NotificationItem& item, const SystemBanner& banner);
    void checkWaitingAlerts();
    void dropAnsweredAlerts();
    void showNotificationsMissedWhileDriving();
    Date now() const;

    NotificationFeed& m_feed;
    NotificationActionService& m_actionService;
    BannerEnvironment m_environment;
    NotificationBannerQueue m_queue;
    std::unique_ptr<BannerSurface> m_window;
    std::unique_ptr<SystemBannerInterception> m_interceptor;
    BannerPanelHost* m_center = nullptr;

    QSet<QString> m_shownIDs;
    // Shown items whose caught banner could as well be a look-alike's (Claim::lookAlikes),
    // and those look-alikes: their banners are acted on through the notification.
    QSet<QString> m_uncertainIDs;
    QHash<QString, std::shared_ptr<Timeline::Pending>> m_dismissTasks;
    QSet<QString> m_pendingReplies;
    QHash<QString, SystemBanner> m_appleBanners;
    QHash<QString, SystemBanner> m_waitingAlerts;
    std::unique_ptr<Timeline::Pending> m_waitingCheck;
    bool m_isHovered = false;
    QSizeF m_contentSize;
    std::unique_ptr<Timeline::Pending> m_shrinkTask;
    QList<std::shared_ptr<Timeline::Pending>> m_hideTasks;
    QHash<QString, Attempt> m_attempts;
    QHash<QString, std::shared_ptr<Timeline::Pending>> m_attemptTasks;
    bool m_started = false;
    bool m_enableRunQueued = false;
    bool m_feedRunQueued = false;
};
