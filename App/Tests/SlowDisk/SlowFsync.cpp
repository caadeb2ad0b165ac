// A slow disk under a program that tests start: loaded with LD_PRELOAD, it makes every fsync()
// and fdatasync() wait KESTOVAN_SLOW_FSYNC_MS milliseconds before the real one, as a disk busy
// with other writes does, once the file KESTOVAN_SLOW_FSYNC_FROM exists (from the moment the
// test chooses; always without it). Nothing else of the program changes.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace {

void waitAsASlowDisk()
{
    static const long delayMs = [] {
        const char* value = std::getenv("KESTOVAN_SLOW_FSYNC_MS");
        return value ? std::strtol(value, nullptr, 10) : 0L;
    }();
    static const char* const from = std::getenv("KESTOVAN_SLOW_FSYNC_FROM");
    if (delayMs <= 0 || (from && ::access(from, F_OK) != 0))
        return;
    timespec left { delayMs / 1000, (delayMs % 1000) * 1'000'000 };
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

using SyncCall = int (*)(int);

SyncCall realCall(const char* name)
{
    return reinterpret_cast<SyncCall>(::dlsym(RTLD_NEXT, name));
}

int slowed(SyncCall real, int descriptor)
{
    const int savedErrno = errno;
    waitAsASlowDisk();
    errno = savedErrno;
    return real ? real(descriptor) : 0;
}

}

extern "C" int fsync(int descriptor)
{
    static const SyncCall real = realCall("fsync");
    return slowed(real, descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    static const SyncCall real = realCall("fdatasync");
    return slowed(real, descriptor);
}
