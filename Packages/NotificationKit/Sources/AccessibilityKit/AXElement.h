#pragma once

#include "Accessibility/AccessibilityPlatform.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One element of another process's accessibility tree, as a value. Every call goes to the
// other process synchronously; a failed call gives nothing, an empty list or false, never an
// exception. Lists of children and windows never include this program's own elements unless
// the element read belongs to this program, so walks through another process's tree do not
// enter our own windows.
class AXElement {
public:
    using Predicate = std::function<bool(const AXElement&)>;

    explicit AXElement(AXElementRef raw) : m_raw(std::move(raw)) {}
    // The application element of a process.
    static AXElement application(qint64 pid);

    const AXElementRef& raw() const { return m_raw; }

    // --- Reads ---
    // `error`, when given, receives how the read ended (success, or why nothing came back).
    std::optional<QString> string(const QString& attribute, AXError* error = nullptr) const;
    std::optional<QString> role() const { return string(QStringLiteral("AXRole")); }
    std::optional<QString> subrole() const { return string(QStringLiteral("AXSubrole")); }
    std::optional<QString> title() const { return string(QStringLiteral("AXTitle")); }
    std::optional<QString> elementDescription() const { return string(QStringLiteral("AXDescription")); }
    std::optional<QString> value() const { return string(QStringLiteral("AXValue")); }
    std::optional<QString> identifier() const { return string(QStringLiteral("AXIdentifier")); }
    std::optional<bool> flag(const QString& attribute) const;
    bool isFocused() const { return flag(QStringLiteral("AXFocused")).value_or(false); }
    std::optional<AXElement> element(const QString& attribute) const;
    std::optional<AXElement> parent() const { return element(QStringLiteral("AXParent")); }
    QList<AXElement> children() const;
    QList<AXElement> windows() const;
    std::optional<qint64> pid() const;
    QStringList actionNames() const;
    bool isValueSettable() const;
    // Position and size; nothing unless both read and both extents are positive.
    std::optional<QRectF> frame() const;
    // The error a read of `attribute` ends with (success when it reads).
    AXError readError(const QString& attribute) const;
    // Whether the element no longer exists: its process says so, not a read that failed
    // otherwise (a time-out says nothing).
    bool isGone() const { return readError(QStringLiteral("AXRole")) == AXError::invalidUIElement; }

    // --- Writes and actions: true when the platform reports success ---
    bool perform(const QString& action) const;
    bool setValue(const QString& text) const;
    bool setPosition(QPointF position) const;
    bool focus() const;
    // How long calls through this element wait for the other process.
    void setMessagingTimeout(double seconds) const;

    // --- Searches ---
    // Depth-first, pre-order; a child for which `entering` is false is neither tested nor searched.
    std::optional<AXElement> firstDescendant(int maxDepth, const Predicate& where, const Predicate& entering = {}) const;
    // Every match in document order; a match's own subtree is not searched, nor is the subtree
    // of an element for which `prune` is true.
    QList<AXElement> descendants(int maxDepth, const Predicate& where, const Predicate& prune = {}) const;
    // Title, value and description (those present and not empty) of this element and then of
    // its children, depth-first.
    QStringList texts(int maxDepth) const;

    bool operator==(const AXElement& other) const;

private:
    QList<AXElement> elements(const QString& attribute) const;

    AXElementRef m_raw;
};

// Indented one-line-per-element descriptions of a subtree, for log messages.
namespace AXTreeDump {
QString describe(const AXElement& element, int maxDepth);
}
