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
#include <utility>

// A few values by name, kept in one small array: an element carries two to four attributes,
// and a hash for each would cost kilobytes per element (an expanded stack of thousands of
// notifications holds seven elements for each).
template <typename Value>
class SimulatedValues {
public:
    struct Entry {
        QString key;
        Value stored;
    };
    class const_iterator {
    public:
        explicit const_iterator(const Entry* entry) : m_entry(entry) {}
        const QString& key() const { return m_entry->key; }
        const Value& value() const { return m_entry->stored; }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const Entry* m_entry;
    };

    void insert(const QString& key, Value value)
    {
        for (Entry& entry : m_entries)
            if (entry.key == key) {
                entry.stored = std::move(value);
                return;
            }
        m_entries.append(Entry { key, std::move(value) });
    }
    const_iterator constFind(const QString& key) const
    {
        for (const Entry& entry : m_entries)
            if (entry.key == key)
                return const_iterator(&entry);
        return cend();
    }
    const_iterator cend() const { return const_iterator(m_entries.constData() + m_entries.size()); }
    bool contains(const QString& key) const { return constFind(key) != cend(); }

private:
    QList<Entry> m_entries;
};

// One element of the simulated Notification Center's tree. Only SimulatedNotificationCenter
// touches these, under its lock.
struct SimulatedElement {
    qint64 pid = 0;
    SimulatedValues<AXAttributeValue> attributes; // plain attributes ("AXRole", "AXTitle", ...)
    QSet<QString> settable;
    QStringList actions;
    SimulatedValues<QString> reactions;          // action -> what it does, when not the default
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
    bool membersPending = false;                 // a panel stack whose members are made when it expands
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
