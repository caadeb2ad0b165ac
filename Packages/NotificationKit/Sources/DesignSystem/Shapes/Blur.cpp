/*
 * Softens an image by running a box average along every row, then every column, three times over.
 * boxLine() serves both directions through its stride and reads from a scratch copy, since it
 * overwrites the line as it goes.
 */
#include "DesignSystem/Shapes/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One box pass along a line of `count` pixels spaced `stride` apart (all four channels).
void boxLine(QRgb* line, int count, int stride, int half, std::vector<QRgb>& scratch)
{
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        scratch[size_t(i)] = line[i * stride];
    const int window = 2 * half + 1;
    long sum[4] = { 0, 0, 0, 0 };
    auto add = [&](QRgb p, int sign) {
        sum[0] += sign * qAlpha(p); sum[1] += sign * qRed(p); sum[2] += sign * qGreen(p); sum[3] += sign * qBlue(p);
    };
    // Pixels beyond the ends count as transparent, so content fades out towards the image's edges.
    auto at = [&](int i) { return (i < 0 || i >= count) ? QRgb(0) : scratch[size_t(i)]; };
    for (int i = -half; i <= half; ++i)
        add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        // The sum slides: one pixel leaves and one enters per step, so the cost does not grow with
        // the radius.
        line[i * stride] = qRgba(int(sum[1] / window), int(sum[2] / window), int(sum[3] / window), int(sum[0] / window));
        add(at(i - half), -1);
        add(at(i + half + 1), 1);
    }
}

}

void Blur::gaussianLike(QImage& image, double radius)
{
    // A blur "radius" reads as about two standard deviations of a Gaussian.
    const double sigma = radius / 2;
    if (sigma < 0.5 || image.isNull())
        return;
    // Averaging channels separately is right only for premultiplied colour; otherwise transparent
    // pixels would tint their neighbours.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Box width for three passes: w = sqrt(12 sigma^2 / 3 + 1).
    const int half = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    const int w = image.width(), h = image.height();
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const int stride = int(image.bytesPerLine() / 4);
    std::vector<QRgb> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxLine(pixels + y * stride, w, 1, half, scratch);
        for (int x = 0; x < w; ++x)
            boxLine(pixels + x, h, stride, half, scratch);
    }
}
