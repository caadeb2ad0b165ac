/*
 * Loads the preferences from the store once, then keeps the members, the observers and the store
 * in step. The constructor fills the members directly and puts defaults in place of absent or
 * unreadable values. Later changes pass through setters that normalise the value and hand it to
 * assign, which updates the member, signals a difference and writes the key. The resets call those
 * same setters, so they notify and write like a user's change.
 */
#include "PanelUI/Preferences/PanelPreferences.h"

#include "Connectors/Slack/SlackReactionCatalog.h"
#include "Defaults/UserDefaults.h"
#include "DesignSystem/Surfaces/LiquidGlassPreferences.h"
#include "Notifications/DefaultNotificationCenter.h"
#include "NotificationModels/NotificationSampleDataMode.h"
#include "PanelUI/Preferences/DefaultsReadings.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The header repeats this default as its own expression; the build stops if the two constants
// drift apart.
static_assert(PanelPreferences::defaultLiquidGlassDarkness == LiquidGlassPreferences::defaultDarkness);

namespace {

const QString sampleDataKey = QString(NotificationSampleDataMode::defaultsKey);

// Only an absent key gets the default. A key that is present but unreadable gives false, so "abc"
// under a preference that defaults to true turns it off.
bool readBoolean(const UserDefaults& defaults, const QString& key, bool absent)
{
    return defaults.contains(key) ? DefaultsReadings::boolean(defaults.value(key)) : absent;
}

// Sorted by Unicode scalar values, so equal sets are always stored as the same array.
QStringList sortedByScalars(const QSet<QString>& set)
{
    QStringList list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        // Comparing QStrings directly goes by UTF-16 units, which puts U+1F600 (first unit D83D)
        // before U+FF01. Comparing whole scalars puts it after.
        const QList<uint> x = a.toUcs4();
        const QList<uint> y = b.toUcs4();
        return std::lexicographical_compare(x.cbegin(), x.cend(), y.cbegin(), y.cend());
    });
    return list;
}

}

// Members are set without the setters, so loading emits no change signal and a corrected value is
// not written back. A stored app limit of 20 is held as 8 while the store keeps 20 until the next
// assignment.
PanelPreferences::PanelPreferences(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(&defaults)
{
    // An unknown name falls back to the default; without a stored string the member keeps its
    // initialiser, which is the same default.
    if (const auto raw = defaults.stringValue(designModeKey))
        m_designMode = NotificationDesignModes::fromRawValue(*raw).value_or(defaultDesignMode);
    m_groupSameAppMessages = readBoolean(defaults, groupSameAppMessagesKey, defaultGroupSameAppMessages);
    m_collapseOtherGroupsOnExpand = readBoolean(defaults, collapseOtherGroupsOnExpandKey, defaultCollapseOtherGroupsOnExpand);
    if (const auto hints = defaults.stringListValue(dismissedConnectHintsKey))
        m_dismissedConnectHints = QSet<QString>(hints->cbegin(), hints->cend());
    m_iMessageThreadBubbles = readBoolean(defaults, iMessageThreadBubblesKey, defaultIMessageThreadBubbles);
    // The key must be tested first: an absent value would read as 0 and be clamped to 3 instead of
    // leaving the default of 5.
    if (defaults.contains(filterBarVisibleAppLimitKey))
        m_filterBarVisibleAppLimit = clampedFilterBarVisibleAppLimit(DefaultsReadings::integer(defaults.value(filterBarVisibleAppLimitKey)));

    // Has to run before the next line, so that the member takes the value the migration leaves in
    // the store.
    migrateToClassicMaterialDefault(defaults);
    m_usesLiquidGlass = readBoolean(defaults, LiquidGlassPreferences::enabledDefaultsKey, defaultUsesLiquidGlass);
    // Without this test an absent key would read as 0.0, the minimum, instead of keeping the
    // default darkness.
    if (defaults.contains(LiquidGlassPreferences::darknessDefaultsKey))
        m_liquidGlassDarkness = clampedLiquidGlassDarkness(
            DefaultsReadings::floatingPoint(defaults.value(LiquidGlassPreferences::darknessDefaultsKey)));

    m_showsEdgeHandle = readBoolean(defaults, showsEdgeHandleKey, defaultShowsEdgeHandle);
    if (const auto raw = defaults.stringValue(edgeHandlePositionKey))
        m_edgeHandlePosition = EdgeHandlePositions::fromRawValue(*raw).value_or(defaultEdgeHandlePosition);
    m_trackpadSwipe = readBoolean(defaults, trackpadSwipeKey, defaultTrackpadSwipe);
    // These three switches are read strictly: a stored text such as "no" gives the default, true,
    // whereas readBoolean would give false.
    m_showsMenuBarIcon = DefaultsReadings::strictBoolean(defaults.value(showsMenuBarIconKey)).value_or(defaultShowsMenuBarIcon);
    m_showsKestovanBanners = DefaultsReadings::strictBoolean(defaults.value(showsKestovanBannersKey)).value_or(defaultShowsKestovanBanners);
    m_showsEventAlerts = DefaultsReadings::strictBoolean(defaults.value(showsEventAlertsKey)).value_or(defaultShowsEventAlerts);
    // A fraction such as 2.5 is ignored and the default of 5 stays. The clamp only makes the value
    // fit an int, so 3000000000 becomes 2147483647; negative minutes are kept.
    if (const auto minutes = DefaultsReadings::wholeNumber(defaults.value(eventAlertLeadMinutesKey)))
        m_eventAlertLeadMinutes = int(std::clamp<qint64>(*minutes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    m_useSampleData = readBoolean(defaults, sampleDataKey, false);
    m_hasCompletedPermissionsOnboarding = readBoolean(defaults, hasCompletedPermissionsOnboardingKey, false);
    // The defaults stand in only when no string list can be read. A stored list goes through the
    // same sanitising as one set later.
    const auto reactions = defaults.stringListValue(slackQuickReactionsKey);
    m_slackQuickReactions = SlackReactionCatalog::sanitizedSlackNames(reactions.value_or(SlackReactionCatalog::defaultSlackNames()));
    // Parented to this object, so Qt deletes it together with the preferences.
    m_file = new PreferencesFileStatus(defaults, this);
}

PanelPreferences& PanelPreferences::shared()
{
    // An instance made over an earlier store stays alive for whoever still holds it.
    static PanelPreferences* instance = nullptr;
    static UserDefaults* madeOver = nullptr;
    UserDefaults& standard = UserDefaults::standard();
    // The address alone is not enough: a new store may be allocated where a destroyed one was. The
    // QPointer has become null by then, which forces a new instance.
    if (!instance || madeOver != &standard || !instance->m_defaults) {
        instance = new PanelPreferences(standard);
        madeOver = &standard;
    }
    return *instance;
}

// Takes 64 bits so that a huge stored number is clamped before it is narrowed: 4294967300 gives 8,
// while narrowing it first would give 4.
int PanelPreferences::clampedFilterBarVisibleAppLimit(qint64 value)
{
    return int(std::clamp<qint64>(value, minimumFilterBarVisibleAppLimit, maximumFilterBarVisibleAppLimit));
}

double PanelPreferences::clampedLiquidGlassDarkness(double value)
{
    // NaN needs its own test because its comparisons are false; std::min would otherwise return it
    // unchanged.
    if (std::isnan(value) || value <= minimumLiquidGlassDarkness)
        return minimumLiquidGlassDarkness;
    return std::min(value, maximumLiquidGlassDarkness);
}

void PanelPreferences::migrateToClassicMaterialDefault(UserDefaults& defaults)
{
    LiquidGlassPreferences::runClassicDefaultMigration(defaults);
}

template <typename T>
void PanelPreferences::assign(T& member, const T& value, void (PanelPreferences::*changed)(), const QString& key,
                              const QVariant& stored)
{
    // Compared before the assignment, since afterwards the two would be equal. For doubles this is
    // an exact comparison.
    const bool differs = !(member == value);
    member = value;
    // The member already holds the new value when observers run, but the key is written after
    // them. A slot should therefore read the getter, not the store.
    if (differs)
        emit(this->*changed)();
    if (m_defaults)
        m_defaults->setValue(key, stored);
}

void PanelPreferences::setDesignMode(NotificationDesignMode mode)
{
    // The name is stored, not the enumerator's number, so reordering the enum leaves existing
    // settings readable.
    assign(m_designMode, mode, &PanelPreferences::designModeChanged, designModeKey, NotificationDesignModes::rawValue(mode));
}

void PanelPreferences::setDesignModeName(const QString& raw)
{
    // With an unknown name such as "Floating", the member, the observers and the store are all
    // left alone.
    if (const auto mode = NotificationDesignModes::fromRawValue(raw))
        setDesignMode(*mode);
}

void PanelPreferences::setUsesLiquidGlass(bool value)
{
    // The key belongs to LiquidGlassPreferences and is the same one the constructor reads after
    // the migration.
    assign(m_usesLiquidGlass, value, &PanelPreferences::usesLiquidGlassChanged, LiquidGlassPreferences::enabledDefaultsKey, value);
}

void PanelPreferences::setGroupSameAppMessages(bool value)
{
    assign(m_groupSameAppMessages, value, &PanelPreferences::groupSameAppMessagesChanged, groupSameAppMessagesKey, value);
}

void PanelPreferences::setCollapseOtherGroupsOnExpand(bool value)
{
    assign(m_collapseOtherGroupsOnExpand, value, &PanelPreferences::collapseOtherGroupsOnExpandChanged,
           collapseOtherGroupsOnExpandKey, value);
}

void PanelPreferences::setIMessageThreadBubbles(bool value)
{
    assign(m_iMessageThreadBubbles, value, &PanelPreferences::iMessageThreadBubblesChanged, iMessageThreadBubblesKey, value);
}

void PanelPreferences::setDismissedConnectHints(const QSet<QString>& hints)
{
    assign(m_dismissedConnectHints, hints, &PanelPreferences::dismissedConnectHintsChanged, dismissedConnectHintsKey,
           sortedByScalars(hints));
}

void PanelPreferences::insertDismissedConnectHint(const QString& hint)
{
    // Changes the set in place instead of passing a modified copy to assign, so there is no old
    // value to compare with. A hint that is already present still signals and writes.
    m_dismissedConnectHints.insert(hint);
    emit dismissedConnectHintsChanged();
    if (m_defaults)
        m_defaults->setValue(dismissedConnectHintsKey, sortedByScalars(m_dismissedConnectHints));
}

void PanelPreferences::setFilterBarVisibleAppLimit(int value)
{
    // The clamped value is used for both the comparison and the write. Setting 20 when the limit
    // is already 8 writes 8 again and signals nothing.
    const int limit = clampedFilterBarVisibleAppLimit(value);
    assign(m_filterBarVisibleAppLimit, limit, &PanelPreferences::filterBarVisibleAppLimitChanged,
           filterBarVisibleAppLimitKey, limit);
}

void PanelPreferences::setLiquidGlassDarkness(double value)
{
    const double darkness = clampedLiquidGlassDarkness(value);
    assign(m_liquidGlassDarkness, darkness, &PanelPreferences::liquidGlassDarknessChanged,
           LiquidGlassPreferences::darknessDefaultsKey, darkness);
}

void PanelPreferences::setShowsEdgeHandle(bool value)
{
    assign(m_showsEdgeHandle, value, &PanelPreferences::showsEdgeHandleChanged, showsEdgeHandleKey, value);
}

void PanelPreferences::setEdgeHandlePosition(EdgeHandlePosition value)
{
    assign(m_edgeHandlePosition, value, &PanelPreferences::edgeHandlePositionChanged, edgeHandlePositionKey,
           EdgeHandlePositions::rawValue(value));
}

void PanelPreferences::setTrackpadSwipe(bool value)
{
    assign(m_trackpadSwipe, value, &PanelPreferences::trackpadSwipeChanged, trackpadSwipeKey, value);
}

void PanelPreferences::setShowsMenuBarIcon(bool value)
{
    assign(m_showsMenuBarIcon, value, &PanelPreferences::showsMenuBarIconChanged, showsMenuBarIconKey, value);
}

void PanelPreferences::setShowsKestovanBanners(bool value)
{
    assign(m_showsKestovanBanners, value, &PanelPreferences::showsKestovanBannersChanged, showsKestovanBannersKey, value);
}

void PanelPreferences::setShowsEventAlerts(bool value)
{
    assign(m_showsEventAlerts, value, &PanelPreferences::showsEventAlertsChanged, showsEventAlertsKey, value);
}

void PanelPreferences::setEventAlertLeadMinutes(int minutes)
{
    // Negative or unusual values are stored as given; the list of offered minutes is not
    // consulted.
    assign(m_eventAlertLeadMinutes, minutes, &PanelPreferences::eventAlertLeadMinutesChanged, eventAlertLeadMinutesKey, minutes);
}

void PanelPreferences::setUseSampleData(bool value)
{
    assign(m_useSampleData, value, &PanelPreferences::useSampleDataChanged, sampleDataKey, value);
    // Posted after assign, so receivers find the member already changed and, while the store
    // lives, the key written.
    DefaultNotificationCenter::shared().post(QString(notificationSampleDataToggled));
}

void PanelPreferences::setHasCompletedPermissionsOnboarding(bool value)
{
    assign(m_hasCompletedPermissionsOnboarding, value, &PanelPreferences::hasCompletedPermissionsOnboardingChanged,
           hasCompletedPermissionsOnboardingKey, value);
}

void PanelPreferences::setSlackQuickReactions(const QStringList& names)
{
    const QStringList sanitized = SlackReactionCatalog::sanitizedSlackNames(names);
    // The sanitised list is what gets compared, so an input that differs only in what sanitising
    // removes causes no signal.
    assign(m_slackQuickReactions, sanitized, &PanelPreferences::slackQuickReactionsChanged, slackQuickReactionsKey, sanitized);
}

QList<SlackReaction> PanelPreferences::resolvedSlackQuickReactions() const
{
    return SlackReactionCatalog::reactions(m_slackQuickReactions);
}

bool PanelPreferences::isGeneralAtDefaults() const
{
    return m_showsMenuBarIcon == defaultShowsMenuBarIcon;
}

void PanelPreferences::resetGeneralDefaults()
{
    setShowsMenuBarIcon(defaultShowsMenuBarIcon);
}

bool PanelPreferences::isAppearanceAtDefaults() const
{
    // The darkness is compared with a tolerance: 0.27 is about 0.0005 from the default and counts
    // as default, while 0.275 is about 0.0055 away and does not.
    return m_designMode == defaultDesignMode && m_usesLiquidGlass == defaultUsesLiquidGlass
        && std::abs(m_liquidGlassDarkness - defaultLiquidGlassDarkness) < 0.005;
}

void PanelPreferences::resetAppearanceDefaults()
{
    // The resets write the default values into the store and do not remove the keys. A default
    // constant changed later will not reach someone who has reset the page.
    setDesignMode(defaultDesignMode);
    setUsesLiquidGlass(defaultUsesLiquidGlass);
    setLiquidGlassDarkness(defaultLiquidGlassDarkness);
}

bool PanelPreferences::isNotificationsAtDefaults() const
{
    // Must cover the same preferences as resetNotificationsDefaults, or a page could still read as
    // changed right after its reset.
    return m_showsKestovanBanners == defaultShowsKestovanBanners && m_showsEventAlerts == defaultShowsEventAlerts
        && m_eventAlertLeadMinutes == defaultEventAlertLeadMinutes && m_groupSameAppMessages == defaultGroupSameAppMessages
        && m_collapseOtherGroupsOnExpand == defaultCollapseOtherGroupsOnExpand
        && m_filterBarVisibleAppLimit == defaultFilterBarVisibleAppLimit
        && m_iMessageThreadBubbles == defaultIMessageThreadBubbles && !m_useSampleData;
}

void PanelPreferences::resetNotificationsDefaults()
{
    setShowsKestovanBanners(defaultShowsKestovanBanners);
    setShowsEventAlerts(defaultShowsEventAlerts);
    setEventAlertLeadMinutes(defaultEventAlertLeadMinutes);
    setGroupSameAppMessages(defaultGroupSameAppMessages);
    setCollapseOtherGroupsOnExpand(defaultCollapseOtherGroupsOnExpand);
    setFilterBarVisibleAppLimit(defaultFilterBarVisibleAppLimit);
    setIMessageThreadBubbles(defaultIMessageThreadBubbles);
    // Comes last, so the other preferences of the page are already reset when the sample data
    // notification goes out. It is posted even when sample data was already off.
    setUseSampleData(false);
}

bool PanelPreferences::isOpeningAtDefaults() const
{
    return m_showsEdgeHandle == defaultShowsEdgeHandle && m_edgeHandlePosition == defaultEdgeHandlePosition
        && m_trackpadSwipe == defaultTrackpadSwipe;
}

void PanelPreferences::resetOpeningDefaults()
{
    setShowsEdgeHandle(defaultShowsEdgeHandle);
    setEdgeHandlePosition(defaultEdgeHandlePosition);
    setTrackpadSwipe(defaultTrackpadSwipe);
}

bool PanelPreferences::isAppsAtDefaults() const
{
    // List equality depends on order: the default reactions in another order count as changed.
    return m_slackQuickReactions == SlackReactionCatalog::defaultSlackNames();
}

void PanelPreferences::resetAppsDefaults()
{
    // The setter sanitises these names too, so the defaults must pass through sanitising unchanged
    // for the page to read as default afterwards.
    setSlackQuickReactions(SlackReactionCatalog::defaultSlackNames());
}
