#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Waits on a thread of its own until an exclusive flock() on a descriptor is had, as the
// system wakes a waiting lock the moment its holder lets go (or ends), and hands the
// descriptor, locked, to `onLocked` on `receiver`'s thread. The wait owns the descriptor.
// Dropped before that, it hands nothing over: a wait still blocked goes on detached and closes
// the descriptor, letting the lock go, the moment it gets it.
class LockWait {
public:
    LockWait(int descriptor, QObject* receiver, std::function<void(int descriptor)> onLocked);
    ~LockWait();
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
