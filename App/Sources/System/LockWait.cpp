#include "System/LockWait.h"

#include <QMetaObject>

#include <cerrno>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <utility>
#include <unistd.h>

struct LockWait::Shared {
    std::mutex mutex;
    // Set under the mutex when the wait is dropped: from then on `receiver` may be gone.
    bool dropped = false;
};

namespace {

// Closes the descriptor unless it was handed over: also when a queued hand-over is dropped
// with its receiver.
struct HeldLock {
    HeldLock() = default;
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    int descriptor = -1;
    ~HeldLock()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
};

}

LockWait::LockWait(int descriptor, QObject* receiver, std::function<void(int descriptor)> onLocked)
    : m_shared(std::make_shared<Shared>())
{
    std::thread([shared = m_shared, descriptor, receiver, onLocked = std::move(onLocked)] {
        const auto held = std::make_shared<HeldLock>();
        held->descriptor = descriptor;
        while (::flock(descriptor, LOCK_EX) != 0) {
            if (errno != EINTR)
                return;
        }
        const std::lock_guard lock(shared->mutex);
        if (shared->dropped)
            return;
        QMetaObject::invokeMethod(
            receiver,
            [shared, held, onLocked] {
                {
                    const std::lock_guard lock(shared->mutex);
                    if (shared->dropped)
                        return;
                }
                onLocked(std::exchange(held->descriptor, -1));
            },
            Qt::QueuedConnection);
    }).detach();
}

LockWait::~LockWait()
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->dropped = true;
}
