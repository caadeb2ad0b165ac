#pragma once

#include "AccessibilityKit/AXElement.h"
#include "NotificationModels/NotificationItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One banner the system put on screen, as the interceptor read it before hiding it.
struct SystemBanner {
    QString text;                    // the banner's visible text: what it is matched by
    bool isStack = false;            // a stack of one app's banners
    bool isAlert = false;            // an alert (or alert stack): it stays until answered
    QString appName;                 // the posting app's name; may be empty
    QString title;                   // first text line; empty without text lines
    std::optional<QString> subtitle; // second line, only with three or more lines
    std::optional<QString> body;     // last line, only with two or more lines
    QStringList buttonTitles;        // the banner's own buttons, in order
    // The element it was read from: what tells two banners with the same text apart. Absent
    // for a banner made by hand.
    std::optional<AXElement> element;

    friend bool operator==(const SystemBanner&, const SystemBanner&) = default;

    // Reads one banner element of the Notification Center.
    static SystemBanner read(const AXElement& element);
    // A banner, an alert or a stack of either: one incoming notification on screen.
    static bool isIncoming(const AXElement& element);
    // Whether the banner shows the item (a stack by its title alone).
    bool shows(const NotificationItem& item) const;
    // Whether its text lines are the item's title, subtitle and body, whole: what tells two
    // notifications apart that `shows` both (one title, bodies that part after their start;
    // one title the start of the other). Never for a stack, which shows one member of many.
    bool showsLineForLine(const NotificationItem& item) const;
    // Whether another reading shows the same lines: the same notification, if only one does.
    bool hasSameLines(const SystemBanner& other) const;

    static const QStringList alertSubroles;
    static constexpr int textLineDepth = 5;
};
