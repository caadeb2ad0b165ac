#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Pictures for the sample home, drawn here with plain shapes (no text, no outside art):
// app icons as ".icns" files and sender portraits, so the panel shows distinct icons and
// real faces. Needs no display.
namespace SampleArt {

// The glyph an icon carries on its rounded square.
enum class Glyph { speechBubble, phoneBubble, hash, envelope, calendar, notes, checklist, newspaper, chart, shield, gear, circle };

struct AppIcon {
    QColor top;       // the square's gradient, top to bottom
    QColor bottom;
    Glyph glyph;
    QColor ink = Qt::white;
};

// A 256 x 256 icon in the ".icns" container (one PNG-encoded "ic08" entry).
QByteArray icns(const AppIcon& icon);

// A square head-and-shoulders portrait on a coloured ground, encoded as "PNG" or "JPG".
QByteArray portrait(const QColor& ground, const QColor& clothes, const char* format);

}
