#pragma once

#include <QDeadlineTimer>
#include <QFuture>
#include <QThread>

// Waits for `future` until it finishes or `deadline` passes, without running the event
// loop: for the program's last moments, when the loop no longer turns and a service that
// never answers must not hold the end. Whether it finished.
template <typename T>
bool waitAtMost(const QFuture<T>& future, const QDeadlineTimer& deadline)
{
    while (!future.isFinished()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
    return true;
}
