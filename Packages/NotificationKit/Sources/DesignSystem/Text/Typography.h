#pragma once

#include <QString>

// The program's interface font. The views are laid out for a compact UI face (the Inter
// family, installed with the program's dependencies); without it the platform's default
// stays. Colour emoji come from the system's emoji font through the font fallback.
namespace Typography {

inline const QString interfaceFamily = QStringLiteral("Inter");

// Makes the interface family the application font, once; true when it is installed.
// Needs a QGuiApplication.
bool installApplicationFont();

}
