#pragma once

#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

// The small rules the voice, video and image views share: time texts, waveform bars and
// how a picture is fitted into a box. Pure functions; the views draw what they return.
namespace MediaFormat {

// "%d:%02d" of the whole seconds, truncated toward zero; not finite or negative -> "0:00".
// The voice player's running time.
QString truncatedTime(double seconds);
// "%d:%02d" of the seconds rounded to the nearest whole second, halves away from zero.
// A clip's length: 59.5 s reads "1:00".
QString roundedTime(double seconds);

// The voice bubble's time: the player's own duration while it plays this message, else the
// file's known duration (when above 0), else "0:00".
QString voiceTimeLabel(bool isActive, double playerDuration, std::optional<double> knownDuration);

// The playback rates a voice message cycles through, and the step: a rate off the list
// starts again at 1.
inline constexpr float voiceRates[] = { 1.0f, 1.5f, 2.0f };
float nextVoiceRate(float rate);
// "1x", "1.5x", "2x": no decimal for a whole rate.
QString voiceRateLabel(float rate);

// Bar heights as fractions (0.28 to 1) of a waveform drawn from a text seed: the djb2 hash
// of its UTF-8 bytes drives a linear congruential generator, under an envelope that lowers
// both ends. The same seed always gives the same bars.
QList<double> waveformBarHeights(const QString& seed, int count);
// Each bar's width for a waveform `width` wide: 24 bars with 2 between them, at least 1.5.
double waveformBarWidth(double width, int count = 24);

// The largest whole-point box of `aspectRatio` (width / height) inside `box`; ratios of
// 0.1 or less count as 0.1, a box narrower than 1 as 1 wide.
QSizeF fit(double aspectRatio, const QSizeF& box);
// The video player's speed text in the current locale: "1×", "1.5×", "2×".
QString speedLabel(float speed);
// The video player's speeds and the step after `speed` (off the list: the first's successor).
inline constexpr float videoSpeeds[] = { 1.0f, 1.5f, 2.0f };
float nextVideoSpeed(float speed);

// The image viewer's size for a picture of `natural` size in `area`: shrunk to fit, never
// enlarged; a picture without a width or height fills the area.
QSizeF imageDisplaySize(const QSizeF& natural, const QSizeF& area);

}
