/*
 * Loads SVG symbols from the application's resources, recolours their text and rasterises them. A
 * name is checked, its file read, the colour placeholders replaced, and the result drawn centred
 * into a transparent image. The QML item does this anew at each paint, at the device's pixel size.
 */
#include "DesignSystem/Symbols/Symbols.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QString pathOf(const QString& name)
{
    return QStringLiteral(":/qt/qml/Kestovan/DesignSystem/resources/symbols/%1.svg").arg(name);
}

bool isSafeName(const QString& name)
{
    // The name becomes part of a resource path: a slash or a leading dot could point outside the
    // symbols folder or at something other than a symbol.
    return !name.isEmpty() && !name.contains(u'/') && !name.startsWith(u'.');
}
}

std::optional<QByteArray> Symbols::svg(const QString& name)
{
    if (!isSafeName(name))
        return std::nullopt;
    QFile file(pathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool Symbols::exists(const QString& name)
{
    return isSafeName(name) && QFile::exists(pathOf(name));
}

QImage Symbols::render(const QString& name, const QColor& color, const QSize& pixelSize, const QColor& markColor)
{
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the early returns below hand this image back as
    // it is.
    image.fill(Qt::transparent);
    const std::optional<QByteArray> text = svg(name);
    if (!text || pixelSize.isEmpty())
        return image;
    QByteArray coloured = *text;
    // Must come before the mark replacement, and the letter case matters: QColor writes a white
    // symbol colour as "#ffffff", which the search for "#FFFFFF" passes over, so only the marks
    // change.
    coloured.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    if (markColor != QColor(Qt::white))
        coloured.replace("#FFFFFF", markColor.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(coloured);
    if (!renderer.isValid())
        return image;
    QSizeF fitted = renderer.viewBoxF().size();
    // A 20 by 10 view box in 40 by 40 pixels becomes 40 by 20, placed 10 pixels from the top.
    fitted.scale(QSizeF(pixelSize), Qt::KeepAspectRatio);
    const QRectF target((pixelSize.width() - fitted.width()) / 2, (pixelSize.height() - fitted.height()) / 2,
                        fitted.width(), fitted.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The HexRgb name carries no alpha, so the colour's alpha is applied here, to the marks as
    // well.
    painter.setOpacity(color.alphaF());
    renderer.render(&painter, target);
    return image;
}

SymbolImage::SymbolImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &SymbolImage::changed, this, [this] { update(); });
}

void SymbolImage::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit changed();
}

void SymbolImage::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit changed();
}

void SymbolImage::setMarkColor(const QColor& color)
{
    if (color == m_markColor)
        return;
    m_markColor = color;
    emit changed();
}

void SymbolImage::paint(QPainter* painter)
{
    const QRectF bounds = boundingRect();
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // A 16 by 16 item at a ratio of 2 is rendered at 32 by 32 pixels, then drawn into its logical
    // bounds, which keeps it sharp.
    const QSize pixels = (bounds.size() * ratio).toSize();
    painter->drawImage(bounds, Symbols::render(m_name, m_color, pixels, m_markColor));
}
