#pragma once

#include <QStringList>

struct KestovanDictation;

// The dictation module (the PocketSphinx code, kept out of the resident program), found and
// opened when dictation first starts and kept from then on.
namespace DictationModule {

// Where the module is looked for, in order: beside the program's executable (in the app
// bundle's PlugIns folder on macOS), then where the build writes it, so test programs find
// it too.
QStringList candidates();

// The module's functions, loading it on the first call; null when it cannot be loaded,
// which is logged once. Thread-safe; the first call loads a library, so it belongs off the
// GUI thread (the recognising thread asks).
const KestovanDictation* functions();

// Whether the module is loaded now.
bool isLoaded();

}
