#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

struct CapabilityBarPlan;
class QJSEngine;
class QQmlEngine;

// The panel's rules as QML calls them, so the views only lay out what C++ decided:
// time stamps, outcome texts, the capability-bar plan, the card look.
class PanelFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PanelFormat* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE QString relativeTime(const QDateTime& date, const QDateTime& now) const;
    // {text, showsOpenSettingsLink}, or an empty map for no message. `outcome` is an outcome
    // name ("failed", ...) or "".
    Q_INVOKABLE QVariantMap outcomeMessage(const QString& outcome, const QString& appName) const;
    // Opens the permission guide for the accessibility permission.
    Q_INVOKABLE void openAccessibilitySettings() const;
    // Opens the permission guide for Full Disk Access.
    Q_INVOKABLE void openFullDiskAccessSettings() const;
    // {centersActionsRow, joinServiceName, joinURL, leading, showsReply, trailing, outcome}
    // with leading "none"/"reminderRow"/"calendarRow"/"actionsRow" and trailing
    // "none"/"showActionsRow"/"calendarExpand"/"open".
    Q_INVOKABLE QVariantMap capabilityBar(const QVariant& item, bool showsCenteredCalendarJoin,
                                          bool expandsCalendarNotesInPlace, bool isCalendarNotesExpanded,
                                          const QString& outcome) const;
    Q_INVOKABLE QColor cardFill(bool usesFloatingCardChrome, bool isSelected, bool isHovered, int colorScheme) const;
    Q_INVOKABLE QPointF dismissButtonOffset(bool usesFloatingCardChrome) const;
    // "light", "plainFloatingEdge", "darkLine" or "none".
    Q_INVOKABLE QString cardBorder(int colorScheme, bool usesPlainFloatingCards, double darkCardBorderOpacity) const;
    Q_INVOKABLE bool showsPlainFloatingShading(int colorScheme, bool usesPlainFloatingCards) const;
    Q_INVOKABLE bool showsReplyAffinityDot(bool canReply, bool isSelected) const;
    Q_INVOKABLE double selectionBarOpacity(bool canReply, bool isSelected) const;
    Q_INVOKABLE double selectionRingOpacity(bool isSelected) const;
    // The seams of an expanded group's outline from its children's frames, as {upper, lower}.
    Q_INVOKABLE QVariantList groupSeams(const QVariantList& childFrames, bool usesCardShapedOutlines) const;
    Q_INVOKABLE QString notificationCount(int count) const;
    Q_INVOKABLE QString localizedNumber(int count) const;
    // A plan as the views read it.
    static QVariantMap planValues(const CapabilityBarPlan& plan);
    // Whether the system calls the permission Override System Protections (27.3 and later).
    static bool usesSystemProtectionOverride();
};
