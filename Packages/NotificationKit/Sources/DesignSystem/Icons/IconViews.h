#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The square icon of an app by bundle id, from the process's icon cache, stretched into
// a `size` x `size` square with smooth scaling. It asks the cache on every redraw.
class AppIconView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bundleID READ bundleID WRITE setBundleID NOTIFY bundleIDChanged)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit AppIconView(QQuickItem* parent = nullptr);

    QString bundleID() const { return m_bundleID; }
    void setBundleID(const QString& bundleID);
    double size() const { return m_size; }
    void setSize(double size);

    void paint(QPainter* painter) override;

signals:
    void bundleIDChanged();
    void sizeChanged();

private:
    QString m_bundleID;
    double m_size = 0;
};

// A picture from a local file, scaled to fill the item (aspect kept, overflow cropped)
// and clipped to a circle. A location that is not a local file, or a file that does not
// load as an image, shows nothing and leaves `hasImage` false. No cache: every new
// location loads again.
class CircularImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)

public:
    explicit CircularImage(QQuickItem* parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    bool hasImage() const { return !m_image.isNull(); }

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void imageChanged();

protected:
    void componentComplete() override;

private:
    void load();
    QUrl m_source;
    QImage m_image;
};

// The meeting service's icon, or the "video.fill" symbol in `color` when there is none;
// either fitted into the item keeping its aspect ratio.
class MeetingServiceIconImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // A text, or null / undefined for no service name.
    Q_PROPERTY(QVariant serviceName READ serviceName WRITE setServiceName NOTIFY changed)
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(bool showsSymbol READ showsSymbol NOTIFY changed)

public:
    explicit MeetingServiceIconImage(QQuickItem* parent = nullptr);

    QVariant serviceName() const { return m_serviceName; }
    void setServiceName(const QVariant& name);
    double size() const { return m_size; }
    void setSize(double size);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool showsSymbol() const;

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    std::optional<QString> name() const;
    QVariant m_serviceName;
    double m_size = 0;
    QColor m_color = Qt::black;
};
