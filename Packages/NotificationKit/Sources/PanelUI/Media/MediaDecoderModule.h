#pragma once

#include <QString>
#include <QStringList>

struct KestovanMediaDecoder;

// The media decoder module (the FFmpeg code, kept out of the resident program), found and
// opened on the first probe that needs it.
namespace MediaDecoderModule {

// Where the module is looked for, in order: beside the program's executable (in the app
// bundle's PlugIns folder on macOS), then where the build writes it, so test programs and
// tools elsewhere in the build tree find it too.
QStringList candidates();

// Points every later look-up at the module at `path`; an empty path goes back to the
// candidates. For tests.
void setPath(const QString& path);

// The chosen module's decoder, opened on first use and kept open for the life of the
// process. Null when it cannot be loaded, which is logged once. Thread-safe; the first
// call loads a library, so it belongs off the GUI thread.
const KestovanMediaDecoder* decoder();

}
