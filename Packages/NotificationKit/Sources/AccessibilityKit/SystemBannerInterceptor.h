#pragma once

#include "AccessibilityKit/AXElement.h"
#include "AccessibilityKit/ScanSchedule.h"
#include "AccessibilityKit/SystemBannerInterception.h"
#include "Clock/Clock.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <atomic>
#include <memory>
#include <optional>

class AccessibilityPlatform;
class NotificationCenterDriving;

// Catches the system's own banners while the program's banners are on: on each window change
// the Notification Center reports, and from then every 0.12 s until every banner it shows is
// caught and out of sight, it reads the banners on screen, reports the new ones once and moves
// their windows beyond the right edge of the displays. Between changes a scan every 5 s
// catches what a lost notification would hide; without notifications it scans every 0.12 s.
// Switched off, it puts every banner window back on screen. A banner is new when no earlier
// scan saw that element with that text: two banners with the same words are two banners. It
// stands still while the program itself drives the Notification Center. GUI thread only.
class SystemBannerInterceptor final : public QObject, public SystemBannerInterception {
    Q_OBJECT
public:
    explicit SystemBannerInterceptor(Handler onBanners, const Clock& clock = Clock::system(),
                                     const NotificationCenterDriving* driving = nullptr, QObject* parent = nullptr);
    ~SystemBannerInterceptor() override;

    bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override;
    void restoreStrandedWindows() override;
    // Puts the window last moved away back where it was.
    void restoreAppleBanners();
    bool open(const SystemBanner& banner) override;
    bool close(const SystemBanner& banner) override;
    bool isWaiting(const SystemBanner& banner) override;
    bool shows(const SystemBanner& banner, const NotificationItem& item) const override { return banner.shows(item); }

    // One scan, as the timer and the window notifications run it (tests call it directly).
    void scan();
    // Whether window notifications of the Notification Center arrive (else polling alone).
    bool isObserving() const { return bool(m_observation); }
    // Whether scans come every 0.12 s now (else every 5 s); what the next tick runs.
    const ScanSchedule& schedule() const { return m_schedule; }
    void tick() { m_schedule.tick(); }

    static constexpr int scanIntervalMs = 120;
    static constexpr int fallbackScanIntervalMs = 5000;
    // Dense scans after a notification while a banner stays on screen (about 10 s): a window
    // that cannot be moved does not keep the scans dense for its whole life.
    static constexpr int denseScans = 84;
    static constexpr double reportedMemorySeconds = 8;
    static constexpr int bannerSearchDepth = 10;
    // A window with this many banners is the Notification Center's list, not banners.
    static constexpr int listBannerCount = 4;

private:
    struct Reported {
        AXElement element;
        QString text;
        Date lastSeen;
    };
    struct HiddenWindow {
        AXElement window;
        QPointF origin;
    };

    void start();
    void stop();
    void attachIfNeeded();
    void detach();
    void queueScan();
    // A scan; whether something is left to catch or to move out of sight.
    bool scanForBanners();
    // Whether the window moved.
    bool hide(const AXElement& window, const QRectF& frame, const QList<QRectF>& displays);
    std::optional<AXElement> appleElement(const SystemBanner& banner) const;

    Handler m_onBanners;
    const Clock& m_clock;
    const NotificationCenterDriving* m_driving;
    ScanSchedule m_schedule;
    std::shared_ptr<AccessibilityPlatform> m_observedPlatform;
    std::optional<qint64> m_observedPID;
    QMetaObject::Connection m_observation;
    std::atomic<bool> m_scanQueued = false;
    QList<Reported> m_reported;
    std::optional<HiddenWindow> m_hiddenWindow;
    bool m_enabled = false;
};
