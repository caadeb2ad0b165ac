#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QImage;
class QSizeF;

// Symbols named the way the views name them ("xmark", "video.fill", ...), drawn from our
// own SVG files in one colour. Their outlines use `currentColor`, filled in at drawing.
namespace Symbols {

// The SVG text of a symbol, or nothing for a name we have no drawing of.
std::optional<QByteArray> svg(const QString& name);
bool exists(const QString& name);
// The symbol in `color`, fitted (aspect kept) and centred in `pixelSize`. The marks inside a
// filled symbol (the tick of "checkmark.circle.fill") are white unless `markColor` says
// otherwise: a white fill needs them in the colour beneath to be seen at all.
QImage render(const QString& name, const QColor& color, const QSize& pixelSize, const QColor& markColor = Qt::white);

}

// A symbol as a view: `SymbolImage { name: "xmark"; color: KestovanColor.meta }`. The
// drawing keeps its aspect ratio inside the item; an unknown name draws nothing.
class SymbolImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor NOTIFY changed)
    Q_PROPERTY(bool isKnown READ isKnown NOTIFY changed)

public:
    explicit SymbolImage(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor markColor() const { return m_markColor; }
    void setMarkColor(const QColor& color);
    bool isKnown() const { return Symbols::exists(m_name); }

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QString m_name;
    QColor m_color = Qt::black;
    QColor m_markColor = Qt::white;
};
