/*
 * Draws one picture, either read from a local file on a pool thread or handed in directly. Each
 * new source or image raises a generation number, and a finished read is used only if its number
 * is still current. Status changes announce the result, and paint() draws whatever image is held
 * then.
 */
#include "PanelUI/Media/LocalImageView.h"

#include "Files/ImageFile.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

LocalImageView::LocalImageView(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

QImage LocalImageView::read(const QString& path)
{
    return ImageFile::read(path);
}

void LocalImageView::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    const quint64 generation = ++m_generation;
    // The old picture goes at once, so it is not drawn while the new one loads.
    m_image = QImage();
    if (!source.isLocalFile()) {
        setStatus(source.isEmpty() ? Status::Empty : Status::Failed);
        update();
        return;
    }
    setStatus(Status::Loading);
    update();
    auto* watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != m_generation)
            return;
        m_image = watcher->result();
        setStatus(m_image.isNull() ? Status::Failed : Status::Ready);
        update();
    });
    watcher->setFuture(QtConcurrent::run(&LocalImageView::read, source.toLocalFile()));
}

void LocalImageView::setImage(const QImage& image)
{
    // Outdates a read still running, which would otherwise replace this image when it finishes.
    ++m_generation;
    m_image = image;
    setStatus(image.isNull() ? Status::Empty : Status::Ready);
    update();
}

void LocalImageView::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    emit cornerRadiusChanged();
    update();
}

void LocalImageView::setFills(bool fills)
{
    if (fills == m_fills)
        return;
    m_fills = fills;
    emit cornerRadiusChanged();
    update();
}

QSizeF LocalImageView::fittedSize(double maxWidth, double maxHeight) const
{
    if (m_image.isNull())
        return { maxWidth, maxHeight };
    // A 400x200 picture in a 100x100 box gives 100x50.
    return QSizeF(m_image.size()).scaled(maxWidth, maxHeight, Qt::KeepAspectRatio);
}

void LocalImageView::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    const QRectF bounds(0, 0, width(), height());
    QRectF source(QPointF(0, 0), QSizeF(m_image.size()));
    if (m_fills) {
        // Finds the largest part of the picture with the item's proportions, then centres it. For
        // a 100x100 item and a 400x200 picture the cut is 200x200, starting at x 100, y 0.
        const QSizeF cut = bounds.size().scaled(source.size(), Qt::KeepAspectRatio);
        source = QRectF(QPointF((source.width() - cut.width()) / 2, (source.height() - cut.height()) / 2), cut);
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
    painter->setClipPath(clip);
    painter->drawImage(bounds, m_image, source);
}

void LocalImageView::setStatus(Status status)
{
    if (status == m_status) {
        emit statusChanged(); // the picture may have changed
        return;
    }
    m_status = status;
    emit statusChanged();
}
