#include "Concurrency/HandOff.h"

#include <QMutex>

namespace HandOff {

namespace {
QMutex hookMutex;
std::function<void()> hook;
}

void setBeforeWatchHook(std::function<void()> newHook)
{
    QMutexLocker lock(&hookMutex);
    hook = std::move(newHook);
}

void beforeWatch()
{
    std::function<void()> current;
    {
        QMutexLocker lock(&hookMutex);
        current = hook;
    }
    if (current)
        current();
}

}
