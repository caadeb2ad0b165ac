/*
 * Converts between hex text and QColor. Parsing trims both ends, scans what is left into one
 * 64-bit number, then lets the count of visible characters, not of digits read, decide which bits
 * become which channel. Writing rounds each channel to a byte and leaves alpha out, so a
 * translucent colour does not survive a round trip. No state is kept between calls.
 */
#include "DesignSystem/Palette/HexColor.h"

#include <QTextBoundaryFinder>

#include <cmath>
#include <cstdint>

namespace {

bool isAlphanumeric(char32_t codePoint)
{
    return QChar::isLetter(codePoint) || QChar::isMark(codePoint) || QChar::isNumber(codePoint);
}

QStringView trimmedToAlphanumerics(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end) {
        // A surrogate pair is judged as one code point, so a letter outside the 16-bit range is
        // kept whole. A lone surrogate is no letter and is dropped as a single unit.
        const bool pair = begin + 1 < end && text[begin].isHighSurrogate() && text[begin + 1].isLowSurrogate();
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(text[begin], text[begin + 1]) : text[begin].unicode();
        if (isAlphanumeric(codePoint))
            break;
        begin += pair ? 2 : 1;
    }
    while (end > begin) {
        const bool pair = end - 2 >= begin && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate();
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(text[end - 2], text[end - 1]) : text[end - 1].unicode();
        if (isAlphanumeric(codePoint))
            break;
        end -= pair ? 2 : 1;
    }
    return text.mid(begin, end - begin);
}

// What the user sees as characters: a letter with a combining mark counts once.
qsizetype characterCount(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.toString());
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Reads like a hexadecimal scanner: optional 0x, digits up to the first other character,
// 0 when none; an overflowing number saturates.
std::uint64_t scanHex(QStringView text)
{
    qsizetype i = 0;
    // The prefix is skipped only when a hex digit follows it; a bare "0x" reads as 0 and stops at
    // the x.
    if (text.size() >= 3 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X') && hexDigit(text[2]) >= 0)
        i = 2;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            break;
        // One more shift would push set bits out of the top, so the seventeenth significant digit
        // saturates; leading zeros do not count towards that.
        if (value > (UINT64_MAX >> 4))
            return UINT64_MAX;
        value = (value << 4) | std::uint64_t(digit);
    }
    return value;
}

}

QColor HexColor::color(QStringView text)
{
    const QStringView trimmed = trimmedToAlphanumerics(text);
    const std::uint64_t v = scanHex(trimmed);
    std::uint64_t a = 255, r = 0, g = 0, b = 0;
    // "12G456" has six characters but scans as 0x12, so it takes the RRGGBB layout with red 0,
    // green 0 and blue 0x12.
    switch (characterCount(trimmed)) {
    case 8:
        a = v >> 24 & 0xFF; r = v >> 16 & 0xFF; g = v >> 8 & 0xFF; b = v & 0xFF;
        break;
    case 6:
        r = v >> 16 & 0xFF; g = v >> 8 & 0xFF; b = v & 0xFF;
        break;
    case 3:
        // Times 17 repeats the digit: "F80" gives 15 * 17 = 255, 8 * 17 = 136 (0x88) and 0, the
        // same as "FF8800".
        r = (v >> 8 & 0xF) * 17; g = (v >> 4 & 0xF) * 17; b = (v & 0xF) * 17;
        break;
    default:
        break;
    }
    return QColor::fromRgbF(float(r / 255.0), float(g / 255.0), float(b / 255.0), float(a / 255.0));
}

QString HexColor::hexString(const QColor& color)
{
    if (!color.isValid())
        return QStringLiteral("#007AFF");
    const QColor rgb = color.toRgb();
    // Rounds because a float component can come back slightly under its whole step, which
    // truncation would turn into the next lower byte.
    const auto component = [](float value) { return int(std::lround(double(value) * 255.0)); };
    return QStringLiteral("#%1%2%3")
        .arg(component(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}
