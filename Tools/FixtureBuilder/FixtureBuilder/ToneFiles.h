#pragma once

#include <QByteArray>

// Short sine tones of our own in the three sound file formats the sample home and the
// sound tests use: 16-bit mono PCM at 22050 Hz, `seconds` long, fading out.
namespace ToneFiles {

inline constexpr int sampleRate = 22050;

QByteArray wav(double seconds, double frequency = 880);
QByteArray aiff(double seconds, double frequency = 660);
QByteArray caf(double seconds, double frequency = 990);

}
