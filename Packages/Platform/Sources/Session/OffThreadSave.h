#pragma once

#include <functional>

// A save that may run on any thread, for an end the GUI thread does not reach (it waits on a
// display that does not answer): each one writes a value its owner keeps current for it (what
// the user typed and is not written yet) into a store that any thread may write. The end's
// watch thread runs them all (ProgramEnd::watch()). Registered while the object lives; the
// destructor waits for a run in progress.
class OffThreadSave {
public:
    explicit OffThreadSave(std::function<void()> save);
    ~OffThreadSave();
    OffThreadSave(const OffThreadSave&) = delete;
    OffThreadSave& operator=(const OffThreadSave&) = delete;

    // Runs every registered save, oldest first, on the calling thread.
    static void runAll();

private:
    std::function<void()> m_save;
};
