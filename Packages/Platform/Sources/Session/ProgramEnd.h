#pragma once

#include <QDeadlineTimer>

#include <chrono>
#include <cstdint>
#include <functional>

// The program's end as one bounded whole. It begins at the first thing that ends the program
// (a termination signal, the quit, another copy asking this one to quit), and everything it does
// (taking in the delivered input, the last save, the calendar writes, stopping the calendar
// connection) runs within `bound` of that moment: shorter than the patience of the termination
// signals, which counts from the same moment, so a signal repeated during the end is always
// absorbed.
//
// The steps on the GUI thread take their bounds from stepsDeadline(). A watch thread (watch())
// holds the whole bound: a process still there `bound` after the beginning, because the GUI
// thread waits on a display that does not answer, for example, runs the saves that need no GUI
// thread (OffThreadSave) and the last write given to watch(), and ends with status 0. A GUI
// thread that is working then, not waiting (laying out a long paste that came just before,
// encoding a long note), is left to reach its own save, up to `workingBound`: what it works on
// may not have reached any store yet. The GUI
// thread ends the process through finish() once its own save is done: no static teardown runs
// after the end's save, so no other thread's exit() can run one beside it, and the signal
// handlers stay in place to the last moment.
namespace ProgramEnd {

inline constexpr std::chrono::milliseconds bound { 1500 };
// How long a GUI thread that is still working may hold the end.
inline constexpr std::chrono::milliseconds workingBound { 8000 };
// What the GUI thread's steps leave of the bound to the watch thread's saves.
inline constexpr std::chrono::milliseconds reserve { 250 };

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
// later than the beginning + bound - reserve. Only the own limit while the end has not begun
// (a save asked by the session manager, a test).
QDeadlineTimer stepsDeadline(std::chrono::milliseconds ownLimit);

// Starts the watch thread (once per process), watching the calling thread. `lastWrite` runs after the saves without the GUI
// thread, on the watch thread, before the process ends: the preferences file is written there.
void watch(std::function<void()> lastWrite);

// The end's save is done: flushes the standard streams and ends the process with `status`. While
// the watch thread saves, it waits for that thread to end the process instead.
[[noreturn]] void finish(int status = 0);

}
