#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A picture from a local file, read off the GUI thread and drawn stretched over the item
// with rounded corners; or a picture handed over as `image` (a video's still frame).
// `status` tells the view whether to show a spinner, the picture or its failure look: a
// file that cannot be read ends as `Failed`, never as an endless load.
class LocalImageView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY statusChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    // Scaled to fill the item, the overflow cut, instead of stretched over it.
    Q_PROPERTY(bool fills READ fills WRITE setFills NOTIFY cornerRadiusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QSizeF naturalSize READ naturalSize NOTIFY statusChanged)

public:
    enum class Status { Empty, Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit LocalImageView(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    bool fills() const { return m_fills; }
    void setFills(bool fills);
    Status status() const { return m_status; }
    QSizeF naturalSize() const { return m_image.isNull() ? QSizeF() : QSizeF(m_image.size()); }

    // The picture's size shrunk or grown to fit `maxWidth` x `maxHeight`, aspect kept;
    // the box itself before the picture is known.
    Q_INVOKABLE QSizeF fittedSize(double maxWidth, double maxHeight) const;

    void paint(QPainter* painter) override;

    // Reads a local image file with its orientation applied; null when it cannot be read.
    static QImage read(const QString& path);

signals:
    void sourceChanged();
    void statusChanged();
    void cornerRadiusChanged();

private:
    void setStatus(Status status);

    QUrl m_source;
    QImage m_image;
    double m_cornerRadius = 0;
    bool m_fills = false;
    Status m_status = Status::Empty;
    quint64 m_generation = 0; // a read that finishes after the source changed is dropped
};
