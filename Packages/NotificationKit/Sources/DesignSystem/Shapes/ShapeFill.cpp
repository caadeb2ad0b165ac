/*
 * Paints an outline as a filled, optionally stroked shape, or as a blurred shadow of it, and
 * repaints when a property changes. Setters emit a signal only on a real change, the constructor
 * turns both signals into update(), and the scene graph then calls updatePaintNode(), which leads
 * to paint(). Both paint() methods and the hit test take their geometry from outline(), which asks
 * the virtual shapeRect() for the area. Shadows share one mutex-guarded image cache, so a blur is
 * computed only when no stored image has the same key.
 */
#include "DesignSystem/Shapes/ShapeFill.h"

#include "DesignSystem/Shapes/Blur.h"
#include "DesignSystem/Shapes/RecordedPaintNode.h"

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cmath>
#include <deque>

namespace {

// Blurred shadows by what they look like. Cards of one size share one blur, and a window
// shown again after a release paints its shadows from here instead of blurring each anew:
// the blur is what makes that first frame slow. Kept small, so it holds a few card-sized
// images, never a window's worth; each shadow item still paints its own pixmap.
class ShadowImageCache {
public:
    // Everything that affects the pixels must be in here, or two different shadows would share an
    // image. The numbers are compared exactly, so a tiny change in radius is a miss.
    struct Key {
        QPainterPath outline;
        QSize pixels;
        double scale = 1;
        double radius = 0;
        double offsetX = 0;
        double offsetY = 0;
        QRgb color = 0;
        bool operator==(const Key& other) const
        {
            return pixels == other.pixels && scale == other.scale && radius == other.radius && offsetX == other.offsetX
                && offsetY == other.offsetY && color == other.color && outline == other.outline;
        }
    };

    static ShadowImageCache& shared()
    {
        static ShadowImageCache cache;
        return cache;
    }

    // Returns a null image on a miss. A hit is an implicitly shared copy, so it stays valid after
    // the lock is released and even if the entry is evicted.
    QImage find(const Key& key)
    {
        QMutexLocker lock(&m_mutex);
        for (const Entry& entry : m_entries) {
            if (entry.key == key)
                return entry.image;
        }
        return {};
    }

    void insert(const Key& key, const QImage& image)
    {
        // An image of 512 x 512 pixels at 4 bytes each is exactly 1 MiB and is still kept; a
        // larger one is blurred again at every paint.
        if (image.sizeInBytes() > maxImageBytes)
            return;
        QMutexLocker lock(&m_mutex);
        m_entries.push_front({ key, image });
        qsizetype total = 0;
        // Entries run from newest to oldest, and find() does not reorder them, so the oldest
        // insertions go first. With images of 600 x 160 pixels (384,000 bytes), eight fit and the
        // ninth pushes out the oldest. The newest always survives, as one image is at most a third
        // of the total.
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            total += entry->image.sizeInBytes();
            if (total > maxTotalBytes) {
                m_entries.erase(entry, m_entries.end());
                break;
            }
        }
    }

private:
    static constexpr qsizetype maxImageBytes = 1024 * 1024;
    static constexpr qsizetype maxTotalBytes = 3 * 1024 * 1024;
    struct Entry {
        Key key;
        QImage image;
    };
    QMutex m_mutex;
    std::deque<Entry> m_entries;
};

}

ShapeFill::ShapeFill(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Subclass setters that emit either signal get their repaint from these connections and need
    // no update() of their own.
    connect(this, &ShapeFill::shapeChanged, this, [this] { update(); });
    connect(this, &ShapeFill::appearanceChanged, this, [this] { update(); });
}

void ShapeFill::setShape(SurfaceShape* shape)
{
    if (shape == m_shape)
        return;
    // Without this the previous shape would go on triggering repaints. The shape is not owned: the
    // QPointer turns null if it is destroyed, and outline() then falls back to the rounded
    // rectangle.
    disconnect(m_shapeConnection);
    m_shape = shape;
    if (shape)
        m_shapeConnection = connect(shape, &SurfaceShape::shapeChanged, this, &ShapeFill::shapeChanged);
    emit shapeChanged();
}

void ShapeFill::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    emit shapeChanged();
}

void ShapeFill::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit appearanceChanged();
}

void ShapeFill::setStrokeColor(const QColor& color)
{
    if (color == m_strokeColor)
        return;
    m_strokeColor = color;
    emit appearanceChanged();
}

void ShapeFill::setStrokeWidth(double width)
{
    if (width == m_strokeWidth)
        return;
    m_strokeWidth = width;
    emit appearanceChanged();
}

void ShapeFill::setShapeScale(double scale)
{
    if (scale == m_shapeScale)
        return;
    m_shapeScale = scale;
    emit shapeChanged();
}

QPainterPath ShapeFill::outline() const
{
    QRectF rect = shapeRect();
    if (m_shapeScale != 1.0) {
        // setSize() keeps the top-left corner, so the centre is saved first and restored. A 100 x
        // 40 rectangle at scale 0.5 becomes 50 x 20 with its corner at (25, 10).
        const QPointF centre = rect.center();
        rect.setSize(rect.size() * m_shapeScale);
        rect.moveCenter(centre);
    }
    QPainterPath path = m_shape ? m_shape->path(rect) : RoundedRectShape::roundedRect(rect, m_cornerRadius);
    // With the default odd-even rule, overlapping parts of a path would show as holes.
    path.setFillRule(Qt::WindingFill);
    return path;
}

bool ShapeFill::contains(const QPointF& point) const
{
    return outline().contains(point);
}

void ShapeFill::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline();
    if (m_color.alpha() > 0)
        painter->fillPath(path, m_color);
    if (m_strokeWidth > 0 && m_strokeColor.alpha() > 0) {
        // The pen is centred on the outline, so half of the stroke width lies outside it.
        painter->setPen(QPen(m_strokeColor, m_strokeWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    }
}

// Runs while the GUI thread waits for the scene graph to sync, so paint() may read the
// item's properties from whichever thread renders.
QSGNode* ShapeFill::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    QQuickWindow* window = this->window();
    if (!window || window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return QQuickPaintedItem::updatePaintNode(oldNode, data);
    if (width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto* node = static_cast<RecordedPaintNode*>(oldNode);
    if (!node)
        node = new RecordedPaintNode(window);
    RecordedPaintNode::Drawing drawing;
    {
        // The scope ends the painter, and with it the recording, before the picture is handed to
        // the node. paint() is virtual, so a subclass that keeps this method has its own painting
        // recorded.
        QPainter painter(&drawing.picture);
        paint(&painter);
    }
    drawing.size = QSize(qRound(width()), qRound(height()));
    drawing.devicePixelRatio = window->effectiveDevicePixelRatio();
    node->setDrawing(drawing);
    return node;
}

ShapeShadow::ShapeShadow(QQuickItem* parent)
    : ShapeFill(parent)
{
}

QSGNode* ShapeShadow::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    const QQuickWindow* window = this->window();
    if (window && !window->isVisible()) {
        // As QQuickPaintedItem itself does at an empty size: the node and its pixmap go.
        delete oldNode;
        m_pixmapDropped = true;
        return nullptr;
    }
    // Calls the painted item directly, skipping the recording in ShapeFill.
    return QQuickPaintedItem::updatePaintNode(oldNode, data);
}

void ShapeShadow::itemChange(ItemChange change, const ItemChangeData& value)
{
    // Arrives with the new window, or null when the item leaves its scene. The old connection goes
    // first, so only the current window's visibility counts.
    if (change == ItemSceneChange) {
        disconnect(m_windowConnection);
        if (value.window)
            m_windowConnection = connect(value.window, &QWindow::visibleChanged, this, &ShapeShadow::windowVisibilityChanged);
    }
    ShapeFill::itemChange(change, value);
}

void ShapeShadow::windowVisibilityChanged(bool visible)
{
    if (!visible) {
        // Nothing draws while hidden; the next synchronisation (a release's) drops the pixmap.
        update();
    } else if (m_pixmapDropped.exchange(false)) {
        // Shown again: painted for the first frame.
        update();
    }
}

void ShapeShadow::setRadius(double radius)
{
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit appearanceChanged();
}

void ShapeShadow::setOffsetX(double offset)
{
    if (offset == m_offsetX)
        return;
    m_offsetX = offset;
    emit appearanceChanged();
}

void ShapeShadow::setOffsetY(double offset)
{
    if (offset == m_offsetY)
        return;
    m_offsetY = offset;
    emit appearanceChanged();
}

void ShapeShadow::setMargin(double margin)
{
    if (margin == m_margin)
        return;
    m_margin = margin;
    emit shapeChanged();
}

QRectF ShapeShadow::shapeRect() const
{
    // An item of 140 x 100 with a margin of 20 leaves a shape of 100 x 60 at (20, 20).
    return boundingRect().adjusted(m_margin, m_margin, -m_margin, -m_margin);
}

void ShapeShadow::paint(QPainter* painter)
{
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so a fractional size loses no edge: 100.5 points at scale 1.5 are 150.75 pixels,
    // giving 151.
    const QSize pixels(int(std::ceil(width() * scale)), int(std::ceil(height() * scale)));
    if (pixels.isEmpty() || color().alpha() == 0)
        return;
    const ShadowImageCache::Key key { outline(), pixels, scale, m_radius, m_offsetX, m_offsetY, color().rgba() };
    QImage mask = ShadowImageCache::shared().find(key);
    if (mask.isNull()) {
        mask = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter maskPainter(&mask);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            // Scaling comes before the translation so that offsets count in points: an offset of 4
            // at scale 2 moves the shadow 8 pixels.
            maskPainter.scale(scale, scale);
            maskPainter.translate(m_offsetX, m_offsetY);
            maskPainter.fillPath(key.outline, color());
        }
        // The blur works on pixels, hence the scaled radius. It must follow the end of the mask's
        // painter and precede the insert, since the cache holds finished shadows.
        Blur::gaussianLike(mask, m_radius * scale);
        ShadowImageCache::shared().insert(key, mask);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), mask);
}
