/*
 * Builds whole sound files in memory. samples() makes the fading sine once per call, and wav(),
 * aiff() and caf() wrap it in their own headers. Sizes are computed from the sample count before
 * the data is appended, so no header is patched afterwards. Byte order varies by format and field,
 * hence the separate little-endian and big-endian helpers.
 */
#include "FixtureBuilder/ToneFiles.h"

#include <QList>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

QList<qint16> samples(double seconds, double frequency)
{
    const qint64 count = qint64(std::llround(seconds * ToneFiles::sampleRate));
    QList<qint16> values;
    values.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const double t = double(i) / ToneFiles::sampleRate;
        // Falls from 1 at the first sample to 1/count at the last, so it never quite reaches 0.
        const double fade = 1.0 - double(i) / double(std::max<qint64>(count, 1));
        // The peak of 12000 stays well inside the qint16 limit of 32767.
        values.append(qint16(std::lround(12000 * fade * std::sin(2 * std::numbers::pi * frequency * t))));
    }
    return values;
}

template<typename T>
void appendLittle(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

template<typename T>
void appendBig(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// The sample rate as the 80-bit extended float AIFF keeps it.
void appendExtended(QByteArray& out, double value)
{
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent); // value = mantissa * 2^exponent, 0.5 <= mantissa < 1
    // The exponent is biased by 16383, less 1 because frexp's mantissa is below 1: 22050 gives
    // exponent 15, stored as 16397.
    appendBig<quint16>(out, quint16(16383 + exponent - 1));
    // A mantissa of at least 0.5 sets the top bit, the explicit leading 1 of this format.
    appendBig<quint64>(out, quint64(std::ldexp(mantissa, 64)));
}

}

QByteArray ToneFiles::wav(double seconds, double frequency)
{
    const QList<qint16> pcm = samples(seconds, frequency);
    const quint32 dataBytes = quint32(pcm.size() * 2);
    QByteArray out("RIFF");
    // Counts everything after this field: 4 for "WAVE", 24 for the fmt chunk and 8 for the data
    // header. A 0.1 second tone has 2205 samples, so 36 + 4410 = 4446.
    appendLittle<quint32>(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    appendLittle<quint32>(out, 16);
    appendLittle<quint16>(out, 1); // PCM
    appendLittle<quint16>(out, 1); // mono
    appendLittle<quint32>(out, sampleRate);
    appendLittle<quint32>(out, sampleRate * 2);
    appendLittle<quint16>(out, 2);
    appendLittle<quint16>(out, 16);
    out.append("data");
    appendLittle<quint32>(out, dataBytes);
    for (qint16 value : pcm)
        appendLittle<qint16>(out, value);
    return out;
}

QByteArray ToneFiles::aiff(double seconds, double frequency)
{
    const QList<qint16> pcm = samples(seconds, frequency);
    const quint32 dataBytes = quint32(pcm.size() * 2);
    QByteArray out("FORM");
    // 4 for "AIFF", 26 for the COMM chunk with its header, and 16 for the SSND header, offset and
    // block size.
    appendBig<quint32>(out, 4 + 26 + 16 + dataBytes);
    out.append("AIFFCOMM");
    appendBig<quint32>(out, 18);
    appendBig<quint16>(out, 1);
    appendBig<quint32>(out, quint32(pcm.size()));
    appendBig<quint16>(out, 16);
    appendExtended(out, sampleRate);
    out.append("SSND");
    appendBig<quint32>(out, 8 + dataBytes);
    appendBig<quint32>(out, 0);
    appendBig<quint32>(out, 0);
    for (qint16 value : pcm)
        appendBig<qint16>(out, value);
    return out;
}

QByteArray ToneFiles::caf(double seconds, double frequency)
{
    const QList<qint16> pcm = samples(seconds, frequency);
    QByteArray out("caff");
    appendBig<quint16>(out, 1);
    appendBig<quint16>(out, 0);
    out.append("desc");
    appendBig<qint64>(out, 32);
    double rate = sampleRate;
    quint64 rateBits = 0;
    // Copies the bits of the double unchanged, so appendBig can write them as an integer.
    std::memcpy(&rateBits, &rate, sizeof rate);
    appendBig<quint64>(out, rateBits);
    out.append("lpcm");
    appendBig<quint32>(out, 2);  // little-endian integers
    appendBig<quint32>(out, 2);  // bytes per packet
    appendBig<quint32>(out, 1);  // frames per packet
    appendBig<quint32>(out, 1);  // channels
    appendBig<quint32>(out, 16); // bits per channel
    out.append("data");
    // The extra 4 bytes are the edit count, which belongs to the data chunk.
    appendBig<qint64>(out, 4 + qint64(pcm.size()) * 2);
    appendBig<quint32>(out, 0); // edit count
    // Samples are little-endian, as the format flags declare, although the header fields are
    // big-endian.
    for (qint16 value : pcm)
        appendLittle<qint16>(out, value);
    return out;
}
