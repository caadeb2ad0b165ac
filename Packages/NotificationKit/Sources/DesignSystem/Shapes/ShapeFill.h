#pragma once

#include "DesignSystem/Shapes/SurfaceShape.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <atomic>

// Fills (and optionally strokes) a SurfaceShape over the item's bounds, antialiased, with
// the non-zero winding rule. Without a shape it is a rounded rectangle of `cornerRadius`.
// Its hit area is the outline: as a `containmentMask` it lets clicks outside the shape
// (a capsule's corners) through.
// Under Qt Quick's software renderer it keeps no pixmap: its painting is recorded and
// replayed into the window (RecordedPaintNode). Every other renderer paints it as any
// QQuickPaintedItem, into a texture.
class ShapeFill : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SurfaceShape* shape READ shape WRITE setShape NOTIFY shapeChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY shapeChanged)
    // Draws the outline shrunk (or grown) about the centre, without scaling the item.
    Q_PROPERTY(double shapeScale READ shapeScale WRITE setShapeScale NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY appearanceChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY appearanceChanged)

public:
    explicit ShapeFill(QQuickItem* parent = nullptr);

    SurfaceShape* shape() const { return m_shape; }
    void setShape(SurfaceShape* shape);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    double shapeScale() const { return m_shapeScale; }
    void setShapeScale(double scale);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor& color);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);

    // The outline in item coordinates.
    QPainterPath outline() const;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter) override;

signals:
    void shapeChanged();
    void appearanceChanged();

protected:
    virtual QRectF shapeRect() const { return boundingRect(); }
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QPointer<SurfaceShape> m_shape;
    QMetaObject::Connection m_shapeConnection;
    double m_cornerRadius = 0;
    double m_shapeScale = 1;
    QColor m_color = Qt::transparent;
    QColor m_strokeColor = Qt::transparent;
    double m_strokeWidth = 0;
};

// The soft shadow of a shape: the outline filled with `color`, blurred by `radius`
// and moved by `offsetX`/`offsetY`. The item is `margin` larger than the shape on every
// side so the blur has room: anchor it to the shape's item with margins of -margin.
class ShapeShadow : public ShapeFill {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(double offsetX READ offsetX WRITE setOffsetX NOTIFY appearanceChanged)
    Q_PROPERTY(double offsetY READ offsetY WRITE setOffsetY NOTIFY appearanceChanged)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY appearanceChanged)

public:
    explicit ShapeShadow(QQuickItem* parent = nullptr);

    double radius() const { return m_radius; }
    void setRadius(double radius);
    double offsetX() const { return m_offsetX; }
    void setOffsetX(double offset);
    double offsetY() const { return m_offsetY; }
    void setOffsetY(double offset);
    double margin() const { return m_margin; }
    void setMargin(double margin);

    bool contains(const QPointF&) const override { return false; }
    void paint(QPainter* painter) override;

protected:
    QRectF shapeRect() const override;
    // The blur is an image: a recording would keep it as a PNG to decode on every frame,
    // so the few shadows keep their pixmap while their window shows. A scene synchronised
    // while its window is hidden (a release's draw) drops the pixmap; the show repaints it.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void windowVisibilityChanged(bool visible);

    QMetaObject::Connection m_windowConnection;
    // Set where the scene graph synchronises, read on the GUI thread.
    std::atomic<bool> m_pixmapDropped = false;
    double m_radius = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    double m_margin = 0;
};
