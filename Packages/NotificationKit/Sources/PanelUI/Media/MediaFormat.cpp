/*
 * Works out what the media views show: time and speed texts, waveform bars and box sizes. Results
 * depend on the arguments alone, except that the video speed text also follows the current locale.
 * A non-finite time or a bar count of zero gives a fallback, not an error.
 */
#include "PanelUI/Media/MediaFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace MediaFormat {

namespace {

QString minutesAndSeconds(qint64 wholeSeconds)
{
    return QStringLiteral("%1:%2").arg(wholeSeconds / 60).arg(wholeSeconds % 60, 2, 10, QLatin1Char('0'));
}

}

QString truncatedTime(double seconds)
{
    // Checked before the cast below, since converting NaN or infinity to an integer is undefined.
    if (!std::isfinite(seconds))
        seconds = 0;
    return minutesAndSeconds(std::max<qint64>(0, qint64(std::trunc(seconds))));
}

QString roundedTime(double seconds)
{
    if (!std::isfinite(seconds))
        seconds = 0;
    return minutesAndSeconds(std::max<qint64>(0, qint64(std::round(seconds))));
}

QString voiceTimeLabel(bool isActive, double playerDuration, std::optional<double> knownDuration)
{
    if (isActive)
        return truncatedTime(playerDuration);
    if (knownDuration && *knownDuration > 0)
        return roundedTime(*knownDuration);
    return QStringLiteral("0:00");
}

float nextVoiceRate(float rate)
{
    // Exact comparison works because 1, 1.5 and 2 have exact float forms; after 2 the step wraps
    // to 1.
    const auto* end = std::end(voiceRates);
    const auto* found = std::find(std::begin(voiceRates), end, rate);
    if (found == end)
        return 1.0f;
    return ++found == end ? voiceRates[0] : *found;
}

QString voiceRateLabel(float rate)
{
    if (rate == std::floor(rate))
        return QString::asprintf("%.0fx", double(rate));
    return QString::asprintf("%.1fx", double(rate));
}

QList<double> waveformBarHeights(const QString& seed, int count)
{
    std::uint64_t h = 5381;
    // The cast keeps bytes above 127 positive where char is signed, so non-ASCII seeds hash alike
    // on every platform.
    for (const char byte : seed.toUtf8())
        h = h * 33 + std::uint8_t(byte);
    QList<double> heights;
    if (count <= 0)
        return heights;
    const double mid = std::max(1, count / 2);
    heights.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double d = std::min(i, count - 1 - i);
        // With 24 bars mid is 12: the end bars get 0.35, bar 5 about 0.95, and bar 6 the full 1.
        const double envelope = std::min(1.0, d / mid * 2.2) * 0.65 + 0.35;
        h = h * 6364136223846793005ULL + std::uint64_t(i + 1);
        const double r = double(h % 1000) / 1000.0;
        heights.append(r * 0.72 * envelope + 0.28);
    }
    return heights;
}

double waveformBarWidth(double width, int count)
{
    if (count <= 0)
        return 1.5;
    return std::max(1.5, (width - 2.0 * (count - 1)) / count);
}

QSizeF fit(double aspectRatio, const QSizeF& box)
{
    const double r = aspectRatio <= 0.1 || !std::isfinite(aspectRatio) ? 0.1 : aspectRatio;
    double w = box.width() <= 1 ? 1 : box.width();
    double h = w / r;
    // Too tall at full width, so the height leads: 16:9 in 320 by 100 first gives 180 high, then
    // 100 high and 178 wide.
    if (h > box.height()) {
        h = box.height() < 1 ? 1 : box.height();
        w = r * h;
    }
    return { std::round(w), std::round(h) };
}

QString speedLabel(float speed)
{
    const QLocale locale;
    const double value = double(speed);
    const bool whole = value == std::floor(value);
    return locale.toString(value, 'f', whole ? 0 : 1) + QChar(0x00D7);
}

float nextVideoSpeed(float speed)
{
    const auto* end = std::end(videoSpeeds);
    const auto* found = std::find(std::begin(videoSpeeds), end, speed);
    // Stepping on from the first entry sends an unlisted speed such as 1.25 to 1.5, where
    // nextVoiceRate would give 1.
    if (found == end)
        found = std::begin(videoSpeeds);
    return ++found == end ? videoSpeeds[0] : *found;
}

QSizeF imageDisplaySize(const QSizeF& natural, const QSizeF& area)
{
    if (natural.width() <= 0 || natural.height() <= 0)
        return area;
    const double scale = std::min({ area.width() / natural.width(), 1.0, area.height() / natural.height() });
    return { natural.width() * scale, natural.height() * scale };
}

}
