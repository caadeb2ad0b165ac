#pragma once

#include "DesignSystem/Shapes/PinchedRoundedRect.h"

#include <QObject>
#include <QPainterPath>
#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// An outline that fills, clips and hit-tests a design-system surface: any view that takes
// a shape (PanelSurface, ShapeFill, ShapeShadow) takes one of these. Subclass it, in any
// module, for an outline of your own and emit shapeChanged() when it changes.
class SurfaceShape : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SurfaceShape is the base of the concrete shapes")

public:
    explicit SurfaceShape(QObject* parent = nullptr) : QObject(parent) { }
    // The outline inside `rect`, in the rect's coordinates.
    virtual QPainterPath path(const QRectF& rect) const;

signals:
    void shapeChanged();
};

// A rounded rectangle with continuous corners; the radius is limited to half the shorter side.
class RoundedRectShape : public SurfaceShape {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)

public:
    using SurfaceShape::SurfaceShape;
    QPainterPath path(const QRectF& rect) const override;
    static QPainterPath roundedRect(const QRectF& rect, double cornerRadius);

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);

private:
    double m_cornerRadius = 0;
};

// A capsule: the shorter side is fully rounded (continuous corners leave no room to ease
// there, so the ends are semicircles).
class CapsuleShape : public SurfaceShape {
    Q_OBJECT
    QML_ELEMENT

public:
    using SurfaceShape::SurfaceShape;
    QPainterPath path(const QRectF& rect) const override;
};

// The pinched outline around a column of cards. `seams` takes a list of
// {upper: y, lower: y} objects (or points with x = upper, y = lower).
class PinchedRoundedRectShape : public SurfaceShape {
    Q_OBJECT
    QML_NAMED_ELEMENT(PinchedRoundedRect)
    Q_PROPERTY(QVariantList seams READ seams WRITE setSeams NOTIFY shapeChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)
    Q_PROPERTY(double cardCornerRadius READ cardCornerRadius WRITE setCardCornerRadius NOTIFY shapeChanged)
    Q_PROPERTY(double outset READ outset WRITE setOutset NOTIFY shapeChanged)
    Q_PROPERTY(double fillet READ fillet WRITE setFillet NOTIFY shapeChanged)

public:
    using SurfaceShape::SurfaceShape;
    QPainterPath path(const QRectF& rect) const override { return m_geometry.path(rect); }

    const PinchedRoundedRect& geometry() const { return m_geometry; }
    void setGeometry(const PinchedRoundedRect& geometry);

    QVariantList seams() const;
    void setSeams(const QVariantList& seams);
    double cornerRadius() const { return m_geometry.cornerRadius; }
    void setCornerRadius(double value);
    double cardCornerRadius() const { return m_geometry.cardCornerRadius; }
    void setCardCornerRadius(double value);
    double outset() const { return m_geometry.outset; }
    void setOutset(double value);
    double fillet() const { return m_geometry.fillet; }
    void setFillet(double value);

private:
    void update(double PinchedRoundedRect::*field, double value);
    PinchedRoundedRect m_geometry;
};

// A help bubble: a rounded label with a downward caret centred under it, one outline so
// label and caret fill and cast a shadow as one.
class HelpBubbleShape : public SurfaceShape {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double cornerRadius = 8;
    static constexpr double caretWidth = 12;
    static constexpr double caretHeight = 6;
    static constexpr double caretOverlap = 0.5; // the caret is moved up over the label's edge

    using SurfaceShape::SurfaceShape;
    // `rect` holds the label and, below it, the caret's 6-point-high frame.
    QPainterPath path(const QRectF& rect) const override;
};
