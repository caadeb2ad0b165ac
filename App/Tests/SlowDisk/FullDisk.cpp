// A full disk under a program that tests start: loaded with LD_PRELOAD, it makes every write()
// and writev() to a regular file fail with ENOSPC while the file KESTOVAN_FULL_DISK_WHILE
// exists, as a disk without room does; removing that file frees the room. Pipes, sockets and
// terminals (the X connection, the standard streams) are written as ever. A refused write()
// that holds the text KESTOVAN_FULL_DISK_WATCH is told on the standard error ("full disk:
// refused the watched text"), so a test knows when the words it typed met the full disk.
// Nothing else of the program changes.

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool refusesTheWrite(int descriptor)
{
    static const char* const whileThere = std::getenv("KESTOVAN_FULL_DISK_WHILE");
    if (!whileThere)
        return false;
    const int savedErrno = errno;
    struct stat status {};
    const bool full = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && ::access(whileThere, F_OK) == 0;
    errno = savedErrno;
    return full;
}

template <typename Call>
Call realCall(const char* name);

void tellIfWatched(const void* bytes, size_t size)
{
    static const char* const watched = std::getenv("KESTOVAN_FULL_DISK_WATCH");
    if (!watched || !*watched || !::memmem(bytes, size, watched, std::strlen(watched)))
        return;
    using Write = ssize_t (*)(int, const void*, size_t);
    static const Write real = realCall<Write>("write");
    static const char said[] = "full disk: refused the watched text\n";
    [[maybe_unused]] const ssize_t written = real(STDERR_FILENO, said, sizeof said - 1);
}

template <typename Call>
Call realCall(const char* name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t size)
{
    using Write = ssize_t (*)(int, const void*, size_t);
    static const Write real = realCall<Write>("write");
    if (size > 0 && refusesTheWrite(descriptor)) {
        tellIfWatched(bytes, size);
        errno = ENOSPC;
        return -1;
    }
    return real(descriptor, bytes, size);
}

extern "C" ssize_t writev(int descriptor, const struct iovec* pieces, int count)
{
    using Write = ssize_t (*)(int, const struct iovec*, int);
    static const Write real = realCall<Write>("writev");
    if (count > 0 && refusesTheWrite(descriptor)) {
        errno = ENOSPC;
        return -1;
    }
    return real(descriptor, pieces, count);
}
