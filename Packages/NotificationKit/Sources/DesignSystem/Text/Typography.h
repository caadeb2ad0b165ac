#pragma once

#include <QString>

// The program's interface font. The views are laid out for a compact UI face (the Inter
// family, installed with the program's dependencies); without it the platform's default
// stays. Colour emoji come from the colour emoji font (installed with the dependencies too),
// asked right after the interface face: left to the platform's fallback they would come from
// the first font with a black-and-white drawing of them.
namespace Typography {

inline const QString interfaceFamily = QStringLiteral("Inter");
inline const QString emojiFamily = QStringLiteral("Noto Color Emoji");

// Makes the interface family the application font, once; true when it is installed.
// Needs a QGuiApplication.
bool installApplicationFont();

}
