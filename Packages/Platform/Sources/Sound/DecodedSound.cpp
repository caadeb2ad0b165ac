/*
 * Turns the bytes of a WAV file into a DecodedSound without converting a sample. read fetches the
 * bytes, from a Qt resource or a regular file, and parse walks the chunks: the format chunk sets
 * encoding, channels and rate, and the data chunk that follows supplies the samples and ends the
 * walk. A file that does not fit gives no sound at all, never a partial description. The frame
 * size from bytesPerFrame is used both to trim the samples and to work out the duration.
 */
#include "Sound/DecodedSound.h"

#include "Files/RegularFile.h"
#include "Sound/PlayableSoundFiles.h"

#include <QFile>
#include <QtEndian>

namespace {

// Format tags of the "fmt " chunk.
constexpr quint16 pcmTag = 1;
constexpr quint16 floatTag = 3;
constexpr quint16 extensibleTag = 0xFFFE;
// Sounds are short; a file beyond this is not read whole into memory.
constexpr qint64 largestFile = 64 * 1024 * 1024;

// Reads from any address, aligned or not, but checks no bounds: the caller must know that the
// bytes are there.
quint16 u16(const char* bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

quint32 u32(const char* bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

// Floating point is accepted with 32 bits only, so 64-bit samples give nothing, as does any tag
// other than these two.
std::optional<DecodedSound::Encoding> encodingOf(quint16 tag, int bits)
{
    using Encoding = DecodedSound::Encoding;
    if (tag == floatTag)
        return bits == 32 ? std::optional(Encoding::float32) : std::nullopt;
    if (tag != pcmTag)
        return std::nullopt;
    switch (bits) {
    case 8:
        return Encoding::unsigned8;
    case 16:
        return Encoding::signed16;
    case 24:
        return Encoding::signed24;
    case 32:
        return Encoding::signed32;
    default:
        return std::nullopt;
    }
}

}

std::optional<DecodedSound> DecodedSound::read(const QString& filePath)
{
    if (PlayableSoundFiles::isResource(filePath)) {
        // QFile knows resources by their ":" form, so "qrc:/a.wav" loses three characters and
        // becomes ":/a.wav".
        QFile resource(filePath.startsWith(u':') ? filePath : filePath.mid(3));
        if (!resource.open(QIODevice::ReadOnly) || resource.size() > largestFile)
            return std::nullopt;
        return parse(resource.readAll());
    }
    // A sound named by an app's bundle or the user: only a regular file is read.
    const auto bytes = RegularFile::readAll(filePath, largestFile);
    return bytes ? parse(*bytes) : std::nullopt;
}

std::optional<DecodedSound> DecodedSound::parse(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<DecodedSound> sound;
    const char* bytes = file.constData();
    qsizetype at = 12;
    // Goes on only while a whole chunk header, four bytes of name and four of size, is left.
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const qsizetype size = u32(bytes + at + 4);
        const qsizetype body = at + 8;
        // The stated size may reach past the file's end: a chunk that claims 1000 bytes with 600
        // left has 600 available.
        const qsizetype available = std::min(size, file.size() - body);
        // Sixteen bytes reach just past the bit count at offset 14. An extensible header too short
        // for its subformat keeps its own tag, which encodingOf turns down.
        if (id == "fmt " && available >= 16) {
            quint16 tag = u16(bytes + body);
            const int bits = u16(bytes + body + 14);
            // The extensible header names the encoding by the first two bytes of its subformat.
            if (tag == extensibleTag && available >= 26)
                tag = u16(bytes + body + 24);
            const std::optional<Encoding> encoding = encodingOf(tag, bits);
            if (!encoding)
                return std::nullopt;
            sound = DecodedSound { *encoding, u16(bytes + body + 2), int(u32(bytes + body + 4)), {} };
        } else if (id == "data") {
            // The format has to come before the data. A rate above the range of int turns negative
            // and is refused here, and a channel count of zero must not reach the division by the
            // frame size below.
            if (!sound || sound->channels <= 0 || sound->sampleRate <= 0)
                return std::nullopt;
            // A last frame cut short by the file's end is left out.
            sound->samples = file.mid(body, available - available % sound->bytesPerFrame());
            if (sound->samples.isEmpty())
                return std::nullopt;
            return sound;
        }
        // Steps by the stated size, not the available one, so a cut chunk ends the loop. A chunk
        // at 12 with 17 bytes is followed by one at 12 + 8 + 17 + 1 = 38.
        at = body + size + (size % 2); // chunks are padded to even sizes
    }
    return std::nullopt;
}

int DecodedSound::bytesPerFrame() const
{
    switch (encoding) {
    case Encoding::unsigned8:
        return channels;
    case Encoding::signed16:
        return 2 * channels;
    case Encoding::signed24:
        return 3 * channels;
    case Encoding::signed32:
    case Encoding::float32:
        return 4 * channels;
    }
    return 0;
}

// Whole milliseconds, rounded down: 22050 frames at 44100 Hz give 500. A sound without channels or
// rate gives 0 and no division by zero.
qint64 DecodedSound::durationMilliseconds() const
{
    const int frame = bytesPerFrame();
    return frame > 0 && sampleRate > 0 ? samples.size() / frame * 1000 / sampleRate : 0;
}
