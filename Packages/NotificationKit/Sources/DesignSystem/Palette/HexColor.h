#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

// Colours written as hex text ("#E8E8F2", "80FF0000", "F80"), as the palette and the
// user's own timer colours keep them.
namespace HexColor {

// Never fails: characters that are not letters, marks or digits are dropped from both
// ends, the rest is read as one hexadecimal number (an optional 0x prefix; reading stops
// at the first non-hex digit) and its length picks the layout: 8 = AARRGGBB,
// 6 = RRGGBB, 3 = RGB (each digit times 17); any other length is opaque black.
QColor color(QStringView text);

// "#RRGGBB" in upper case, alpha dropped; an invalid colour gives "#007AFF".
QString hexString(const QColor& color);

}
