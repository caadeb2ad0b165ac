#include "DesignSystem/Icons/IconViews.h"

#include "DesignSystem/Icons/AppIconCache.h"
#include "DesignSystem/Icons/MeetingServiceIcon.h"
#include "DesignSystem/Symbols/Symbols.h"
#include "Files/ImageFile.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlContext>

namespace {

QRectF fitted(QSizeF content, const QRectF& bounds)
{
    if (content.isEmpty())
        return bounds;
    content.scale(bounds.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), content);
    rect.moveCenter(bounds.center());
    return rect;
}

}

AppIconView::AppIconView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &AppIconView::bundleIDChanged, this, [this] { update(); });
}

void AppIconView::setBundleID(const QString& bundleID)
{
    if (bundleID == m_bundleID)
        return;
    m_bundleID = bundleID;
    emit bundleIDChanged();
}

void AppIconView::setSize(double size)
{
    if (size == m_size)
        return;
    m_size = size;
    setImplicitSize(size, size);
    emit sizeChanged();
    update();
}

void AppIconView::paint(QPainter* painter)
{
    const QImage icon = AppIconCache::shared().icon(m_bundleID);
    const double edge = m_size > 0 ? m_size : std::min(width(), height());
    QRectF square(0, 0, edge, edge);
    square.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(square, icon);
}

CircularImage::CircularImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void CircularImage::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    if (isComponentComplete())
        load();
}

void CircularImage::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void CircularImage::load()
{
    QImage image;
    // A relative location is read against the QML file that gave it, as images do.
    const QQmlContext* context = qmlContext(this);
    const QUrl source = context && m_source.isRelative() ? context->resolvedUrl(m_source) : m_source;
    // Read here as the record arrives: anything but a regular file gives nothing at once.
    if (source.isLocalFile())
        image = ImageFile::read(source.toLocalFile());
    const bool had = hasImage();
    m_image = image;
    if (had || hasImage())
        emit imageChanged();
    update();
}

void CircularImage::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    const QRectF bounds = boundingRect();
    // Fill: the shorter side of the picture spans the square; the rest is cropped.
    QSizeF filled = m_image.size();
    filled.scale(bounds.size(), Qt::KeepAspectRatioByExpanding);
    QRectF target(QPointF(), filled);
    target.moveCenter(bounds.center());
    QPainterPath circle;
    circle.addEllipse(bounds);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    painter->drawImage(target, m_image);
}

MeetingServiceIconImage::MeetingServiceIconImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &MeetingServiceIconImage::changed, this, [this] { update(); });
}

std::optional<QString> MeetingServiceIconImage::name() const
{
    if (m_serviceName.isNull() || !m_serviceName.isValid())
        return std::nullopt;
    return m_serviceName.toString();
}

void MeetingServiceIconImage::setServiceName(const QVariant& name)
{
    if (name == m_serviceName)
        return;
    m_serviceName = name;
    emit changed();
}

void MeetingServiceIconImage::setSize(double size)
{
    if (size == m_size)
        return;
    m_size = size;
    setImplicitSize(size, size);
    emit changed();
}

void MeetingServiceIconImage::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit changed();
}

bool MeetingServiceIconImage::showsSymbol() const
{
    return !MeetingServiceIcons::loadIcon(name(), m_size).has_value();
}

void MeetingServiceIconImage::paint(QPainter* painter)
{
    // Loaded afresh on every draw; nothing is kept.
    const std::optional<QImage> icon = MeetingServiceIcons::loadIcon(name(), m_size);
    const double edge = m_size > 0 ? m_size : std::min(width(), height());
    QRectF square(0, 0, edge, edge);
    square.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (icon) {
        painter->drawImage(fitted(icon->size(), square), *icon);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawImage(square, Symbols::render(QStringLiteral("video.fill"), m_color, (square.size() * ratio).toSize()));
}
