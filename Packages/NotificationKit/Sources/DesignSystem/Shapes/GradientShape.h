#pragma once

#include "DesignSystem/Shapes/ShapeFill.h"

#include <QVariantList>

// A rounded shape filled and/or stroked inside its bounds with top-to-bottom gradients,
// each given as colours spread evenly from the top edge to the bottom edge. Used for the
// plain floating cards' shading and edge. It takes no clicks.
class GradientShape : public ShapeFill {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList fillColors READ fillColors WRITE setFillColors NOTIFY appearanceChanged)
    Q_PROPERTY(QVariantList strokeColors READ strokeColors WRITE setStrokeColors NOTIFY appearanceChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)

public:
    explicit GradientShape(QQuickItem* parent = nullptr) : ShapeFill(parent) { }

    QVariantList fillColors() const { return m_fillColors; }
    void setFillColors(const QVariantList& colors);
    QVariantList strokeColors() const { return m_strokeColors; }
    void setStrokeColors(const QVariantList& colors);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);

    bool contains(const QPointF&) const override { return false; }
    void paint(QPainter* painter) override;

private:
    QVariantList m_fillColors;
    QVariantList m_strokeColors;
    double m_lineWidth = 1;
};
