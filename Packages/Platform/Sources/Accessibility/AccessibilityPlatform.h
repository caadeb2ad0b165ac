#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include <memory>
#include <optional>
#include <variant>

// Result codes of the accessibility interface, with the platform's numeric values.
enum class AXError : int {
    success = 0,
    failure = -25200,
    illegalArgument = -25201,
    invalidUIElement = -25202,  // the element is gone
    cannotComplete = -25204,    // the other process did not answer in time
    attributeUnsupported = -25205,
    actionUnsupported = -25206,
    notImplemented = -25208,
    apiDisabled = -25211,       // accessibility is switched off for this program
    noValue = -25212,
};

// One element of another process's accessibility tree. Opaque: only the platform that
// handed it out knows what it holds. Copies of the pointer refer to the same element.
class AXElementHandle {
public:
    virtual ~AXElementHandle() = default;
};
using AXElementRef = std::shared_ptr<AXElementHandle>;

// What an attribute can hold: text, a flag, a point, a size, an element or a list of them.
using AXAttributeValue = std::variant<QString, bool, QPointF, QSizeF, AXElementRef, QList<AXElementRef>>;

// The accessibility interface of the operating system: reads, writes and actions on the
// elements of other processes, the program's trust, and change notifications. Every call
// is synchronous and may be made from any thread; nothing throws.
//
// `shared()` is what the program uses. On Linux it is an implementation that tells the
// truth: no process is reachable and the program is not trusted. Tests and the sample run
// install a simulated Notification Center instead.
class AccessibilityPlatform : public QObject {
    Q_OBJECT
public:
    static std::shared_ptr<AccessibilityPlatform> shared();
    // Replaces the shared instance (kept alive by the pointer); nullptr restores Linux's.
    static void setShared(std::shared_ptr<AccessibilityPlatform> platform);

    // A fresh handle on the application element of a process, with the default timeout.
    virtual AXElementRef applicationElement(qint64 pid) = 0;
    virtual AXError copyAttribute(const AXElementRef& element, const QString& attribute, AXAttributeValue& out) = 0;
    virtual AXError isAttributeSettable(const AXElementRef& element, const QString& attribute, bool& out) = 0;
    virtual AXError setAttribute(const AXElementRef& element, const QString& attribute, const AXAttributeValue& value) = 0;
    virtual AXError copyActionNames(const AXElementRef& element, QStringList& out) = 0;
    virtual AXError performAction(const AXElementRef& element, const QString& action) = 0;
    virtual AXError processIdentifier(const AXElementRef& element, qint64& out) = 0;
    // How long calls through this handle wait for the other process; 0 restores the default.
    virtual AXError setMessagingTimeout(const AXElementRef& element, double seconds) = 0;
    // Whether two handles refer to the same element.
    virtual bool isSameElement(const AXElementRef& a, const AXElementRef& b) = 0;

    // Whether the user trusts this program with accessibility; with `prompt` the system
    // asks the user when it does not.
    virtual bool isProcessTrusted(bool prompt) = 0;
    // The version of the operating system whose accessibility this is; nothing when it has
    // none of the versioned behaviours (Linux).
    virtual std::optional<QVersionNumber> systemVersion() const = 0;

    // Starts reporting `notification` ("AXWindowCreated", ...) posted by process `pid`
    // through notificationPosted(). False when the platform cannot observe that process.
    virtual bool observe(qint64 pid, const QString& notification) = 0;

signals:
    // A notification the program observes; emitted on the thread that caused the change.
    void notificationPosted(qint64 pid, AXElementRef element, const QString& notification);

protected:
    using QObject::QObject;
};

// This machine's answer: no accessibility interface. Every element call fails with
// `apiDisabled`, the program is never trusted, nothing can be observed.
class UnavailableAccessibility final : public AccessibilityPlatform {
    Q_OBJECT
public:
    using AccessibilityPlatform::AccessibilityPlatform;

    AXElementRef applicationElement(qint64 pid) override;
    AXError copyAttribute(const AXElementRef&, const QString&, AXAttributeValue&) override { return AXError::apiDisabled; }
    AXError isAttributeSettable(const AXElementRef&, const QString&, bool&) override { return AXError::apiDisabled; }
    AXError setAttribute(const AXElementRef&, const QString&, const AXAttributeValue&) override { return AXError::apiDisabled; }
    AXError copyActionNames(const AXElementRef&, QStringList&) override { return AXError::apiDisabled; }
    AXError performAction(const AXElementRef&, const QString&) override { return AXError::apiDisabled; }
    AXError processIdentifier(const AXElementRef&, qint64&) override { return AXError::apiDisabled; }
    AXError setMessagingTimeout(const AXElementRef&, double) override { return AXError::apiDisabled; }
    bool isSameElement(const AXElementRef& a, const AXElementRef& b) override { return a == b; }
    bool isProcessTrusted(bool prompt) override;
    std::optional<QVersionNumber> systemVersion() const override { return std::nullopt; }
    bool observe(qint64, const QString&) override { return false; }
};

Q_DECLARE_METATYPE(AXElementRef)
