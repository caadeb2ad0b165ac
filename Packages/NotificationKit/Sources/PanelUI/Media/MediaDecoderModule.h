#pragma once

#include <QString>
#include <QStringList>

struct KestovanMediaDecoder;

// The media decoder module (the FFmpeg code, kept out of the resident program), found and
// opened on the first probe that needs it, and let go of again once nothing shows media:
// FFmpeg and the libraries it pulls in then leave the process until the next probe.
namespace MediaDecoderModule {

// Where the module is looked for, in order: beside the program's executable (in the app
// bundle's PlugIns folder on macOS), then where the build writes it, so test programs and
// tools elsewhere in the build tree find it too.
QStringList candidates();

// Points every later look-up at the module at `path`; an empty path goes back to the
// candidates. For tests.
void setPath(const QString& path);

// A hold on the chosen module's decoder for one probe: the module stays loaded while any
// lease lives. Its decoder is null when the module cannot be loaded, which is logged once.
// Thread-safe; the first lease loads a library, so it belongs off the GUI thread.
class Lease {
public:
    Lease();
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    const KestovanMediaDecoder* decoder() const { return m_decoder; }

private:
    QString m_path;
    const KestovanMediaDecoder* m_decoder = nullptr;
};

// Unloads the module at once when no lease holds it, else when the last one ends; a later
// lease loads it again. Any thread; it never waits for a probe.
void release();
// Whether a module is loaded now.
bool isLoaded();

}
