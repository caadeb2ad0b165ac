#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The plain text of a message body that Messages stored as archived rich text: a keyed
// archive of an attributed string, or the older "typedstream" form. Both come from outside
// and are read with bounds checks only; any malformed input gives nothing.
namespace AttributedBodyText {

// The body's text; nothing when it is empty or cannot be read.
std::optional<QString> plainText(const QByteArray& body);

// The text of a keyed archive whose root is an attributed string. `isArchive` tells the
// caller whether the bytes were such an archive at all (then the typedstream scan is moot).
std::optional<QString> keyedArchiveText(const QByteArray& body, bool* isArchive = nullptr);
// The first non-blank text after an "NSString" or "NSMutableString" marker.
std::optional<QString> typedStreamText(const QByteArray& body);

struct Length {
    quint32 value = 0;
    qsizetype next = 0; // index after the length bytes
};
// A typedstream length at `index`: one byte 0x01-0x7F, 0x81 + 16-bit or 0x82 + 32-bit
// little-endian. Nothing for any other byte or when the bytes run out.
std::optional<Length> typedStreamLength(const QByteArray& bytes, qsizetype index);

}
