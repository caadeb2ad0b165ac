#pragma once

#include <QImage>

namespace Blur {

// Blurs a premultiplied ARGB image in place with three box passes per direction, which
// comes close to a Gaussian whose spread matches a shadow's blur radius.
void gaussianLike(QImage& image, double radius);

}
