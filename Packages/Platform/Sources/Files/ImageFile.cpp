#include "Files/ImageFile.h"

#include "Files/RegularFile.h"

#include <QImageReader>

QImage ImageFile::read(const QString& path, bool autoTransform)
{
    const RegularFile file = RegularFile::open(path, maximumSize);
    if (!file.isOpen())
        return {};
    // The format comes from the content, as the open file has no name to guess from.
    QImageReader reader(file.device());
    reader.setAutoTransform(autoTransform);
    return reader.read();
}
