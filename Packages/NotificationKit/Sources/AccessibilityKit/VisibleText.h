#pragma once

#include <QString>

// Text helpers for comparing what another process shows with what the program holds.
namespace VisibleText {

// The text without characters made only of default-ignorable code points (zero-width spaces
// and joiners, direction marks, variation selectors, ...) or control characters below U+0020
// (line feeds and tabs included), then composed (NFC) so that "é" written as one code point or
// as "e" plus an accent compares equal. No case folding, trimming or space collapsing.
QString normalized(const QString& text);

// The first `count` user-perceived characters (grapheme clusters): an emoji or a letter with
// its accents counts once and is never cut in half.
QString prefix(const QString& text, int count);

// The user-perceived characters of the text, in order.
QStringList graphemes(const QString& text);

}
