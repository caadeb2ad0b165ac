/*
 * Draws sample app icons and portraits with QPainter and returns them as encoded bytes. An icon is
 * a gradient-filled rounded square with a glyph clipped to it, saved as PNG and wrapped in an icns
 * container; a portrait is a few overlapping shapes in the image format the caller names. Both
 * paint into an in-memory image and finish the painter before handing the image to the shared
 * encoder, which throws if Qt cannot write the format.
 */
#include "FixtureBuilder/SampleArt.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <stdexcept>

namespace SampleArt {

namespace {

// The glyph coordinates are written for this canvas, and the icns entry type used below stands for
// 256 by 256 pixels, so changing it means changing both.
constexpr int iconSize = 256;

// The 92 is Qt's quality setting: it governs loss in JPEG, but only the compression effort in PNG,
// which stays lossless.
QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, 92))
        throw std::runtime_error(std::string("cannot encode a sample picture as ") + format);
    return bytes;
}

// icns stores its lengths as four bytes, most significant first, whatever the machine's order.
void appendBigEndian(QByteArray& out, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), sizeof big);
}

// Starts with no pen and an `ink` brush; cases that need other colours set their own, and some
// ignore `ink` altogether. `accent` is for details meant to look cut out of the glyph: icns()
// passes the ground's bottom colour.
void drawGlyph(QPainter& p, Glyph glyph, const QColor& ink, const QColor& accent)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (glyph) {
    case Glyph::speechBubble: {
        p.drawEllipse(QRectF(52, 60, 152, 118));
        QPainterPath tail;
        tail.moveTo(84, 160);
        tail.lineTo(66, 204);
        tail.lineTo(118, 172);
        p.drawPath(tail);
        break;
    }
    case Glyph::phoneBubble: {
        p.setPen(QPen(ink, 14));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(56, 56, 144, 144));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        QPainterPath tail;
        tail.moveTo(62, 200);
        tail.lineTo(74, 160);
        tail.lineTo(102, 190);
        p.drawPath(tail);
        p.drawRoundedRect(QRectF(100, 96, 56, 64), 18, 18);
        break;
    }
    case Glyph::hash: {
        const QColor bars[] = { QColor("#36C5F0"), QColor("#2EB67D"), QColor("#ECB22E"), QColor("#E01E5A") };
        p.setBrush(bars[0]);
        p.drawRoundedRect(QRectF(84, 48, 28, 160), 14, 14);
        p.setBrush(bars[1]);
        p.drawRoundedRect(QRectF(144, 48, 28, 160), 14, 14);
        // Drawn after the upright bars, so the level ones lie on top where they cross.
        p.setBrush(bars[2]);
        p.drawRoundedRect(QRectF(48, 144, 160, 28), 14, 14);
        p.setBrush(bars[3]);
        p.drawRoundedRect(QRectF(48, 84, 160, 28), 14, 14);
        break;
    }
    case Glyph::envelope: {
        p.drawRoundedRect(QRectF(44, 72, 168, 116), 14, 14);
        p.setPen(QPen(accent, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({ QPointF(52, 82), QPointF(128, 140), QPointF(204, 82) }));
        break;
    }
    case Glyph::calendar: {
        p.setBrush(QColor("#F2F2F4"));
        p.drawRoundedRect(QRectF(36, 36, 184, 184), 30, 30);
        p.setBrush(QColor("#E5483B"));
        p.drawRoundedRect(QRectF(36, 36, 184, 56), 30, 30);
        // Covers the lower half of the red header to square off its bottom corners, leaving only
        // the top ones round.
        p.drawRect(QRectF(36, 64, 184, 28));
        p.setBrush(QColor("#3A3A3C"));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                p.drawRoundedRect(QRectF(58 + column * 38, 110 + row * 34, 24, 20), 5, 5);
        break;
    }
    case Glyph::notes: {
        p.setBrush(QColor("#FFD52E"));
        // Spans the full canvas width and relies on the caller's clip to follow the icon's rounded
        // corners.
        p.drawRoundedRect(QRectF(0, 0, iconSize, 78), 0, 0);
        p.setPen(QPen(QColor("#C9C9CE"), 6));
        for (int line = 0; line < 4; ++line)
            p.drawLine(QPointF(40, 116 + line * 32), QPointF(216, 116 + line * 32));
        break;
    }
    case Glyph::checklist: {
        const QColor dots[] = { QColor("#0A84FF"), QColor("#FF453A"), QColor("#FF9F0A") };
        for (int row = 0; row < 3; ++row) {
            // Reset in every row, or the line pen of the previous row would outline this dot. The
            // line's y of 76 is the dot's centre: 58 plus half of 36.
            p.setPen(Qt::NoPen);
            p.setBrush(dots[row]);
            p.drawEllipse(QRectF(46, 58 + row * 52, 36, 36));
            p.setPen(QPen(QColor("#C7C7CC"), 8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(102, 76 + row * 52), QPointF(210, 76 + row * 52));
        }
        break;
    }
    case Glyph::newspaper: {
        QPainterPath letter;
        letter.addPolygon(QPolygonF({ QPointF(64, 200), QPointF(64, 56), QPointF(104, 56), QPointF(152, 140), QPointF(152, 56),
                                      QPointF(192, 56), QPointF(192, 200), QPointF(152, 200), QPointF(104, 116), QPointF(104, 200) }));
        p.drawPath(letter);
        break;
    }
    case Glyph::chart: {
        const double heights[] = { 60, 110, 84, 140 };
        // Each top is 204 minus the height, so the bars share a baseline: the first runs from 144
        // to 204.
        for (int bar = 0; bar < 4; ++bar)
            p.drawRoundedRect(QRectF(48 + bar * 42, 204 - heights[bar], 30, heights[bar]), 8, 8);
        break;
    }
    case Glyph::shield: {
        QPainterPath shield;
        shield.moveTo(128, 40);
        shield.lineTo(204, 70);
        shield.cubicTo(204, 150, 170, 196, 128, 220);
        // Mirrors the curve above about x = 128: 204 becomes 52 and 170 becomes 86.
        shield.cubicTo(86, 196, 52, 150, 52, 70);
        shield.closeSubpath();
        p.drawPath(shield);
        break;
    }
    case Glyph::gear: {
        // With the origin at the centre, one tooth is drawn eight times, 45 degrees apart. Teeth
        // reach from 92 in to 52 and the body's radius is 64, so they overlap without a gap.
        p.translate(128, 128);
        for (int tooth = 0; tooth < 8; ++tooth) {
            p.drawRoundedRect(QRectF(-14, -92, 28, 40), 6, 6);
            p.rotate(45);
        }
        p.drawEllipse(QPointF(0, 0), 64, 64);
        p.setBrush(accent);
        p.drawEllipse(QPointF(0, 0), 26, 26);
        // Goes back to the identity, not to an earlier transform, so a caller that had set its own
        // would lose it.
        p.resetTransform();
        break;
    }
    case Glyph::circle:
        p.drawEllipse(QRectF(68, 68, 120, 120));
        break;
    }
}

}

QByteArray icns(const AppIcon& icon)
{
    QImage image(iconSize, iconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath square;
        square.addRoundedRect(QRectF(12, 12, iconSize - 24, iconSize - 24), 52, 52);
        QLinearGradient ground(0, 12, 0, iconSize - 12);
        ground.setColorAt(0, icon.top);
        ground.setColorAt(1, icon.bottom);
        p.fillPath(square, ground);
        // Set after the ground is filled, so that it limits the glyph alone.
        p.setClipPath(square);
        drawGlyph(p, icon.glyph, icon.ink, icon.bottom);
    }
    const QByteArray png = encode(image, "PNG");
    QByteArray out("icns");
    // Both lengths count their own 8-byte header. A PNG of 1000 bytes gives an entry length of
    // 1008 and a file length of 1016.
    appendBigEndian(out, quint32(8 + 8 + png.size()));
    out.append("ic08");
    appendBigEndian(out, quint32(8 + png.size()));
    out.append(png);
    return out;
}

QByteArray portrait(const QColor& ground, const QColor& clothes, const char* format)
{
    constexpr int size = 240;
    // No alpha channel, so formats without transparency such as JPEG lose nothing.
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(ground);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(clothes);
        // The shoulders reach down to y = 300 and are cut off by the picture's edge at 240. The
        // neck, head and hair follow in that order, each covering part of what is below.
        p.drawEllipse(QRectF(36, 150, 168, 150));
        p.setBrush(QColor("#E8B996"));
        p.drawRoundedRect(QRectF(106, 128, 28, 36), 10, 10);
        p.drawEllipse(QRectF(76, 52, 88, 100));
        p.setBrush(ground.darker(260));
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: half a turn
        // from 0 fills the upper half of the ellipse, y 44 to 84, as hair.
        p.drawChord(QRectF(72, 44, 96, 80), 0, 180 * 16);
    }
    return encode(image, format);
}

}
