#pragma once

#include "Accessibility/AccessibilityPlatform.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One element of the simulated Notification Center's tree. Only SimulatedNotificationCenter
// touches these, under its lock.
struct SimulatedElement {
    qint64 pid = 0;
    QHash<QString, AXAttributeValue> attributes; // plain attributes ("AXRole", "AXTitle", ...)
    QSet<QString> settable;
    QStringList actions;
    QHash<QString, QString> reactions;           // action -> what it does, when not the default
    QHash<QString, int> failures;                // attribute or action -> error code it fails with
    double responseDelay = 0;                    // seconds the process takes to answer
    std::optional<QRectF> frame;
    bool fixedFrame = false;                     // a fixture's frame or a moved window's, kept by the layout
    std::weak_ptr<SimulatedElement> parent;
    QList<std::shared_ptr<SimulatedElement>> children;
    QList<std::shared_ptr<SimulatedElement>> hidden; // a stack's members, a menu: shown on demand
    QHash<QString, std::shared_ptr<SimulatedElement>> elementAttributes; // "AXExtrasMenuBar", ...
    QString notificationId;
    QString appName;                             // a stack's app
    bool isApplication = false;
    bool isWindow = false;
    bool alive = true;

    QString text(const QString& attribute) const
    {
        const auto it = attributes.constFind(attribute);
        if (it == attributes.cend())
            return {};
        const QString* s = std::get_if<QString>(&it.value());
        return s ? *s : QString();
    }
    QString role() const { return text(QStringLiteral("AXRole")); }
    QString subrole() const { return text(QStringLiteral("AXSubrole")); }
};

// A handle the simulation gives out: the element plus the handle's own messaging timeout.
// Like a handle to another process's element, it does not keep the element alive: a client
// holding handles to a burst's banners must not hold their trees once they are gone.
class SimulatedElementHandle final : public AXElementHandle {
public:
    explicit SimulatedElementHandle(const std::shared_ptr<SimulatedElement>& element) : element(element) {}
    std::weak_ptr<SimulatedElement> element;
    double timeout = 0; // 0: the system default

    // The same element, whether or not it still exists.
    bool isSameElement(const SimulatedElementHandle& other) const
    {
        return !element.owner_before(other.element) && !other.element.owner_before(element);
    }
};
