#pragma once

#include <QtMessageHandler>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QObject;

// Runs `save` once when the program ends while this object lives, on the thread that made it
// (the GUI thread, which owns what it saves), however the end comes:
//
// - The quit runs it through saveNow(). A display lost during that save starts no second one.
//   The program ends the process right after it (ProgramEnd::finish()), so a thread that waits
//   here for that save never runs its exit() beside a teardown of the owning thread's.
// - Qt's X11 plugin ends the program with exit() when the display goes away, from inside the
//   event loop: no quit runs, nor anything after exec(). The plugins say so first ("The X11
//   connection broke", "The Wayland connection broke", the latter before an _exit() that runs
//   no exit handler): the save runs as that message is logged, while every static still
//   exists, and the process then ends there with the plugin's status 1 (ProgramEnd::finish()):
//   no exit() tears the statics down while other threads (the end's watch, writers, a
//   renderer) still use them.
// - Any other exit() runs it from an exit handler: main's stack is left as it is, so what
//   `save` reaches there still exists, but only the statics made before this object are sure
//   to (make UserDefaults::standard() and the like first); a static first used later has gone
//   already. The process then ends there with exit()'s status, tearing down nothing more.
//
// Each of these begins the program's end (ProgramEnd), so the end's bound holds for it too.
//
// The end may come on another thread: with Qt Quick's threaded render loop over GLX the render
// thread talks to the X server too, and the first thread to meet the broken connection is the
// one Xlib ends the process on. That thread asks the owning thread to save (through its event
// loop) and waits for the save to finish, at most `handOverLimit` from its announcement; the
// owning thread, once saved, keeps still while that thread ends the process. A save the owning
// thread runs for its own end (the quit, its own announcement) is waited for the same way, and
// the process is then left to end there. An owning thread that cannot take the request in time
// saves nothing: the process ends within the limit, unsaved, rather than hang or save on a
// thread that does not own the data. A render thread meets the broken connection inside a
// frame, and the GUI thread soon blocks in the render loop waiting for that frame, so the
// request is mostly not taken: the program therefore draws on the GUI thread on X11
// (RenderingBackend), and this hand-over is for the rest (a render loop the user chose, a
// library's exit() on a thread of its own). Letting the render thread live on past Xlib's I/O
// error instead (an I/O error exit handler that returns) frees the GUI thread only at times:
// its next Xlib call may wait forever for the display's lock, and where it gets through and
// saves, the render thread drawing on over the broken display crashes the exit.
//
// Once the object is gone (main returning) nothing runs. One object at a time; the newest one
// counts.
class SaveAtExit {
public:
    // About what the program's save takes on a loaded machine, with room to spare.
    static constexpr std::chrono::milliseconds defaultHandOverLimit { 2000 };

    explicit SaveAtExit(std::function<void()> save, std::chrono::milliseconds handOverLimit = defaultHandOverLimit);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;

    // The quit's save: runs `save` now unless the end's save ran or runs already. Call it on
    // the thread that made the object.
    void saveNow();

private:
    enum class Stage { waiting, saving, saved, givenUp };

    // The process ends on this thread: from exit() (an exit handler) or the plugin's word.
    static void endsHere();
    static void endsWithStatus(int status, void*);
    static bool isArmed();
    // The armed object's save ran to its end.
    static bool hasSaved();
    static void noteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static bool claimAndSave(bool forAnotherThread);
    static void waitForTheOwnersSave();
    static void saveForAnotherThread();

    std::function<void()> m_save;
    std::thread::id m_thread;
    std::chrono::milliseconds m_handOverLimit;
    // Receives the request of a thread that is ending the process; lives on the owning thread.
    std::unique_ptr<QObject> m_receiver;
    // Guarded by the one lock of all objects.
    Stage m_stage = Stage::waiting;
    bool m_savedForAnotherThread = false;
    std::optional<std::chrono::steady_clock::time_point> m_endDeadline;
};
