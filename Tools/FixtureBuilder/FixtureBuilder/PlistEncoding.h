#pragma once

#include "PropertyList/PropertyList.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>

// Property lists for fixtures, through PropertyList's writer; a value it cannot write is a
// mistake in the fixture and throws std::runtime_error.
namespace PlistEncoding {

QByteArray binary(const QVariant& value);
QByteArray xml(const QVariant& value);

// A keyed archive whose "$objects" list holds "$null", a root object referring to every
// other entry, and then `strings` in order; `selfReference` adds a root entry that refers to
// the root itself and one that refers past the end of the list (hostile archives do both).
QByteArray keyedArchive(const QStringList& strings, bool selfReference = false);

}
