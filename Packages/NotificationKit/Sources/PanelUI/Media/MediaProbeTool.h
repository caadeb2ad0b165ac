#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The media probe tool (kestovan-media-probe, the FFmpeg code) as a process of its own, so
// FFmpeg and the libraries it pulls in are never mapped into the program. The first probe
// starts it; it then answers every probe, one at a time, until released: the panel lets go
// of it once nothing shows media, and a later probe starts it again.
namespace MediaProbeTool {

// Where the tool is looked for, in order: beside the program's executable (in the app
// bundle's Helpers folder on macOS), then where the build writes it, so test programs and
// tools elsewhere in the build tree find it too.
QStringList candidates();

// Points every later probe at the program at `path`; an empty path goes back to the
// candidates. For tests.
void setPath(const QString& path);

// What the tool tells about an opened file.
struct FileFacts {
    std::optional<double> duration; // seconds, finite and above 0
    bool hasAudio = false;
    bool hasVideo = false; // a clip's stream, with the three below
    double width = 0;      // as stored, pixel aspect applied; 0 when unknown
    double height = 0;
    int quarterTurns = 0;  // clockwise quarter turns that display it upright (0 to 3)
};

// The tool's attention for one probe: it answers this session alone while it lives. Without
// a usable tool (missing, not the tool, of another version: logged once) every file is one
// that cannot be read. A tool that fails mid-probe is ended; the next session starts another.
// Blocking and thread-safe: it belongs on a pool thread, never on the GUI thread.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Opens `path` (closing the file opened before); nothing when it cannot be read.
    std::optional<FileFacts> open(const QString& path);
    // The open clip's frame at (or just after) `atSeconds` as stored (not turned), scaled to
    // fit `maxSize` (any size when it is empty); null when none could be made.
    QImage frame(double atSeconds, QSize maxSize);

    struct Tool;

private:
    std::shared_ptr<Tool> m_tool;
};

// Ends the tool once no session holds it: at once when none runs, else when the last one
// ends; a later session starts it again. Any thread; it never waits for a probe.
void release();
// Whether a tool process runs for the probes now.
bool isRunning();
// Its process id, 0 when none runs. For tests.
qint64 processId();

}
