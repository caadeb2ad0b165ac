#pragma once

#include "DesignSystem/Appearance/ColorScheme.h"

#include <QColor>
#include <QString>

// The colours of the user's own message bubbles, per messaging app, so sent messages look
// the way they do in that app.
namespace ChatBubbleStyle {

struct Palette {
    QColor fill;
    QColor text;
    bool hasDarkFill = false; // content drawn on the fill (icons, waveform, times) is white
    friend bool operator==(const Palette&, const Palette&) = default;
};

Palette outgoing(const QString& bundleID, ColorScheme scheme);

}
