#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QAbstractListModel>
#include <QEasingCurve>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The program's own banners, newest first, at most three. Passive: the banner controller
// inserts, swaps and removes entries; the banner view draws them. A slot keeps its id when
// its item is swapped, so the card on screen (hover, half-done swipe) survives the swap.
class NotificationBannerQueue : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY entriesChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY entriesChanged)

public:
    struct Entry {
        QString id; // the slot: the first item's id, never changed afterwards
        NotificationItem item;
        bool isPersistent = false; // for the controller's own timer

        Entry() = default;
        Entry(const NotificationItem& item, bool isPersistent) : id(item.id()), item(item), isPersistent(isPersistent) { }
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    enum Role { SlotIDRole = Qt::UserRole + 1, ItemRole, ItemIDRole, IsPersistentRole };

    static constexpr int maximumCount = 3;

    using QAbstractListModel::QAbstractListModel;

    const QList<Entry>& entries() const { return m_entries; }
    // An equal list is stored without telling anyone; otherwise the rows that went are
    // removed and the new ones inserted, so the stack animates them.
    void setEntries(const QList<Entry>& entries);
    bool isEmpty() const { return m_entries.isEmpty(); }

    // The slot of the first entry whose slot id or item id is `id`.
    std::optional<QString> slotID(const QString& id) const;
    Q_INVOKABLE bool contains(const QString& id) const { return slotID(id).has_value(); }

    // Ignored when the entry's id or its item's id already has a slot; the oldest beyond
    // three drop out.
    void insert(const Entry& entry);
    // The slot `slotID` (matched by slot id only) shows `item` from now on.
    void replace(const QString& slotID, const NotificationItem& item);
    // Every entry whose slot id or item id is `id`.
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void removeAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void entriesChanged();

private:
    QList<Entry> m_entries;
};

// The banner stack's measures, shared with the controller that sizes the banner window.
namespace NotificationBannerLayout {
inline constexpr double bannerWidth = 390;
inline constexpr double outerPadding = 10;
inline constexpr double edgeMargin = 4; // extra, on the trailing side
inline constexpr double spacing = 8;
inline constexpr int hideDurationMs = 320;
inline constexpr double contentWidth = bannerWidth + 2 * outerPadding + edgeMargin; // 414
inline constexpr double removalShift = contentWidth;
// A banner moves in from the trailing edge, fading in, on a spring of response 0.5 s and
// damping fraction 0.85 that settles within `enterDurationMs`.
inline constexpr double enterShift = contentWidth;
inline constexpr int enterDurationMs = 700;
QEasingCurve enterCurve();

// The window for a stack of the given height: 414 wide, padded 10 above and below.
inline QSizeF windowSize(double stackHeight)
{
    return { contentWidth, stackHeight + 2 * outerPadding };
}
}

// The same measures for the banner view.
class BannerLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double bannerWidth MEMBER bannerWidth CONSTANT)
    Q_PROPERTY(double outerPadding MEMBER outerPadding CONSTANT)
    Q_PROPERTY(double edgeMargin MEMBER edgeMargin CONSTANT)
    Q_PROPERTY(double spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(int hideDuration MEMBER hideDuration CONSTANT)
    Q_PROPERTY(double removalShift MEMBER removalShift CONSTANT)
    Q_PROPERTY(double enterShift MEMBER enterShift CONSTANT)
    Q_PROPERTY(int enterDuration MEMBER enterDuration CONSTANT)
    Q_PROPERTY(QEasingCurve enterCurve READ enterCurve CONSTANT)

public:
    using QObject::QObject;
    static constexpr double bannerWidth = NotificationBannerLayout::bannerWidth;
    static constexpr double outerPadding = NotificationBannerLayout::outerPadding;
    static constexpr double edgeMargin = NotificationBannerLayout::edgeMargin;
    static constexpr double spacing = NotificationBannerLayout::spacing;
    static constexpr int hideDuration = NotificationBannerLayout::hideDurationMs;
    static constexpr double removalShift = NotificationBannerLayout::removalShift;
    static constexpr double enterShift = NotificationBannerLayout::enterShift;
    static constexpr int enterDuration = NotificationBannerLayout::enterDurationMs;
    QEasingCurve enterCurve() const { return NotificationBannerLayout::enterCurve(); }
    Q_INVOKABLE QSizeF windowSize(double stackHeight) const { return NotificationBannerLayout::windowSize(stackHeight); }
};
