#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The two appearances every colour of the design system is chosen for. QML reads them as
// ColorScheme.Light and ColorScheme.Dark.
namespace ColorSchemes {
Q_NAMESPACE
QML_NAMED_ELEMENT(ColorScheme)

enum class Scheme { Light, Dark };
Q_ENUM_NS(Scheme)

}

using ColorScheme = ColorSchemes::Scheme;

// QML hands schemes over as plain integers; anything but Light counts as dark, the way
// every scheme test of the design system is written.
inline ColorScheme colorSchemeFromInt(int value)
{
    return value == int(ColorScheme::Light) ? ColorScheme::Light : ColorScheme::Dark;
}
