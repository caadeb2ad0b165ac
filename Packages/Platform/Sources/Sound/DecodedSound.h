#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The samples of a WAV file, ready to hand to the sound server as they are: linear PCM of 8,
// 16, 24 or 32 bits or 32-bit floating point, plain or in the extensible header. Compressed
// encodings read as nothing; such a file plays from a 16-bit copy (see PlayableSoundFiles).
struct DecodedSound {
    enum class Encoding { unsigned8, signed16, signed24, signed32, float32 };

    Encoding encoding = Encoding::signed16;
    int channels = 0;
    int sampleRate = 0;
    QByteArray samples; // little-endian, interleaved, whole frames

    // A path or a ":" resource; none when the file is missing or not such a WAV file.
    static std::optional<DecodedSound> read(const QString& filePath);
    // The same from the file's bytes.
    static std::optional<DecodedSound> parse(const QByteArray& file);
    int bytesPerFrame() const;
    qint64 durationMilliseconds() const;
};
