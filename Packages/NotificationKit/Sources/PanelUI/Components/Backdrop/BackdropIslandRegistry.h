#pragma once

#include "PanelUI/Components/Backdrop/BackdropPinches.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Collects the frames of the card-like views a floating root shows (the islands) and the
// list's frame, and gives the frosted surface its bounds and pinches. Islands keep the order
// of their first report; `changed` is emitted only when the collected values differ.
class BackdropIslandRegistry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QRectF bounds READ boundsRect NOTIFY changed)
    Q_PROPERTY(bool hasBounds READ hasBounds NOTIFY changed)
    Q_PROPERTY(QRectF contentBounds READ contentBoundsRect NOTIFY changed)
    Q_PROPERTY(QVariantList seams READ seamList NOTIFY changed)

public:
    static constexpr double maxGap = 40;

    using QObject::QObject;

    // A view's frame in the root's space; `isInList` when it lies inside the list.
    Q_INVOKABLE void report(const QString& key, const QRectF& frame, bool isInList);
    Q_INVOKABLE void remove(const QString& key);
    // The list's frame; an empty rectangle means no list.
    Q_INVOKABLE void setListFrame(const QRectF& frame);

    // The pinches between the islands, relative to `originY` (the docked column's top).
    Q_INVOKABLE QVariantList seamsFrom(double originY) const;

    QList<BackdropIsland> islands() const;
    std::optional<QRectF> bounds() const { return BackdropPinches::surfaceBounds(islands(), m_list); }
    std::optional<QRectF> contentBounds() const { return BackdropPinches::contentBounds(islands(), m_list); }

signals:
    void changed();

private:
    bool hasBounds() const { return bounds().has_value(); }
    QRectF boundsRect() const { return bounds().value_or(QRectF()); }
    QRectF contentBoundsRect() const { return contentBounds().value_or(QRectF()); }
    // Relative to the top of the bounds, as the surface's shape wants them.
    QVariantList seamList() const;

    QStringList m_order;
    QHash<QString, BackdropIsland> m_islands;
    std::optional<QRectF> m_list;
};
