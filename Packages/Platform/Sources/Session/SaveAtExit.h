#pragma once

#include <functional>
#include <thread>

// Runs `save` when the process ends through exit() while this object lives. Qt's X11 plugin
// ends the program that way when the display goes away ("The X11 connection broke"), from
// inside the event loop: no quit runs, nor anything after exec(). exit() leaves main's stack
// as it is, so what `save` reaches there still exists, and it runs before the destructors of
// the statics made before this object (make UserDefaults::standard() and the like first).
// It runs only on the thread that made the object, which owns what it saves; once the object
// is gone (main returning) nothing runs. One object at a time; the newest one counts.
class SaveAtExit {
public:
    explicit SaveAtExit(std::function<void()> save);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;

private:
    static void runArmed();

    std::function<void()> m_save;
    std::thread::id m_thread;
};
