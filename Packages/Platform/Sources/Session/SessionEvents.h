#pragma once

#include <QObject>

// When the user stops looking: the machine or display sleeps, the session goes inactive or
// the screen locks (`suspended`), and when they are back (`resumed`). Each signal may come
// several times in a row; listeners act on the first. Main thread.
class SessionEvents : public QObject {
    Q_OBJECT
public:
    enum class Reason { sleep, displaySleep, sessionInactive, locked };

signals:
    void suspended(SessionEvents::Reason reason);
    void resumed(SessionEvents::Reason reason);

protected:
    using QObject::QObject;
};

// Events that tests and the sample run raise by hand.
class ScriptedSessionEvents final : public SessionEvents {
    Q_OBJECT
public:
    using SessionEvents::SessionEvents;
    void suspend(Reason reason) { emit suspended(reason); }
    void resume(Reason reason) { emit resumed(reason); }
};
