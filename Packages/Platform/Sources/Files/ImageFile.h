#pragma once

#include <QImage>
#include <QString>

// A picture read from a path that came from outside data (an attachment, an avatar, an app
// icon, a bundle's art), through RegularFile: anything but a regular file gives a null image
// at once, and the decoder reads the file opened and checked, never the path again.
namespace ImageFile {

// The most a picture file may hold. A chat's photo, a screenshot of a large screen or an
// app's icon set stays well below it (a 48-megapixel PNG is about 60 MB at worst); beyond it
// a file is not a picture we show but something that would keep a thread reading (a huge
// sparse file). What it decodes to is bounded by the reader's own allocation limit.
constexpr qint64 maximumSize = 64 * 1024 * 1024;

// The picture, turned upright as its metadata says when `autoTransform`; null when the path
// is not a regular file of at most maximumSize bytes or does not decode.
QImage read(const QString& path, bool autoTransform = true);

}
