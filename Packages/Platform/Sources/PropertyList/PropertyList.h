#pragma once

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// A keyed-archive object reference ("CF$UID"), kept apart from plain integers so an
// archive walker can tell a reference from a number.
struct PlistUid {
    quint64 value = 0;
    friend bool operator==(PlistUid a, PlistUid b) { return a.value == b.value; }
    friend bool operator!=(PlistUid a, PlistUid b) { return a.value != b.value; }
};
Q_DECLARE_METATYPE(PlistUid)

// Reading property lists (binary or XML) into Qt values:
//   dictionary -> QVariantMap, array -> QVariantList, string -> QString, boolean -> bool,
//   integer -> qint64, real -> double, data -> QByteArray, UID -> PlistUid,
//   date -> Date (Clock/Date.h: seconds since 2001-01-01 00:00:00 UTC; XML keeps whole
//   seconds, binary keeps microseconds). Integers above the signed 64-bit range wrap, as
//   libplist keeps no sign.
// Outside input is never trusted: anything unreadable, nested deeper than maximumDepth,
// cyclic or larger than maximumSize gives nothing rather than a crash.
namespace PropertyList {

constexpr int maximumDepth = 128;
constexpr qsizetype maximumSize = 64 * 1024 * 1024;

std::optional<QVariant> read(const QByteArray& bytes);
std::optional<QVariant> readFile(const QString& path);

// The same, when the top level must be a dictionary.
std::optional<QVariantMap> readDictionary(const QByteArray& bytes);
std::optional<QVariantMap> readDictionaryFile(const QString& path);

// A string table: key -> localised text.
using StringTable = QHash<QString, QString>;

// A ".strings" table in either form: a property-list dictionary (entries whose value is
// not text are left out) or the old text form ("key" = "value"; with comments, in UTF-8
// or UTF-16 with a byte-order mark).
std::optional<StringTable> readStringTable(const QByteArray& bytes);
std::optional<StringTable> readStringTableFile(const QString& path);

// Only the old text form.
std::optional<StringTable> readStringsText(const QByteArray& bytes);

// Writing, for fixtures and our own files: a value made of the types above.
// Nothing when the value holds a type a property list cannot carry.
std::optional<QByteArray> toBinary(const QVariant& value);
std::optional<QByteArray> toXml(const QVariant& value);

}
