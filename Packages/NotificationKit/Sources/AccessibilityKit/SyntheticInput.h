#pragma once

#include "WindowServer/WindowServer.h"

#include <QPointF>
#include <QString>

#include <optional>

// Key presses, typing and clicks posted as if the user made them, for the steps accessibility
// cannot do. Clicks carry the program's marker in the event's user-data field so that the
// program's own taps and monitors can tell them from the user's.
namespace SyntheticInput {

enum class Key : quint16 { returnKey = 36, escape = 53 };
std::optional<Key> keyFromRawValue(quint16 rawValue);

// "KSTV" read as a big-endian 32-bit number; also the signature of the global hot keys.
constexpr qint64 marker = (qint64('K') << 24) | (qint64('S') << 16) | (qint64('T') << 8) | qint64('V');

// A key-down and a key-up for `key` (not marked).
void press(Key key);
// For every user-perceived character, a key-down and a key-up carrying its UTF-16 code units,
// with no modifiers and no delay (not marked).
void type(const QString& text);
// A marked left mouse-down and mouse-up at `point` (global display space), then the pointer is
// put back where it was.
void click(QPointF point);
// Whether the event carries the marker.
bool isSynthetic(const InputEvent* event);

}
