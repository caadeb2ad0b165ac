#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <vector>

// One rounded outline around a column of cards, pinched inwards on both sides at each
// gap (seam) between two cards, so one backdrop reads as separate cards joined by necks.
// Pure geometry: y grows downwards, lengths in points.
class PinchedRoundedRect {
public:
    struct Seam {
        double upper = 0; // top of the rectangle down to the bottom edge of the card above
        double lower = 0; // top of the rectangle down to the top edge of the card below
        friend bool operator==(const Seam&, const Seam&) = default;
    };
    using Curve = std::vector<QPointF>;

    std::vector<Seam> seams;
    double cornerRadius = 0;
    double cardCornerRadius = 0;
    double outset = 0;
    double fillet = 0; // below 0.5 counts as 0.5

    // The closed outline, traced clockwise on screen from the top-left corner's end.
    QPainterPath path(const QRectF& rect) const;

    // The outer corner radius: cornerRadius limited to half the width and height, at least 0.
    double outerRadius(const QRectF& rect) const;
    // The pinches of the right side, top to bottom; each curve holds the sampled points
    // of the upper corner arc, the concave fillet and the lower corner arc.
    std::vector<Curve> pinchCurves(const QRectF& rect, double radius) const;
    // The same curves mirrored onto the left side, in the order the outline runs upwards.
    static std::vector<Curve> mirroredToLeft(const std::vector<Curve>& right, const QRectF& rect);
    // Points of a circular arc, both ends included: one segment per 2 points of length,
    // at least 4 segments.
    static Curve arc(QPointF center, double radius, double from, double to);
};
