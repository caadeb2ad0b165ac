/*
 * Converts property lists to and from Qt values. Reading goes from bytes through PlistTree::decode
 * to toVariant, which copies the whole tree into a QVariant; the file functions first load the
 * bytes with readBoundedFile. Writing goes the other way: toNode and toContainerNode build a
 * libplist tree, which serialize hands to the binary or XML writer. Both directions count depth
 * from 0 at the root and are all or nothing: one value that cannot be converted fails the whole
 * call.
 */
#include "PropertyList/PropertyList.h"

#include "Clock/Date.h"
#include "Files/RegularFile.h"
#include "PropertyList/PlistTree.h"


#include <plist/plist.h>

#include <cmath>
#include <memory>

namespace {

// Lets a unique_ptr own a tree through plist_t, which is a void pointer; freeing the root frees
// its children too.
struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPointer = std::unique_ptr<void, PlistDeleter>;

// Takes ownership of `text`, which must come from malloc and must not be used afterwards.
QString takeText(char* text)
{
    const QString result = QString::fromUtf8(text);
    free(text);
    return result;
}

// The dereferenced getters cannot be empty, since each case has already matched the type its
// getter tests for. Nothing in the result points into the tree, so the tree may be freed
// afterwards.
std::optional<QVariant> toVariant(plist_t node, int depth)
{
    if (!node || depth > PropertyList::maximumDepth)
        return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return QVariant(*Plist::boolean(node));
    case PLIST_UINT:
        return QVariant(*Plist::integer(node));
    case PLIST_REAL:
        return QVariant(*Plist::number(node));
    case PLIST_STRING:
        return QVariant(*Plist::string(node));
    case PLIST_DATA:
        return QVariant(*Plist::data(node));
    case PLIST_DATE: {
        int32_t seconds = 0;
        int32_t microseconds = 0;
        plist_get_date_val(node, &seconds, &microseconds);
        // libplist hands out the fraction without its sign: -12.25 comes as (-12, 250000).
        const double fraction = double(microseconds) / 1e6;
        return QVariant::fromValue(Date { seconds < 0 ? double(seconds) - fraction : double(seconds) + fraction });
    }
    case PLIST_UID: {
        uint64_t value = 0;
        plist_get_uid_val(node, &value);
        // Wrapped in its own type so that toNode can tell it from a plain integer and write a UID
        // again.
        return QVariant::fromValue(PlistUid { value });
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t count = plist_array_get_size(node);
        list.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            auto item = toVariant(plist_array_get_item(node, i), depth + 1);
            // One unconvertible item fails the whole list, so a reader never gets a shortened one.
            if (!item)
                return std::nullopt;
            list.append(std::move(*item));
        }
        return QVariant(list);
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter iterator = nullptr;
        plist_dict_new_iter(node, &iterator);
        if (!iterator)
            return std::nullopt;
        // Stays empty until the end of the dictionary is reached. A failed value leaves the loop
        // early, so both ways out pass the free below and only the complete map is returned.
        std::optional<QVariant> result;
        for (;;) {
            char* key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, iterator, &key, &value);
            // libplist signals the end with null pointers; free accepts a null key.
            if (!key || !value) {
                free(key);
                result = QVariant(map);
                break;
            }
            // Takes over the key before the value is converted, so it is already freed if that
            // conversion fails.
            const QString name = takeText(key);
            auto converted = toVariant(value, depth + 1);
            if (!converted)
                break;
            // QVariantMap sorts by key, so the order of the entries in the source is not kept.
            map.insert(name, std::move(*converted));
        }
        free(iterator);
        return result;
    }
    default:
        return std::nullopt;
    }
}

// Declared ahead because toNode and toContainerNode call each other for nested values.
plist_t toNode(const QVariant& value, int depth);

// Takes the values toNode has no case for. The caller owns the returned node; null means an
// unsupported type or a failed element.
plist_t toContainerNode(const QVariant& value, int depth)
{
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
        plist_t array = plist_new_array();
        for (const QVariant& item : value.toList()) {
            plist_t node = toNode(item, depth + 1);
            if (!node) {
                // Frees the elements appended so far as well, because appending hands each node
                // over to the array. The dictionary branch below works the same way.
                plist_free(array);
                return nullptr;
            }
            plist_array_append_item(array, node);
        }
        return array;
    }
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash) {
        plist_t dict = plist_new_dict();
        // A hash is turned into a map too, so its entries are written in key order and not in the
        // hash's arbitrary order.
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            plist_t node = toNode(it.value(), depth + 1);
            if (!node) {
                plist_free(dict);
                return nullptr;
            }
            plist_dict_set_item(dict, it.key().toUtf8().constData(), node);
        }
        return dict;
    }
    return nullptr;
}

plist_t toNode(const QVariant& value, int depth)
{
    if (depth > PropertyList::maximumDepth)
        return nullptr;
    // PlistUid and Date are compared by meta type because their ids are given out at run time and
    // cannot be case labels.
    if (value.metaType() == QMetaType::fromType<PlistUid>())
        return plist_new_uid(value.value<PlistUid>().value);
    if (value.metaType() == QMetaType::fromType<Date>()) {
        const double seconds = value.value<Date>().secondsSinceReferenceDate;
        // Rounding down keeps the fraction from being negative: -12.25 splits into -13 and 0.25 *
        // 3 = 0.75, that is 750000 microseconds.
        const double whole = std::floor(seconds);
        return plist_new_date(int32_t(whole), int32_t(std::lround((seconds - whole) * 1e6)));
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return plist_new_bool(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return plist_new_uint(uint64_t(value.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return plist_new_uint(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return plist_new_real(value.toDouble());
    case QMetaType::QString:
        return plist_new_string(value.toString().toUtf8().constData());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // Passed with its length, so zero bytes inside the data are kept; libplist makes its own
        // copy, as `bytes` ends with this block.
        return plist_new_data(bytes.constData(), uint64_t(bytes.size()));
    }
    default:
        // Passes the depth unchanged, as this is still the same value; toContainerNode adds one
        // for each element.
        return toContainerNode(value, depth);
    }
}

using Serializer = void (*)(plist_t, char**, uint32_t*);

// `release` must be the libplist function that belongs to `write`, since it frees the buffer that
// `write` allocated. The tree itself is freed on every return by `root`.
std::optional<QByteArray> serialize(const QVariant& value, Serializer write, void (*release)(char*))
{
    PlistPointer root(toNode(value, 0));
    if (!root)
        return std::nullopt;
    char* bytes = nullptr;
    uint32_t length = 0;
    write(root.get(), &bytes, &length);
    if (!bytes)
        return std::nullopt;
    // Copies the buffer, so it has to come before the release.
    QByteArray result(bytes, qsizetype(length));
    release(bytes);
    return result;
}

void freeXml(char* bytes) { plist_to_xml_free(bytes); }
void freeBinary(char* bytes) { plist_to_bin_free(bytes); }

// Uses the limit that PlistTree::decode also applies, so a file is not loaded only to be refused
// for its size.
std::optional<QByteArray> readBoundedFile(const QString& path)
{
    return RegularFile::readAll(path, PropertyList::maximumSize);
}

}

std::optional<QVariant> PropertyList::read(const QByteArray& bytes)
{
    const auto tree = PlistTree::decode(bytes);
    return tree ? toVariant(tree->root(), 0) : std::nullopt;
}

std::optional<QVariant> PropertyList::readFile(const QString& path)
{
    const auto bytes = readBoundedFile(path);
    return bytes ? read(*bytes) : std::nullopt;
}

std::optional<QVariantMap> PropertyList::readDictionary(const QByteArray& bytes)
{
    const auto value = read(bytes);
    // The type is tested because toMap would turn another root, such as an array, into an empty
    // map, which could not be told from an empty dictionary.
    if (!value || value->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value->toMap();
}

std::optional<QVariantMap> PropertyList::readDictionaryFile(const QString& path)
{
    const auto bytes = readBoundedFile(path);
    return bytes ? readDictionary(*bytes) : std::nullopt;
}

std::optional<PropertyList::StringTable> PropertyList::readStringTable(const QByteArray& bytes)
{
    // Once the bytes look like a property list, a failed decode gives nothing; they are not tried
    // as text.
    if (PlistTree::hasPropertyListForm(bytes)) {
        const auto dictionary = readDictionary(bytes);
        if (!dictionary)
            return std::nullopt;
        StringTable table;
        for (auto it = dictionary->cbegin(); it != dictionary->cend(); ++it) {
            // Values that are not strings are left out without failing the call: a = "x" and b = 3
            // give a table with only a.
            if (it.value().typeId() == QMetaType::QString)
                table.insert(it.key(), it.value().toString());
        }
        return table;
    }
    return readStringsText(bytes);
}

std::optional<PropertyList::StringTable> PropertyList::readStringTableFile(const QString& path)
{
    const auto bytes = readBoundedFile(path);
    return bytes ? readStringTable(*bytes) : std::nullopt;
}

// Gives nothing when any nested value has an unsupported type or lies deeper than maximumDepth;
// toXml follows the same rule.
std::optional<QByteArray> PropertyList::toBinary(const QVariant& value)
{
    return serialize(value, plist_to_bin, freeBinary);
}

std::optional<QByteArray> PropertyList::toXml(const QVariant& value)
{
    return serialize(value, plist_to_xml, freeXml);
}
