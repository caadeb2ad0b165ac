#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <plist/plist.h>

#include <memory>
#include <optional>

// A decoded property list kept as libplist's own tree, so a record is read where it lies
// instead of being copied into Qt values. Nodes borrowed from a tree live as long as it.
class PlistTree {
public:
    // Decodes binary or XML bytes; nothing when they are not a property list, or when
    // PlistGuard finds them unsafe for libplist (too deep, too many values, cyclic) or they
    // are larger than PropertyList::maximumSize.
    static std::optional<PlistTree> decode(const QByteArray& bytes);
    // Whether the bytes are in one of the forms decode() reads: binary, or XML by its first
    // character (after a byte-order mark and white space).
    static bool hasPropertyListForm(const QByteArray& bytes);

    plist_t root() const { return m_root.get(); }

private:
    explicit PlistTree(plist_t root) : m_root(root, &plist_free) {}

    std::shared_ptr<void> m_root;
};

// Typed reads of borrowed nodes; a null node or a node of another type gives nothing.
namespace Plist {

bool isDictionary(plist_t node);
bool isArray(plist_t node);

// The value under `key` of a dictionary node.
plist_t value(plist_t dictionary, const char* key);
bool hasKey(plist_t dictionary, const char* key);

std::optional<QString> string(plist_t node);
std::optional<QByteArray> data(plist_t node);
// Integers, reals and Booleans as a number.
std::optional<double> number(plist_t node);
std::optional<bool> boolean(plist_t node);
// An integer, or a real holding a whole number in the 64-bit range.
std::optional<qint64> integer(plist_t node);
// A number or Boolean that reads as the integer 1.
bool equalsOne(plist_t node);

uint32_t count(plist_t array);
plist_t element(plist_t array, uint32_t index);
// The elements of an array node that are dictionaries; nothing when any element is not.
std::optional<QList<plist_t>> dictionaries(plist_t array);

// Plain decimal for numbers, the text for strings, "true"/"false", and a short description
// for anything else.
QString description(plist_t node);

// Every string anywhere under `node`, depth first; dictionaries are entered in libplist's
// order, arrays in element order. Nesting deeper than `maxDepth` is not entered.
QStringList allStrings(plist_t node, int maxDepth = 64);

}
