/*
 * Holds the settings in memory as an observable object that QML binds to by property and C++ reads
 * through plain getters. Getters do not touch the store; the constructor reads it once and changes
 * are written back as they are made. The constants here tie a preference to its key, default and
 * range, and the constructor, setters, page tests and resets all draw on them. The glass look and
 * sample data switches take their keys from other headers.
 */
#pragma once

#include "Connectors/Slack/SlackReaction.h"
#include "PanelUI/Preferences/NotificationDesignMode.h"
#include "PanelUI/Preferences/PreferencesFileStatus.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class UserDefaults;

// The panel's and the application's own preferences, each backed by one user-defaults key.
//
// Every assignment writes its key at once, also when the value is unchanged; observers are
// told only of real changes. Setters clamp and sanitise before they store, so neither the
// member, nor an observer, nor the store ever sees an out-of-range value. Values written to
// the store by somebody else after creation are not picked up.
class PanelPreferences final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString designMode READ designModeName WRITE setDesignModeName NOTIFY designModeChanged)
    Q_PROPERTY(bool usesCardShape READ usesCardShape NOTIFY designModeChanged)
    Q_PROPERTY(bool usesFloatingLayout READ usesFloatingLayout NOTIFY designModeChanged)
    Q_PROPERTY(bool usesLiquidGlass READ usesLiquidGlass WRITE setUsesLiquidGlass NOTIFY usesLiquidGlassChanged)
    Q_PROPERTY(bool groupSameAppMessages READ groupSameAppMessages WRITE setGroupSameAppMessages NOTIFY groupSameAppMessagesChanged)
    Q_PROPERTY(bool collapseOtherGroupsOnExpand READ collapseOtherGroupsOnExpand WRITE setCollapseOtherGroupsOnExpand NOTIFY collapseOtherGroupsOnExpandChanged)
    Q_PROPERTY(bool iMessageThreadBubbles READ iMessageThreadBubbles WRITE setIMessageThreadBubbles NOTIFY iMessageThreadBubblesChanged)
    Q_PROPERTY(int filterBarVisibleAppLimit READ filterBarVisibleAppLimit WRITE setFilterBarVisibleAppLimit NOTIFY filterBarVisibleAppLimitChanged)
    Q_PROPERTY(double liquidGlassDarkness READ liquidGlassDarkness WRITE setLiquidGlassDarkness NOTIFY liquidGlassDarknessChanged)
    Q_PROPERTY(bool showsEdgeHandle READ showsEdgeHandle WRITE setShowsEdgeHandle NOTIFY showsEdgeHandleChanged)
    Q_PROPERTY(bool trackpadSwipe READ trackpadSwipe WRITE setTrackpadSwipe NOTIFY trackpadSwipeChanged)
    Q_PROPERTY(bool showsMenuBarIcon READ showsMenuBarIcon WRITE setShowsMenuBarIcon NOTIFY showsMenuBarIconChanged)
    Q_PROPERTY(bool showsKestovanBanners READ showsKestovanBanners WRITE setShowsKestovanBanners NOTIFY showsKestovanBannersChanged)
    Q_PROPERTY(bool showsEventAlerts READ showsEventAlerts WRITE setShowsEventAlerts NOTIFY showsEventAlertsChanged)
    Q_PROPERTY(int eventAlertLeadMinutes READ eventAlertLeadMinutes WRITE setEventAlertLeadMinutes NOTIFY eventAlertLeadMinutesChanged)
    Q_PROPERTY(bool useSampleData READ useSampleData WRITE setUseSampleData NOTIFY useSampleDataChanged)
    Q_PROPERTY(bool hasCompletedPermissionsOnboarding READ hasCompletedPermissionsOnboarding WRITE setHasCompletedPermissionsOnboarding NOTIFY hasCompletedPermissionsOnboardingChanged)
    Q_PROPERTY(QStringList slackQuickReactions READ slackQuickReactions WRITE setSlackQuickReactions NOTIFY slackQuickReactionsChanged)
    Q_PROPERTY(PreferencesFileStatus* file READ file CONSTANT)

public:
    // These strings are the names under which values are saved. Renaming one makes the constructor
    // miss the saved value and start from the default.
    static inline const QString designModeKey = QStringLiteral("panel.designMode");
    static inline const QString groupSameAppMessagesKey = QStringLiteral("panel.groupSameAppMessages");
    static inline const QString collapseOtherGroupsOnExpandKey = QStringLiteral("panel.collapseOtherGroupsOnExpand");
    static inline const QString iMessageThreadBubblesKey = QStringLiteral("panel.iMessageThreadBubbles");
    // Holds a list of strings, sorted before it is written because the member is an unordered set.
    static inline const QString dismissedConnectHintsKey = QStringLiteral("connectors.dismissedHints");
    static inline const QString filterBarVisibleAppLimitKey = QStringLiteral("panel.filterBarVisibleAppLimit");
    static inline const QString showsEdgeHandleKey = QStringLiteral("panel.showsEdgeHandle");
    static inline const QString edgeHandlePositionKey = QStringLiteral("panel.edgeHandlePosition");
    static inline const QString trackpadSwipeKey = QStringLiteral("panel.trackpadSwipe");
    // This key, the banner key and the event alert key accept only a Boolean or a number equal to
    // 0 or 1; other Boolean keys here also accept texts.
    static inline const QString showsMenuBarIconKey = QStringLiteral("app.showsMenuBarIcon");
    static inline const QString showsKestovanBannersKey = QStringLiteral("app.showsKestovanBanners");
    static inline const QString showsEventAlertsKey = QStringLiteral("calendar.showsEventAlerts");
    // Only a whole number is accepted when this is read; anything else leaves the default.
    static inline const QString eventAlertLeadMinutesKey = QStringLiteral("calendar.eventAlertLeadMinutes");
    static inline const QString hasCompletedPermissionsOnboardingKey = QStringLiteral("panel.hasCompletedPermissionsOnboarding");
    static inline const QString slackQuickReactionsKey = QStringLiteral("slack.quickReactions");

    // Used when the key is absent, when the stored name is unknown and when the appearance page is
    // reset.
    static constexpr NotificationDesignMode defaultDesignMode = NotificationDesignMode::floating;
    static constexpr bool defaultUsesLiquidGlass = false;
    static constexpr bool defaultGroupSameAppMessages = true;
    static constexpr bool defaultCollapseOtherGroupsOnExpand = true;
    static constexpr bool defaultIMessageThreadBubbles = true;
    static constexpr bool defaultShowsEdgeHandle = true;
    static constexpr bool defaultTrackpadSwipe = true;
    static constexpr bool defaultShowsMenuBarIcon = true;
    static constexpr bool defaultShowsKestovanBanners = true;
    static constexpr bool defaultShowsEventAlerts = true;
    static constexpr EdgeHandlePosition defaultEdgeHandlePosition = EdgeHandlePosition::middle;
    static constexpr int defaultEventAlertLeadMinutes = 5;
    // The setter does not check against this list, so a value such as 7 is accepted and stored. A
    // view showing these options must cope with a current value that is not among them.
    static inline const QList<int> eventAlertLeadMinuteOptions = {0, 1, 2, 5, 10, 15, 30};
    // Must stay within the minimum and maximum below. The reset goes through the clamp, so a
    // default outside them could never be restored and the page would keep reading as changed.
    static constexpr int defaultFilterBarVisibleAppLimit = 5;
    static constexpr int minimumFilterBarVisibleAppLimit = 3;
    static constexpr int maximumFilterBarVisibleAppLimit = 8;
    // Keep the product as it is: a static_assert compares it exactly with the design system's
    // constant, and the rounded literal 0.2695 is a different double.
    static constexpr double defaultLiquidGlassDarkness = 0.35 * 0.77; // exactly 0.26949999999999996
    static constexpr double minimumLiquidGlassDarkness = 0.0;
    // The default above is 0.77 of this maximum.
    static constexpr double maximumLiquidGlassDarkness = 0.35;

    // Reads every key once; writes nothing but the one-time glass migration (and the name of an
    // unreadable file the store kept aside at this start, until it is shown).
    explicit PanelPreferences(UserDefaults& defaults, QObject* parent = nullptr);

    // The process's instance over the standard store, made on first use and made again
    // when the standard store is replaced (tests, the gallery), so it never writes to a
    // store that has gone.
    static PanelPreferences& shared();

    // Brings a value into 3 to 8: 0 gives 3, 6 stays 6 and 20 gives 8.
    static int clampedFilterBarVisibleAppLimit(qint64 value);
    // Brings a value into 0 to 0.35: -1 and NaN give 0, while 0.5 and infinity give 0.35.
    static double clampedLiquidGlassDarkness(double value);
    // The one-time switch of the glass look to off (marked by its migration flag).
    static void migrateToClassicMaterialDefault(UserDefaults& defaults);

    // C++ callers use the enum; the QML property of the same name carries the string form from
    // designModeName.
    NotificationDesignMode designMode() const { return m_designMode; }
    void setDesignMode(NotificationDesignMode mode);
    QString designModeName() const { return NotificationDesignModes::rawValue(m_designMode); }
    // Unknown names are ignored (QML).
    void setDesignModeName(const QString& raw);
    // Derived from the mode and not stored, so its property shares designModeChanged. The same
    // holds for usesFloatingLayout.
    bool usesCardShape() const { return NotificationDesignModes::usesCardShape(m_designMode); }
    bool usesFloatingLayout() const { return NotificationDesignModes::usesFloatingLayout(m_designMode); }

    bool usesLiquidGlass() const { return m_usesLiquidGlass; }
    void setUsesLiquidGlass(bool value);
    bool groupSameAppMessages() const { return m_groupSameAppMessages; }
    void setGroupSameAppMessages(bool value);
    bool collapseOtherGroupsOnExpand() const { return m_collapseOtherGroupsOnExpand; }
    void setCollapseOtherGroupsOnExpand(bool value);
    bool iMessageThreadBubbles() const { return m_iMessageThreadBubbles; }
    void setIMessageThreadBubbles(bool value);

    // Refers to the live set, so a later insert shows through a held reference. Copy it to compare
    // old and new hints.
    const QSet<QString>& dismissedConnectHints() const { return m_dismissedConnectHints; }
    // Replaces the whole set and signals only if the contents differ, unlike the insertion below.
    void setDismissedConnectHints(const QSet<QString>& hints);
    // A change in place: always notifies.
    void insertDismissedConnectHint(const QString& hint);

    int filterBarVisibleAppLimit() const { return m_filterBarVisibleAppLimit; }
    // The value kept may differ from the one passed, so read the getter afterwards instead of
    // assuming the argument was taken.
    void setFilterBarVisibleAppLimit(int value);
    double liquidGlassDarkness() const { return m_liquidGlassDarkness; }
    // Out-of-range input is corrected silently; NaN becomes 0, so the member cannot hold a value
    // that differs from itself and would signal on each assignment.
    void setLiquidGlassDarkness(double value);
    bool showsEdgeHandle() const { return m_showsEdgeHandle; }
    void setShowsEdgeHandle(bool value);
    // Has no Q_PROPERTY, so QML cannot bind to it through this class; C++ listens to
    // edgeHandlePositionChanged.
    EdgeHandlePosition edgeHandlePosition() const { return m_edgeHandlePosition; }
    void setEdgeHandlePosition(EdgeHandlePosition value);
    bool trackpadSwipe() const { return m_trackpadSwipe; }
    void setTrackpadSwipe(bool value);
    bool showsMenuBarIcon() const { return m_showsMenuBarIcon; }
    void setShowsMenuBarIcon(bool value);
    bool showsKestovanBanners() const { return m_showsKestovanBanners; }
    void setShowsKestovanBanners(bool value);
    bool showsEventAlerts() const { return m_showsEventAlerts; }
    void setShowsEventAlerts(bool value);
    // May be any int, including a negative one, so a caller must not rely on finding it among the
    // offered options.
    int eventAlertLeadMinutes() const { return m_eventAlertLeadMinutes; }
    void setEventAlertLeadMinutes(int minutes); // not clamped
    bool useSampleData() const { return m_useSampleData; }
    // Also posts notificationSampleDataToggled, on every assignment.
    void setUseSampleData(bool value);
    // Belongs to no settings page: none of the resets below clears it.
    bool hasCompletedPermissionsOnboarding() const { return m_hasCompletedPermissionsOnboarding; }
    void setHasCompletedPermissionsOnboarding(bool value);
    // Sanitised both on loading and on setting, so readers need not repeat that step.
    const QStringList& slackQuickReactions() const { return m_slackQuickReactions; }
    void setSlackQuickReactions(const QStringList& names);
    // Looked up in the catalogue from the stored names on each call; nothing is cached.
    QList<SlackReaction> resolvedSlackQuickReactions() const;

    // Whether the store's file can be saved, and a kept unreadable copy to tell of.
    PreferencesFileStatus* file() const { return m_file; }

    // One at-defaults test and one reset per settings page.
    Q_INVOKABLE bool isGeneralAtDefaults() const;
    // Each reset goes through the ordinary setters, so QML bindings update by the usual signals
    // and the keys are written.
    Q_INVOKABLE void resetGeneralDefaults();
    Q_INVOKABLE bool isAppearanceAtDefaults() const;
    // Sends a separate signal for each value that changes, so an observer can see the new mode
    // together with the old glass settings for a moment.
    Q_INVOKABLE void resetAppearanceDefaults();
    Q_INVOKABLE bool isNotificationsAtDefaults() const;
    // Also switches sample data off, which posts its notification. Dismissed hints are left as
    // they are.
    Q_INVOKABLE void resetNotificationsDefaults();
    Q_INVOKABLE bool isOpeningAtDefaults() const;
    // Covers the edge handle, its position and the trackpad swipe.
    Q_INVOKABLE void resetOpeningDefaults();
    Q_INVOKABLE bool isAppsAtDefaults() const;
    // Restores the quick reactions; the hints dismissed for connectors stay dismissed.
    Q_INVOKABLE void resetAppsDefaults();

signals:
    // Serves three properties and can fire while a derived one keeps its value: going from panel
    // to floating leaves usesCardShape true.
    void designModeChanged();
    void usesLiquidGlassChanged();
    void groupSameAppMessagesChanged();
    void collapseOtherGroupsOnExpandChanged();
    void iMessageThreadBubblesChanged();
    // Does not prove a change: inserting a hint that is already in the set emits it too.
    void dismissedConnectHintsChanged();
    void filterBarVisibleAppLimitChanged();
    void liquidGlassDarknessChanged();
    void showsEdgeHandleChanged();
    void edgeHandlePositionChanged();
    void trackpadSwipeChanged();
    void showsMenuBarIconChanged();
    void showsKestovanBannersChanged();
    void showsEventAlertsChanged();
    void eventAlertLeadMinutesChanged();
    // Emitted only when the switch really changes, whereas the posted notification follows each
    // assignment.
    void useSampleDataChanged();
    void hasCompletedPermissionsOnboardingChanged();
    void slackQuickReactionsChanged();

private:
    // Stores `value` (notifying through `changed` only when it differs), then writes `stored`
    // under `key` whatever happened.
    template <typename T>
    void assign(T& member, const T& value, void (PanelPreferences::*changed)(), const QString& key, const QVariant& stored);
    void writeDismissedConnectHints();

    // Writes are dropped once the store has gone.
    QPointer<UserDefaults> m_defaults;
    // The initialisers here repeat the defaults, so the constructor can skip an absent key and
    // still leave a valid value.
    NotificationDesignMode m_designMode = defaultDesignMode;
    bool m_usesLiquidGlass = defaultUsesLiquidGlass;
    bool m_groupSameAppMessages = defaultGroupSameAppMessages;
    bool m_collapseOtherGroupsOnExpand = defaultCollapseOtherGroupsOnExpand;
    bool m_iMessageThreadBubbles = defaultIMessageThreadBubbles;
    // Starts empty, which is also the state when no list is stored.
    QSet<QString> m_dismissedConnectHints;
    int m_filterBarVisibleAppLimit = defaultFilterBarVisibleAppLimit;
    // Stays between 0 and 0.35, since both loading and setting go through the clamp.
    double m_liquidGlassDarkness = defaultLiquidGlassDarkness;
    bool m_showsEdgeHandle = defaultShowsEdgeHandle;
    EdgeHandlePosition m_edgeHandlePosition = defaultEdgeHandlePosition;
    bool m_trackpadSwipe = defaultTrackpadSwipe;
    bool m_showsMenuBarIcon = defaultShowsMenuBarIcon;
    bool m_showsKestovanBanners = defaultShowsKestovanBanners;
    bool m_showsEventAlerts = defaultShowsEventAlerts;
    int m_eventAlertLeadMinutes = defaultEventAlertLeadMinutes;
    // Has no named default: the constructor, the page test and the reset each spell out false, so
    // they must be changed together.
    bool m_useSampleData = false;
    bool m_hasCompletedPermissionsOnboarding = false;
    // Needs no initialiser because the constructor assigns it in every case, from the stored list
    // or the catalogue's defaults.
    QStringList m_slackQuickReactions;
    // Null until the last statement of the constructor, then a child of this object for the rest
    // of its life.
    PreferencesFileStatus* m_file = nullptr;
};
