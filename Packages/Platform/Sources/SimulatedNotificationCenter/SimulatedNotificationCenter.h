#pragma once

#include "Accessibility/AccessibilityPlatform.h"
#include "WindowServer/WindowServer.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRecursiveMutex>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <set>

struct SimulatedElement;

// An in-process stand-in for the system Notification Center and the menu bar, reached through
// the same accessibility and window-server interfaces as the real ones. It keeps a tree of
// elements with the roles, subroles, identifiers and actions the automation relies on and
// reacts to actions and to synthetic input as the real processes do:
//   - every delivered notification shows as a banner in a window of its own until its time is
//     up, at most three at once (a new banner pushes the oldest off, so a burst of
//     notifications never covers the screen), and in the panel's list, stacked per app when an
//     app has two or more;
//   - pressing a banner opens it, a stack expands, "Name:Close", "AXRemoveAction" and the close
//     button close the notification, another named action answers it, "Name:Reply" reveals a
//     reply field with its buttons, and the field's send button, "AXConfirm" or Return send it;
//   - pressing or clicking the menu-bar clock opens and closes the panel; the panel's "Clear
//     All" control (a button or a menu) removes every notification;
//   - synthetic key events reach the focused reply field only; anything else is recorded as
//     input that went to the front application.
// Everything the user would see happen is recorded as an Event and signalled, which is how tests
// and the sample run follow it. Thread-safe: one lock guards the tree; signals are emitted on
// the calling thread after the lock is released.
class SimulatedNotificationCenter final : public AccessibilityPlatform, public WindowServer {
    Q_OBJECT
public:
    static constexpr qint64 notificationCenterPid = 401;
    static constexpr qint64 controlCenterPid = 402;
    static constexpr qint64 menuBarAgentPid = 403;
    static constexpr int maximumShownBanners = 3;
    // How much of each text a banner's description carries, far past what a banner shows.
    static constexpr qsizetype describedTextLength = 2000;
    static constexpr qint64 systemUIServerPid = 404;
    static inline const QString notificationCenterBundleID = QStringLiteral("com.apple.notificationcenterui");
    static inline const QString controlCenterBundleID = QStringLiteral("com.apple.controlcenter");

    struct Options {
        bool hasNotificationCenter = true;
        // Which menu-bar host draws the clock: "com.apple.controlcenter" (in its extras menu
        // bar), "com.apple.MenuBarAgent" (in a window), or empty for none.
        QString clockHost = QStringLiteral("com.apple.controlcenter");
        bool clockHasFrame = true;
        bool trusted = true;
        bool limitedToChosenApps = false; // reads of the Notification Center fail with apiDisabled
        double notificationCenterResponseDelay = 0; // seconds its process takes to answer
        // "button": a "Clear All" button heads the panel's list; "menu": an options menu button
        // whose first item is "Clear All".
        QString clearControl = QStringLiteral("button");
        bool replyFieldSettable = true;
        // Whether its process can be observed (notifications posted); otherwise only polling sees changes.
        bool postsNotifications = true;
        QList<QRectF> displays { QRectF(0, 0, 1440, 900) };
    };

    struct Notification {
        QString id;
        QString appName;
        QString title;
        QString subtitle;
        QString body;
        QStringList actions;  // the app's own action labels, in order
        bool canReply = false;
        bool isAlert = false;
    };

    struct Event {
        enum class Kind {
            opened,         // the notification was pressed
            closed,         // closed by its close action, remove action or close button
            actionPressed,  // one of the app's own actions; detail is the label
            replied,        // detail is the text that was sent
            cleared,        // "Clear All": every notification went
            panelOpened,
            panelClosed,
            otherPressed,   // a control outside the notifications; detail is its label
            strayInput,     // typed text that reached the front application instead
        };
        Kind kind;
        QString notificationId;
        QString detail;
        friend bool operator==(const Event&, const Event&) = default;
    };

    explicit SimulatedNotificationCenter(QObject* parent = nullptr);
    explicit SimulatedNotificationCenter(Options options, QObject* parent = nullptr);
    ~SimulatedNotificationCenter() override;

    // A fixture: {"options": {...}, "notifications": [...], "panelOpen": bool,
    // "notificationCenterWindows": [element...], "hosts": [{"bundleID", "extrasMenuBar",
    // "menuBar", "windows"}], "applications": [{"bundleID", "name", "pid"}]}. See the tests'
    // fixtures for the element format. Nothing on malformed input, with the reason in `error`.
    static std::shared_ptr<SimulatedNotificationCenter> fromJson(const QByteArray& json, QString* error = nullptr);

    // Makes this the shared accessibility platform and window server and lists its processes
    // among the workspace's running applications; uninstall() undoes all three.
    void install();
    void uninstall();

    // --- The notifications ---
    void deliver(const Notification& notification, bool showBanner = true);
    // The banner's time on screen is over; the notification stays in the panel.
    void retractBanner(const QString& id);
    // The notification went away by other means (its app, the database).
    void remove(const QString& id);
    // In delivery order, oldest first.
    QStringList notificationIds() const;
    std::optional<Notification> notification(const QString& id) const;
    qsizetype notificationCount() const;
    QStringList bannerIds() const;

    bool isPanelOpen() const;
    void setPanelOpen(bool open);
    std::optional<QRectF> panelWindowFrame() const;
    std::optional<QRectF> clockFrame() const;

    QList<Event> events() const;
    void clearEvents();

    // --- The user's own input, through the event taps like any click ---
    void userClick(QPointF location, quint64 flags = 0);
    // The system switches every tap off and tells it so.
    void disableTaps(InputEvent::Type reason);
    int installedTapCount() const;
    QList<InputEvent> deliveredEvents() const; // events that passed every tap

    // --- AccessibilityPlatform ---
    AXElementRef applicationElement(qint64 pid) override;
    AXError copyAttribute(const AXElementRef& element, const QString& attribute, AXAttributeValue& out) override;
    AXError isAttributeSettable(const AXElementRef& element, const QString& attribute, bool& out) override;
    AXError setAttribute(const AXElementRef& element, const QString& attribute, const AXAttributeValue& value) override;
    AXError copyActionNames(const AXElementRef& element, QStringList& out) override;
    AXError performAction(const AXElementRef& element, const QString& action) override;
    AXError processIdentifier(const AXElementRef& element, qint64& out) override;
    AXError setMessagingTimeout(const AXElementRef& element, double seconds) override;
    bool isSameElement(const AXElementRef& a, const AXElementRef& b) override;
    bool isProcessTrusted(bool prompt) override;
    std::optional<QVersionNumber> systemVersion() const override;
    bool observe(qint64 pid, const QString& notification) override;
    void setSystemVersion(const QVersionNumber& version);
    int trustPrompts() const;
    // The program's trust as the user changes it in System Settings: not trusted, trusted, or
    // trusted only for chosen apps (reads of the Notification Center then fail).
    void setTrust(bool trusted, bool limitedToChosenApps);

    // --- WindowServer ---
    bool post(const InputEvent& event) override;
    std::optional<QPointF> pointerLocation() const override;
    void warpPointer(QPointF location) override;
    std::shared_ptr<EventTap> createMouseTap(TapFilter filter) override;
    QList<QRectF> activeDisplayBounds() const override;

signals:
    void eventOccurred(const SimulatedNotificationCenter::Event& event);

private:
    class Tap;
    struct Process;
    using Node = std::shared_ptr<SimulatedElement>;

    void buildStandardTree();
    void buildClockHost(const QString& bundleID);
    Node processNode(qint64 pid) const;
    // Visits every element of every process, each tree depth-first.
    template <typename F>
    void walkAll(F&& visit) const;
    Node addProcess(qint64 pid, const QString& bundleID, const QString& name);
    Node nodeOf(const AXElementRef& element, AXError& error) const;
    AXError checkReachable(const AXElementRef& element, const Node& node) const;

    Node makeBannerNode(const Notification& n);
    Node makeStackNode(const QString& appName);
    void makeStackMembers(const Node& stack);
    void rebuildPanelList();
    // Says the banner windows and the panel need laying out again; done when a frame is read.
    void layoutWindows();
    // Lays out the window holding `node` if it changed since; every window without one.
    void ensureLayout(const Node& node = nullptr) const;
    // Keeps `node` and every element under it that shows a notification findable by its id.
    void track(const Node& node);
    void markDead(const Node& node);
    void store(const Notification& notification);
    // Takes the notification out of the list; false when it was not there.
    bool forget(const QString& id);
    qsizetype deliveryCount(const QString& appName) const;
    // The app's stack in the open panel follows its count of notifications.
    void updatePanelStack(const QString& appName);
    void openPanelLocked(bool open);
    void removeNotificationLocked(const QString& id, std::optional<Event::Kind> kind, const QString& detail = {});
    void detach(const Node& node);
    AXError react(const Node& node, const QString& action);
    QString reactionFor(const Node& node, const QString& action) const;
    Node owningNotification(const Node& node) const;
    void revealReply(const Node& notification);
    void sendReply(const Node& anyInside);
    void deliverKey(const InputEvent& event);
    bool passesTaps(const InputEvent& event);
    void record(Event event);
    void post(qint64 pid, const Node& node, const QString& notification);
    void flushSignals();
    // Detaches the notification's banner window, if it has one, and says it is gone; false
    // when it had none.
    bool dropBannerWindow(const QString& id);
    QString loadFixture(const QJsonObject& root);

    mutable QRecursiveMutex m_mutex;
    Options m_options;
    QHash<qint64, std::shared_ptr<Process>> m_processes;
    QList<qint64> m_processOrder;
    // Indexed so that delivering, finding and removing one costs what one costs, however many
    // there are: by delivery (oldest first), by id, and each app's by delivery.
    std::map<quint64, Notification> m_notifications;
    QHash<QString, quint64> m_deliveryOf;
    QHash<QString, std::set<quint64>> m_deliveriesByApp;
    QHash<QString, int> m_alertsByApp;
    quint64 m_nextDelivery = 0;
    QHash<QString, QList<Node>> m_shownBy;  // id -> the live elements that show it
    QHash<QString, std::weak_ptr<SimulatedElement>> m_panelStacks; // app -> its stack in the open panel
    mutable bool m_bannersLaidOut = true;
    mutable bool m_panelLaidOut = true;
    QHash<QString, Node> m_bannerWindows;  // notification id -> its banner window
    QStringList m_bannerOrder;             // ids with a banner window, oldest first
    Node m_panelWindow;
    Node m_panelList;
    bool m_panelOpen = false;
    std::weak_ptr<SimulatedElement> m_focused;
    std::optional<QPointF> m_pointer;
    std::weak_ptr<SimulatedElement> m_mouseDownTarget;
    QList<std::weak_ptr<Tap>> m_taps;
    QList<InputEvent> m_delivered;
    QList<Event> m_events;
    QList<Event> m_pendingEvents;
    struct Posted { qint64 pid; AXElementRef element; QString name; };
    QList<Posted> m_pendingNotifications;
    QSet<QString> m_observed;              // "pid/notification"
    std::optional<QVersionNumber> m_systemVersion;
    int m_trustPrompts = 0;
    bool m_installed = false;
};

Q_DECLARE_METATYPE(SimulatedNotificationCenter::Event)
