#pragma once

#include <QDeadlineTimer>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

// The program's end as one bounded whole. It begins at the first thing that ends the program
// (a termination signal, the quit, another copy asking this one to quit, the display going
// away), and everything it does (taking in the delivered input, the last save, the calendar
// writes, stopping the calendar connection) runs within `bound` of that moment: shorter than
// the patience of the termination signals, which counts from the same moment, so a signal
// repeated during the end is always absorbed.
//
// The steps on the GUI thread take their bounds from stepsDeadline(). A watch thread (watch())
// holds the whole bound: a process still there `bound` after the beginning, because the GUI
// thread waits on a display that does not answer, for example, runs the saves that need no GUI
// thread (OffThreadSave) and the last write given to watch(), and ends with status 0. A GUI
// thread that can still make progress then is left to reach its own save, up to
// `workingBound` less `lastSavesBound`: one that works (laying out a long paste that came just
// before, encoding a long note), one that waits on the disk, and one inside its own writes
// (OwnWrites: waiting for its writer threads' slow fsync). The saves without the GUI thread
// then have `lastSavesBound`; should they not finish in it (a disk that does not take the
// write), the process ends anyway, with status 1, and says that what was typed is not saved.
// It says it is saved only when every save without the GUI thread wrote it (notSaved()).
//
// The end waits for no disk's sync past syncsDeadline(): a file written and renamed into place
// outlives the process; a sync guards only against a power loss, and goes on without the end.
//
// A signal past the patience forces the end (force()): the watch thread saves what needs no
// GUI thread at once, whatever the GUI thread does, and ends the process with status 0, as for
// a display that does not answer; saves that do not finish within `forcedBound` are left, and
// the signal then ends the process as its default action does.
//
// The GUI thread ends the process through finish() once its own save is done: no static
// teardown runs after the end's save, so no other thread's exit() can run one beside it, and
// the signal handlers stay in place to the last moment. Nothing the watch thread does before
// its saves can block (it does not log until they are done, and then without waiting).
namespace ProgramEnd {

inline constexpr std::chrono::milliseconds bound { 1500 };
// How long a GUI thread that is still working may hold the end.
inline constexpr std::chrono::milliseconds workingBound { 8000 };
// How long the saves without the GUI thread have before the process ends without them.
inline constexpr std::chrono::milliseconds lastSavesBound { 1000 };
// What the GUI thread's steps leave of the bound to the watch thread's saves.
inline constexpr std::chrono::milliseconds reserve { 250 };
// How long the saves without the GUI thread have in a forced end before the signal ends the
// process anyway.
inline constexpr std::chrono::milliseconds forcedBound { 1000 };
// How long finish() may take to flush the standard streams (a pipe nobody reads) before the
// watch thread ends the process itself.
inline constexpr std::chrono::milliseconds finishBound { 500 };

// Now on CLOCK_MONOTONIC, in nanoseconds: the clock the end and the signals' patience count on.
// Async-signal-safe.
std::int64_t monotonicNowNs() noexcept;

// Begins the end now, or at `monotonicNs` (CLOCK_MONOTONIC); once: a later call keeps the first
// moment. Only in a process that watches its end (watch()); elsewhere (tests of the pieces that
// take part in an end) nothing begins. Async-signal-safe.
void begin() noexcept;
void beginAt(std::int64_t monotonicNs) noexcept;
bool hasBegun() noexcept;

// The deadline of a step of the end that allows itself `ownLimit`: that limit from now, but no
// later than the beginning + bound - reserve, moved by the time the GUI thread's own writes held
// the end (OwnWrites: a slow disk takes no time from the steps after it). Only the own limit
// while the end has not begun (a save asked by the session manager, a test).
QDeadlineTimer stepsDeadline(std::chrono::milliseconds ownLimit);

// Until when a file written during the end waits for its sync to the disk: the steps' deadline
// without what the GUI thread's own writes moved it (beginning + bound - reserve); for ever
// while no end has begun. Past it a write goes on without its sync.
QDeadlineTimer syncsDeadline();

// A save without the GUI thread could not write what was typed (the file could not be
// written): the end then says so instead of that it was saved. Any thread.
void notSaved() noexcept;
// What the end's save left unsaved, and why, in one line ("the note being typed could not be
// saved: No space left on device"): whichever thread ends the process says each such line on
// the standard error ("kestovan: <line>") once its save is done, and the process ends with
// status 1 instead of 0. A line given twice is said once; a line longer than unsavedLineSize
// is cut. Any thread, not a signal handler.
inline constexpr std::size_t unsavedLineSize = 240;
void notSaved(const char* line) noexcept;

// A signal past the patience: whether the end takes it (true: the watch thread saves what needs
// no GUI thread now and ends the process, by `signalNumber` should those saves not finish within
// forcedBound; the handler returns), or the
// caller is to end the process at once by it (false: no end watched or begun, or a forced end
// that outlived its bound). Async-signal-safe.
bool force(int signalNumber) noexcept;

// While one lives on the watched thread, that thread is writing its own saves: it counts as
// making progress whatever it waits on (its writer threads' fsync, an encoding on another
// thread), up to workingBound less lastSavesBound, and the time it takes moves the end's bound (the watch's and the
// steps') by as much. Mark writes only, never a step that talks to the display.
class OwnWrites {
public:
    OwnWrites() noexcept;
    ~OwnWrites();
    OwnWrites(const OwnWrites&) = delete;
    OwnWrites& operator=(const OwnWrites&) = delete;

private:
    bool m_counted = false;
};

// Starts the watch thread (once per process), watching the calling thread. `lastWrite` runs after the saves without the GUI
// thread, on the watch thread, before the process ends: the preferences file is written there.
void watch(std::function<void()> lastWrite);

// The end's save is done: says what it left unsaved (notSaved()), flushes the standard streams
// and ends the process with `status`, or with 1 for a 0 when something was not saved, on any
// thread (the first to call it ends the process). While the watch thread saves, it waits
// for that thread to end the process instead. Flushing a stream nobody reads cannot hold the
// process: the watch thread ends it `finishBound` later.
[[noreturn]] void finish(int status = 0);

}
