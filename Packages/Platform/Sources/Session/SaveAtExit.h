#pragma once

#include <QtMessageHandler>
#include <QString>

#include <functional>
#include <thread>

// Runs `save` when the process ends through exit() while this object lives. Qt's X11 plugin
// ends the program that way when the display goes away, from inside the event loop: no quit
// runs, nor anything after exec(). The plugins say so first ("The X11 connection broke",
// "The Wayland connection broke", the latter before an _exit() that runs no exit handler):
// the save runs as that message is logged, while every static still exists. Any other
// exit() runs it from an exit handler: main's stack is left as it is, so what `save` reaches
// there still exists, but only the statics made before this object are sure to (make
// UserDefaults::standard() and the like first); a static first used later has gone already.
// It runs once, only on the thread that made the object, which owns what it saves; once the
// object is gone (main returning) nothing runs. One object at a time; the newest one counts.
class SaveAtExit {
public:
    explicit SaveAtExit(std::function<void()> save);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;

private:
    static void runArmed();
    static void noteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::function<void()> m_save;
    std::thread::id m_thread;
};
