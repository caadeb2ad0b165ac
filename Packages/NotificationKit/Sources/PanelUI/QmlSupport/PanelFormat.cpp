/*
 * Gives QML one stateless object through which it asks the C++ rules for texts, colours, opacities
 * and layout plans. Calls take plain QML values, turn names and integers into the enums the rules
 * expect, ask the matching rule type, and turn the answer back into strings, maps and lists.
 * Nothing is cached, so a view gets a new answer by calling again with changed arguments. The
 * string names and map keys are the contract with the views.
 */
#include "PanelUI/QmlSupport/PanelFormat.h"

#include "DesignSystem/Palette/KestovanColor.h"
#include "DesignSystem/Palette/SystemColor.h"
#include "PanelUI/Components/Card/CapabilityBarPlan.h"
#include "PanelUI/Components/Card/CardStyle.h"
#include "PanelUI/Components/Group/GroupEnclosure.h"
#include "PanelUI/Components/OutcomeMessage.h"
#include "PanelUI/Components/RelativeTime.h"
#include "PanelUI/Onboarding/PermissionGuide.h"
#include "PanelUI/QmlSupport/ItemMetaType.h"

#include <QCoreApplication>
#include <QLocale>
#include <QOperatingSystemVersion>

// The QML engine calls this factory for the singleton and takes ownership of the object, which is
// why it is made without a parent and not deleted here.
PanelFormat* PanelFormat::create(QQmlEngine*, QJSEngine*)
{
    return new PanelFormat();
}

bool PanelFormat::usesSystemProtectionOverride()
{
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    // The parts compare as numbers, so 27.2 gives false while 27.3 and 27.10 give true. The type
    // test keeps the answer false on other systems, whatever their version number.
    return current.type() == QOperatingSystemVersion::MacOS && current >= QOperatingSystemVersion(QOperatingSystemVersion::MacOS, 27, 3);
}

QString PanelFormat::relativeTime(const QDateTime& date, const QDateTime& now) const
{
    return RelativeTime::label(Date::fromQDateTime(date), Date::fromQDateTime(now));
}

QVariantMap PanelFormat::outcomeMessage(const QString& outcome, const QString& appName) const
{
    // The outcome crosses from QML as a name and becomes an optional content here; no content
    // turns into an empty map, which the view can test by its missing keys.
    const auto content = OutcomeMessage::content(actionOutcomeFromName(outcome), appName, OutcomeMessage::defaultFailureText,
                                                 usesSystemProtectionOverride());
    if (!content)
        return {};
    return {{QStringLiteral("text"), content->text}, {QStringLiteral("showsOpenSettingsLink"), content->showsOpenSettingsLink}};
}

void PanelFormat::openAccessibilitySettings() const
{
    OutcomeMessage::openSettings(PermissionGuide::shared());
}

void PanelFormat::openFullDiskAccessSettings() const
{
    PermissionGuide::shared().show(PermissionGuide::Kind::fullDiskAccess);
}

QVariantMap PanelFormat::capabilityBar(const QVariant& item, bool showsCenteredCalendarJoin, bool expandsCalendarNotesInPlace,
                                       bool isCalendarNotesExpanded, const QString& outcome) const
{
    // value() needs the metatype declared in ItemMetaType.h. A variant that holds nothing
    // convertible to a NotificationItem gives a default-constructed one, so the plan is then made
    // for a blank item.
    CapabilityBarPlan::Inputs inputs(item.value<NotificationItem>());
    inputs.showsCenteredCalendarJoin = showsCenteredCalendarJoin;
    inputs.expandsCalendarNotesInPlace = expandsCalendarNotesInPlace;
    inputs.isCalendarNotesExpanded = isCalendarNotesExpanded;
    inputs.actionOutcome = actionOutcomeFromName(outcome);
    return planValues(CapabilityBarPlan::make(inputs));
}

QVariantMap PanelFormat::planValues(const CapabilityBarPlan& plan)
{
    // Both tables are indexed by the integer value of the plan's enums, so their order must follow
    // the enum declarations: a `leading` of value 2 reads "calendarRow". A case added or moved
    // there needs the same change here, or the lookup gives a wrong name or reads past the end.
    static const char* const leading[] = {"none", "reminderRow", "calendarRow", "actionsRow"};
    static const char* const trailing[] = {"none", "showActionsRow", "calendarExpand", "open"};
    // The optional parts are flattened because QML reads plain values: without a join, hasJoin is
    // false and its name and URL are empty, and without an outcome its name is an empty string.
    return {
        {QStringLiteral("centersActionsRow"), plan.centersActionsRow},
        {QStringLiteral("hasJoin"), plan.join.has_value()},
        {QStringLiteral("joinServiceName"), plan.join ? plan.join->serviceName : QString()},
        {QStringLiteral("joinURL"), plan.join ? plan.join->url : QUrl()},
        {QStringLiteral("leading"), QLatin1String(leading[int(plan.leading)])},
        {QStringLiteral("showsReply"), plan.showsReply},
        {QStringLiteral("trailing"), QLatin1String(trailing[int(plan.trailing)])},
        {QStringLiteral("outcome"), plan.outcomeMessage ? actionOutcomeName(*plan.outcomeMessage) : QString()},
    };
}

QColor PanelFormat::cardFill(bool usesFloatingCardChrome, bool isSelected, bool isHovered, int colorScheme) const
{
    const ColorScheme scheme = colorSchemeFromInt(colorScheme);
    return CardStyle::fill(usesFloatingCardChrome, isSelected, isHovered, SystemColor::primary(scheme), KestovanColor::focusLight());
}

QPointF PanelFormat::dismissButtonOffset(bool usesFloatingCardChrome) const
{
    return CardStyle::dismissButtonOffset(usesFloatingCardChrome);
}

QString PanelFormat::cardBorder(int colorScheme, bool usesPlainFloatingCards, double darkCardBorderOpacity) const
{
    const bool isDark = colorSchemeFromInt(colorScheme) == ColorScheme::Dark;
    // The rule picks a border value first and borderName() then turns it into the Latin-1 name the
    // view compares with.
    return QString::fromLatin1(CardStyle::borderName(CardStyle::border(isDark, usesPlainFloatingCards, darkCardBorderOpacity)));
}

bool PanelFormat::showsPlainFloatingShading(int colorScheme, bool usesPlainFloatingCards) const
{
    return CardStyle::showsPlainFloatingShading(colorSchemeFromInt(colorScheme) == ColorScheme::Dark, usesPlainFloatingCards);
}

bool PanelFormat::showsReplyAffinityDot(bool canReply, bool isSelected) const
{
    return CardStyle::showsReplyAffinityDot(canReply, isSelected);
}

double PanelFormat::selectionBarOpacity(bool canReply, bool isSelected) const
{
    return CardStyle::selectionBarOpacity(canReply, isSelected);
}

double PanelFormat::selectionRingOpacity(bool isSelected) const
{
    return CardStyle::selectionRingOpacity(isSelected);
}

QVariantList PanelFormat::groupSeams(const QVariantList& childFrames, bool usesCardShapedOutlines) const
{
    QList<QRectF> frames;
    // A variant without a rectangle becomes an empty QRectF instead of being skipped, so the
    // frames keep the count and order of the children.
    for (const QVariant& frame : childFrames)
        frames.append(frame.toRectF());
    QVariantList seams;
    for (const auto& seam : GroupEnclosure::seams(frames, usesCardShapedOutlines))
        seams.append(QVariantMap{{QStringLiteral("upper"), seam.upper}, {QStringLiteral("lower"), seam.lower}});
    return seams;
}

QString PanelFormat::notificationCount(int count) const
{
    // translate() puts the count in place of %n and lets a loaded translation choose its plural
    // form, so 3 gives "3 notifications" from the source text.
    return QCoreApplication::translate("GroupedNotificationCard", "%n notifications", nullptr, count);
}

QString PanelFormat::localizedNumber(int count) const
{
    // Uses the default locale's digits and grouping: 1234 reads "1,234" in US English and "1.234"
    // in German.
    return QLocale().toString(count);
}
