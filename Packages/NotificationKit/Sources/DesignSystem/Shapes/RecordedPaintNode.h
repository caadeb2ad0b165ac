#pragma once

#include <QPicture>
#include <QSGRenderNode>

class QQuickWindow;

// A vector drawing replayed into the window by Qt Quick's software renderer.
// A QQuickPaintedItem there keeps a pixmap of its own size (two, once painted) for as
// long as the window lives; a shape the size of the panel costs megabytes that way. This
// node keeps only the recorded painter calls. On every frame that touches it, it paints
// the part being repainted into a scratch image, as the painted item would into its
// pixmap, and draws that: layers blend with one another first and then with the window,
// under the item's opacity as one, so every pixel comes out as before.
// Only for the software renderer: other graphics APIs have no painter to draw with.
class RecordedPaintNode : public QSGRenderNode {
public:
    explicit RecordedPaintNode(QQuickWindow* window) : m_window(window) { }

    struct Drawing {
        QPicture picture;
        // The item's size in whole points, as a painted item sizes its pixmap.
        QSize size;
        double devicePixelRatio = 1;
    };
    void setDrawing(const Drawing& drawing);

    void render(const RenderState* state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return QRectF(QPointF(), m_drawing.size); }

private:
    QQuickWindow* m_window;
    Drawing m_drawing;
};
