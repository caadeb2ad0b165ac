/*
 * Refuses property list bytes that break a structural rule, reading only the raw bytes and
 * building no tree. In the binary check, layoutOf proves the trailer and offset table in range,
 * and the later helpers rely on that without testing it again. referencesOf then reads one
 * object's children, using countOf for the element count and isAcceptableKey for dictionary keys,
 * and binaryIsSafe walks the graph from the top object, combining heights and node counts. The XML
 * check is separate: one scan for character references to NUL, then one over the tags that tracks
 * nesting. Nothing is kept between calls.
 */
#include "PropertyList/PlistGuard.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The caller must have checked that `size` bytes are readable, and `size` may be at most 8, since
// a ninth byte would push the first one out of the result. The bytes 01 02 give 1 * 256 + 2 = 258.
quint64 readBigEndian(const uchar* p, int size)
{
    quint64 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | p[i];
    return value;
}

// The trailer and offset table of a binary property list, all in range.
struct BinaryLayout {
    const uchar* data = nullptr;
    quint64 bodyEnd = 0; // where the offset table starts; objects live before it
    int offsetSize = 0;
    int refSize = 0;
    quint64 objectCount = 0;
    quint64 topObject = 0;
    quint64 tableOffset = 0;

    // Needs `index` below objectCount: layoutOf has checked that the table holds that many
    // entries. The offset it returns is still raw input, so callers pass it to isValidOffset
    // before reading there.
    quint64 objectOffset(quint64 index) const
    {
        return readBigEndian(data + tableOffset + index * offsetSize, offsetSize);
    }
};

constexpr qsizetype headerSize = 8;
constexpr qsizetype trailerSize = 32;

std::optional<BinaryLayout> layoutOf(const QByteArray& bytes)
{
    // The size test comes first because the trailer pointer below is computed by subtracting from
    // the end.
    if (bytes.size() < headerSize + trailerSize || !bytes.startsWith("bplist00"))
        return std::nullopt;
    BinaryLayout layout;
    layout.data = reinterpret_cast<const uchar*>(bytes.constData());
    const quint64 size = quint64(bytes.size());
    const uchar* trailer = layout.data + size - trailerSize;
    layout.offsetSize = trailer[6];
    layout.refSize = trailer[7];
    layout.objectCount = readBigEndian(trailer + 8, 8);
    layout.topObject = readBigEndian(trailer + 16, 8);
    layout.tableOffset = readBigEndian(trailer + 24, 8);
    const quint64 tableSpace = size - trailerSize;
    if (layout.offsetSize < 1 || layout.offsetSize > 8 || layout.refSize < 1 || layout.refSize > 8)
        return std::nullopt;
    // At least one object is required, and the top one must have a table entry, as the walk starts
    // there.
    if (layout.objectCount == 0 || layout.topObject >= layout.objectCount)
        return std::nullopt;
    if (layout.tableOffset < quint64(headerSize) || layout.tableOffset > tableSpace)
        return std::nullopt;
    // Dividing the space avoids the overflow that objectCount * offsetSize could have with a huge
    // count. With a table at 90, a trailer at 100 and 2-byte entries, at most 5 objects pass.
    if (layout.objectCount > (tableSpace - layout.tableOffset) / quint64(layout.offsetSize))
        return std::nullopt;
    layout.bodyEnd = layout.tableOffset;
    return layout;
}

// The element count of the object at `offset` and where its contents start: the low
// nibble of the marker, or for 0xF an integer object (0x1n with 2^n bytes) after it.
std::optional<std::pair<quint64, quint64>> countOf(const BinaryLayout& layout, quint64 offset)
{
    // Needs an offset that isValidOffset accepted. A marker D3 means 3 entries with contents at
    // offset + 1; DF 11 01 00 means 256 entries, with contents at offset + 4.
    quint64 count = layout.data[offset] & 0x0F;
    quint64 position = offset + 1;
    if (count == 0x0F) {
        if (position >= layout.bodyEnd || (layout.data[position] >> 4) != 0x1)
            return std::nullopt;
        const int width = 1 << (layout.data[position] & 0x0F);
        // The width can come out as high as 1 << 15, but readBigEndian holds 8 bytes, so wider
        // counts are refused before any of them is read.
        if (width > 8 || position + 1 + quint64(width) > layout.bodyEnd)
            return std::nullopt;
        count = readBigEndian(layout.data + position + 1, width);
        position += 1 + quint64(width);
    }
    return std::pair { count, position };
}

// Objects lie between the 8-byte header and the offset table; an offset outside would make the
// marker read hit other data or leave the buffer.
bool isValidOffset(const BinaryLayout& layout, quint64 offset)
{
    return offset >= quint64(headerSize) && offset < layout.bodyEnd;
}

// libplist aborts on a dictionary key that decodes to text holding a NUL, which only a
// UTF-16 key can do.
bool isAcceptableKey(const BinaryLayout& layout, quint64 index)
{
    const quint64 offset = layout.objectOffset(index);
    if (!isValidOffset(layout, offset))
        return false;
    if ((layout.data[offset] >> 4) != 0x6)
        return true;
    const auto counted = countOf(layout, offset);
    // The count is in 16-bit units, so it is compared with half of the bytes left; multiplying the
    // count by 2 instead could overflow.
    if (!counted || counted->first > (layout.bodyEnd - counted->second) / 2)
        return false;
    for (quint64 i = 0; i < counted->first; ++i) {
        const uchar* unit = layout.data + counted->second + 2 * i;
        // Both bytes of a unit must be zero: 00 41 is the letter A and passes, 00 00 is NUL.
        if (unit[0] == 0 && unit[1] == 0)
            return false;
    }
    return true;
}

// The objects a container refers to, or nothing when its bytes run out of range.
// Scalars have no references.
std::optional<std::vector<quint64>> referencesOf(const BinaryLayout& layout, quint64 index)
{
    const quint64 offset = layout.objectOffset(index);
    if (!isValidOffset(layout, offset))
        return std::nullopt;
    const int kind = layout.data[offset] >> 4;
    const bool isArrayOrSet = kind == 0xA || kind == 0xC;
    const bool isDictionary = kind == 0xD;
    if (!isArrayOrSet && !isDictionary)
        return std::vector<quint64>();

    const auto counted = countOf(layout, offset);
    if (!counted)
        return std::nullopt;
    const auto [count, position] = *counted;
    // Keeps the doubling below from wrapping round to a small number that would pass the range
    // check.
    if (isDictionary && count > std::numeric_limits<quint64>::max() / 2)
        return std::nullopt;
    const quint64 referenceCount = isDictionary ? count * 2 : count;
    // This must precede the reserve: it ties the count to bytes really present, so a forged count
    // cannot ask for a huge allocation.
    if (referenceCount > (layout.bodyEnd - position) / quint64(layout.refSize))
        return std::nullopt;

    std::vector<quint64> references;
    references.reserve(referenceCount);
    for (quint64 i = 0; i < referenceCount; ++i) {
        const quint64 reference = readBigEndian(layout.data + position + i * layout.refSize, layout.refSize);
        if (reference >= layout.objectCount)
            return std::nullopt;
        // A dictionary stores all its key references first and then all its values, so with 3
        // entries the references 0 to 2 are keys and 3 to 5 are values.
        if (isDictionary && i < count && !isAcceptableKey(layout, reference))
            return std::nullopt;
        references.push_back(reference);
    }
    return references;
}

}

bool PlistGuard::binaryIsSafe(const QByteArray& bytes, int maximumDepth, qint64 maximumNodes)
{
    const auto layout = layoutOf(bytes);
    if (!layout)
        return false;

    // Depth-first walk with an explicit stack; each object is expanded once and remembers
    // its height and its expanded node count, so shared objects cost nothing twice.
    enum class State : uchar { unseen, open, done };
    // An object on the current path. `next` is the child to visit next; `height` and `nodes` grow
    // as children finish, starting at 0 and 1 for the object itself.
    struct Frame {
        quint64 index;
        std::vector<quint64> references;
        size_t next = 0;
        int height = 0;
        qint64 nodes = 1;
    };
    // These three are indexed by object number. Their size is bounded by the input's, because each
    // object takes at least one byte of the offset table.
    std::vector<State> states(layout->objectCount, State::unseen);
    std::vector<int> heights(layout->objectCount, 0);
    std::vector<qint64> nodeCounts(layout->objectCount, 1);
    std::vector<Frame> stack;

    auto push = [&](quint64 index) {
        auto references = referencesOf(*layout, index);
        if (!references)
            return false;
        states[index] = State::open;
        stack.push_back({ index, std::move(*references) });
        // The top object is at depth 0, so a path of maximumDepth levels below it has maximumDepth
        // + 1 frames.
        return int(stack.size()) <= maximumDepth + 1;
    };

    if (!push(layout->topObject))
        return false;
    while (!stack.empty()) {
        // Pushing a child may reallocate the stack and leave this reference dangling, so the loop
        // continues right after a push without touching `frame`.
        Frame& frame = stack.back();
        if (frame.next < frame.references.size()) {
            const quint64 child = frame.references[frame.next++];
            // An open object is still on the stack, so it is an ancestor of this one or the object
            // itself. Meeting a finished object again is only sharing and is allowed.
            if (states[child] == State::open)
                return false; // a cycle
            if (states[child] == State::unseen) {
                if (!push(child))
                    return false;
                continue;
            }
            // A finished child is not walked again, but its totals count at each reference: an
            // array naming one 100-node object 10 times has 1 + 10 * 100 = 1001 nodes. Checking
            // after each addition also stops the sum long before it could overflow.
            frame.height = std::max(frame.height, heights[child] + 1);
            frame.nodes += nodeCounts[child];
            if (frame.height > maximumDepth || frame.nodes > maximumNodes)
                return false;
            continue;
        }
        // Moved out first, because pop_back destroys the element that `frame` refers to.
        const Frame finished = std::move(frame);
        stack.pop_back();
        states[finished.index] = State::done;
        heights[finished.index] = finished.height;
        nodeCounts[finished.index] = finished.nodes;
        if (!stack.empty()) {
            Frame& parent = stack.back();
            // A child that was pushed reports its totals here, once complete; the branch above
            // does the same for children that were already done.
            parent.height = std::max(parent.height, finished.height + 1);
            parent.nodes += finished.nodes;
            if (parent.height > maximumDepth || parent.nodes > maximumNodes)
                return false;
        }
    }
    return true;
}

bool PlistGuard::xmlIsSafe(const QByteArray& bytes, int maximumDepth)
{
    const auto skipPast = [&](qsizetype from, const char* terminator) {
        const qsizetype at = bytes.indexOf(terminator, from);
        // With no terminator the rest of the input counts as skipped, and the next search for '<'
        // then ends the loop.
        return at < 0 ? bytes.size() : at + qsizetype(qstrlen(terminator));
    };
    const auto isNameEnd = [](char c) {
        return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };

    // A character reference to NUL ("&#0;", "&#x00;") would make libplist abort on a key.
    for (qsizetype at = bytes.indexOf("&#"); at >= 0; at = bytes.indexOf("&#", at + 2)) {
        // Skips an optional x and then the zeros; a semicolon straight after them means the value
        // is zero. "&#x00;" is refused, while "&#010;" stops at the 1 and passes. The scan covers
        // the whole input, comments and CDATA included.
        qsizetype digit = at + 2;
        if (digit < bytes.size() && (bytes[digit] == 'x' || bytes[digit] == 'X'))
            ++digit;
        while (digit < bytes.size() && bytes[digit] == '0')
            ++digit;
        if (digit < bytes.size() && bytes[digit] == ';')
            return false;
    }

    int depth = 0;
    qsizetype i = 0;
    while ((i = bytes.indexOf('<', i)) >= 0) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(i);
        // The longer openings must be tested before the plain "<!", which they also start with;
        // otherwise a comment would end at its first '>' and tags inside it would be counted.
        if (rest.startsWith("<!--")) {
            i = skipPast(i + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            i = skipPast(i + 2, "?>");
        } else if (rest.startsWith("<!")) {
            i = skipPast(i + 2, ">");
        } else {
            const bool closing = rest.size() > 1 && rest[1] == '/';
            qsizetype nameStart = i + (closing ? 2 : 1);
            qsizetype nameEnd = nameStart;
            while (nameEnd < bytes.size() && !isNameEnd(bytes[nameEnd]))
                ++nameEnd;
            const QByteArrayView name = QByteArrayView(bytes).sliced(nameStart, nameEnd - nameStart);
            const qsizetype end = bytes.indexOf('>', nameEnd);
            // A self-closing element such as <array/> has no closing tag, so counting it would
            // raise the depth for good.
            const bool selfClosing = end > 0 && bytes[end - 1] == '/';
            if ((name == "array" || name == "dict") && !selfClosing) {
                // With a maximum of 2, <array><dict><array> reaches 3 at the third tag and is
                // refused there.
                depth += closing ? -1 : 1;
                if (depth > maximumDepth)
                    return false;
            }
            i = end < 0 ? bytes.size() : end + 1;
        }
    }
    return true;
}
