/*
 * Turns fixture values into property-list bytes and raises an exception when the conversion yields
 * nothing. keyedArchive() assembles the object table of an NSKeyedArchiver archive by hand,
 * linking entries by their position, and encodes it through binary().
 */
#include "FixtureBuilder/PlistEncoding.h"

#include <stdexcept>

QByteArray PlistEncoding::binary(const QVariant& value)
{
    auto bytes = PropertyList::toBinary(value);
    if (!bytes)
        throw std::runtime_error("a fixture value has no property-list form");
    return *bytes;
}

QByteArray PlistEncoding::xml(const QVariant& value)
{
    auto bytes = PropertyList::toXml(value);
    if (!bytes)
        throw std::runtime_error("a fixture value has no property-list form");
    return *bytes;
}

// The table is laid out as $null at 0, the root at 1, the strings from 2, and the class
// description last. Three strings thus get 2, 3 and 4, and the class 5; with no strings the class
// is at 2.
QByteArray PlistEncoding::keyedArchive(const QStringList& strings, bool selfReference)
{
    constexpr quint64 firstString = 2;
    QVariantList references;
    for (qsizetype i = 0; i < strings.size(); ++i)
        references << QVariant::fromValue(PlistUid { .value = firstString + quint64(i) });
    QVariantMap rootObject {
        { QStringLiteral("NS.objects"), references },
        { QStringLiteral("$class"), QVariant::fromValue(PlistUid { .value = firstString + quint64(strings.size()) }) },
    };
    if (selfReference) {
        rootObject.insert(QStringLiteral("self"), QVariant::fromValue(PlistUid { .value = 1 }));
        // An index of about a billion, beyond the end of any list built here.
        rootObject.insert(QStringLiteral("beyond"), QVariant::fromValue(PlistUid { .value = 1u << 30 }));
    }
    // The order of appending must match the indices handed out above, as a UID is nothing but a
    // position in this list.
    QVariantList objects { QStringLiteral("$null"), rootObject };
    for (const QString& text : strings)
        objects << text;
    objects << QVariantMap { { QStringLiteral("$classname"), QStringLiteral("INPerson") },
                             { QStringLiteral("$classes"), QStringList { QStringLiteral("INPerson"), QStringLiteral("NSObject") } } };
    // Reading starts at $top, whose root entry points to index 1.
    const QVariantMap archive {
        { QStringLiteral("$archiver"), QStringLiteral("NSKeyedArchiver") },
        { QStringLiteral("$version"), 100000 },
        { QStringLiteral("$top"), QVariantMap { { QStringLiteral("root"), QVariant::fromValue(PlistUid { .value = 1 }) } } },
        { QStringLiteral("$objects"), objects },
    };
    return binary(archive);
}
