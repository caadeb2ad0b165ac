/*
 * Turns raw bytes into a libplist tree and reads typed values out of its nodes. PlistTree::decode
 * picks the binary or XML parser by the first bytes, runs the matching PlistGuard check before it,
 * and wraps the root so that the tree is freed with its last owner. The Plist functions take nodes
 * borrowed from such a tree: they test the node's type first, and text and data come back as
 * copies that may outlive the tree, while returned nodes may not.
 */
#include "PropertyList/PlistTree.h"

#include "Clock/Date.h"
#include "PropertyList/PlistGuard.h"
#include "PropertyList/PropertyList.h"

#include <cmath>

namespace {

// Expanded values a binary list may hold; far above any real record or Info.plist.
constexpr qint64 maximumNodes = 4'000'000;

// Steps over a byte-order mark and white space and looks at one character, so it says nothing
// about whether the XML is well formed. Empty or blank input gives false.
bool looksLikeXml(const QByteArray& bytes)
{
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The cast matters where char is signed: a byte above 0x7F would otherwise become a huge code
    // point.
    while (i < bytes.size() && QChar::isSpace(uchar(bytes[i])))
        ++i;
    return i < bytes.size() && bytes[i] == '<';
}

}

std::optional<PlistTree> PlistTree::decode(const QByteArray& bytes)
{
    // Comes before the guards, which scan the input, so their work is bounded too.
    if (bytes.isEmpty() || bytes.size() > PropertyList::maximumSize)
        return std::nullopt;
    // Stays null when neither form matches or when the parser fails, so the single test below
    // covers both.
    plist_t root = nullptr;
    // Any "bplist" start takes this branch, but the guard accepts only "bplist00"; another version
    // is refused, not tried as XML.
    if (bytes.startsWith("bplist")) {
        if (!PlistGuard::binaryIsSafe(bytes, PropertyList::maximumDepth, maximumNodes))
            return std::nullopt;
        plist_from_bin(bytes.constData(), uint32_t(bytes.size()), &root);
    } else if (looksLikeXml(bytes)) {
        if (!PlistGuard::xmlIsSafe(bytes, PropertyList::maximumDepth))
            return std::nullopt;
        plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &root);
    }
    if (!root)
        return std::nullopt;
    // Ownership of the root passes to the PlistTree, whose copies share it.
    return PlistTree(root);
}

// Judges the beginning only, so decode may still refuse bytes that pass here.
// PropertyList::readStringTable uses it to choose between a property list and the text form.
bool PlistTree::hasPropertyListForm(const QByteArray& bytes)
{
    return bytes.startsWith("bplist") || looksLikeXml(bytes);
}

bool Plist::isDictionary(plist_t node)
{
    return node && plist_get_node_type(node) == PLIST_DICT;
}

bool Plist::isArray(plist_t node)
{
    return node && plist_get_node_type(node) == PLIST_ARRAY;
}

// The result belongs to the dictionary and must not be freed by the caller. Null covers both a
// missing key and a node that is no dictionary, so lookups can be chained without a check at each
// step.
plist_t Plist::value(plist_t dictionary, const char* key)
{
    return isDictionary(dictionary) ? plist_dict_get_item(dictionary, key) : nullptr;
}

bool Plist::hasKey(plist_t dictionary, const char* key)
{
    return value(dictionary, key) != nullptr;
}

std::optional<QString> Plist::string(plist_t node)
{
    if (!node || plist_get_node_type(node) != PLIST_STRING)
        return std::nullopt;
    // By pointer and length: the copying getter aborts on a text with an embedded NUL.
    uint64_t length = 0;
    const char* text = plist_get_string_ptr(node, &length);
    return QString::fromUtf8(text, qsizetype(length));
}

std::optional<QByteArray> Plist::data(plist_t node)
{
    if (!node || plist_get_node_type(node) != PLIST_DATA)
        return std::nullopt;
    uint64_t length = 0;
    const char* bytes = plist_get_data_ptr(node, &length);
    return QByteArray(bytes, qsizetype(length));
}

std::optional<double> Plist::number(plist_t node)
{
    if (!node)
        return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_UINT: {
        uint64_t value = 0;
        // An integer node holding 64 one bits therefore reads as -1.
        plist_get_uint_val(node, &value);
        // libplist keeps negative integers as their two's complement bit pattern.
        return double(int64_t(value));
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return value ? 1.0 : 0.0;
    }
    default:
        return std::nullopt;
    }
}

// Integers are read directly, not through number(), because a double holds whole numbers exactly
// only up to 2^53. A Boolean gives nothing here, although number() accepts it.
std::optional<qint64> Plist::integer(plist_t node)
{
    if (!node)
        return std::nullopt;
    if (plist_get_node_type(node) == PLIST_UINT) {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        return qint64(value);
    }
    if (plist_get_node_type(node) == PLIST_REAL) {
        const double value = *number(node);
        // The bound lies below 2^63, about 9.22e18, since converting a double outside the 64-bit
        // range is undefined. 3.0 gives 3; 3.5, NaN and infinities give nothing.
        if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e18)
            return qint64(value);
    }
    return std::nullopt;
}

std::optional<bool> Plist::boolean(plist_t node)
{
    if (!node || plist_get_node_type(node) != PLIST_BOOLEAN)
        return std::nullopt;
    uint8_t value = 0;
    plist_get_bool_val(node, &value);
    return value != 0;
}

// Going through number() makes true, 1 and 1.0 all match; the text "1" does not.
bool Plist::equalsOne(plist_t node)
{
    const auto value = number(node);
    return value && *value == 1.0;
}

uint32_t Plist::count(plist_t array)
{
    return isArray(array) ? plist_array_get_size(array) : 0;
}

// count() is 0 for anything but an array, so a wrong node gives null at every index.
plist_t Plist::element(plist_t array, uint32_t index)
{
    return index < count(array) ? plist_array_get_item(array, index) : nullptr;
}

// An empty array gives an empty list, which differs from the nothing returned for a wrong node or
// element. The listed nodes are still owned by the array.
std::optional<QList<plist_t>> Plist::dictionaries(plist_t array)
{
    if (!isArray(array))
        return std::nullopt;
    QList<plist_t> result;
    const uint32_t size = plist_array_get_size(array);
    result.reserve(size);
    for (uint32_t i = 0; i < size; ++i) {
        plist_t item = plist_array_get_item(array, i);
        if (!isDictionary(item))
            return std::nullopt;
        result << item;
    }
    return result;
}

QString Plist::description(plist_t node)
{
    // Strings are dealt with here, so the switch below has no case for them. Its dereferences rely
    // on each case having already matched the type its getter wants.
    if (const auto text = string(node))
        return *text;
    if (!node)
        return QString();
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return *boolean(node) ? QStringLiteral("true") : QStringLiteral("false");
    case PLIST_UINT:
        return QString::number(*integer(node));
    case PLIST_REAL: {
        const double value = *number(node);
        // Whole reals print like integers, 5.0 as "5"; fractions and larger values go to
        // shortestDecimalText.
        if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
            return QString::number(qint64(value));
        return shortestDecimalText(value);
    }
    case PLIST_DATA:
        return QStringLiteral("{length = %1 bytes}").arg(data(node)->size());
    case PLIST_ARRAY:
        return QStringLiteral("(array of %1)").arg(count(node));
    case PLIST_DICT:
        return QStringLiteral("(dictionary of %1)").arg(plist_dict_get_size(node));
    default:
        return QString();
    }
}

namespace {

// `depthLeft` is the number of container levels that may still be entered; a string is taken even
// at 0. With 1, ["a", ["b"]] gives only "a", as the inner array is met at 0.
void collectStrings(plist_t node, int depthLeft, QStringList& out)
{
    if (!node)
        return;
    switch (plist_get_node_type(node)) {
    case PLIST_STRING:
        out << *Plist::string(node);
        break;
    case PLIST_ARRAY:
        if (depthLeft > 0) {
            const uint32_t size = plist_array_get_size(node);
            for (uint32_t i = 0; i < size; ++i)
                collectStrings(plist_array_get_item(node, i), depthLeft - 1, out);
        }
        break;
    case PLIST_DICT:
        if (depthLeft > 0) {
            plist_dict_iter iterator = nullptr;
            plist_dict_new_iter(node, &iterator);
            for (;;) {
                // No key wanted: copying a key aborts on one with an embedded NUL.
                plist_t item = nullptr;
                plist_dict_next_item(node, iterator, nullptr, &item);
                // A null item marks the end of the dictionary.
                if (!item)
                    break;
                collectStrings(item, depthLeft - 1, out);
            }
            // libplist allocates the iterator and leaves freeing it to the caller.
            free(iterator);
        }
        break;
    default:
        break;
    }
}

}

QStringList Plist::allStrings(plist_t node, int maxDepth)
{
    QStringList result;
    collectStrings(node, maxDepth, result);
    return result;
}
