/*
 * Checks each watched path once a test ends and, where the device is gone, tries to remake it
 * before reporting, so the failure can say whether that worked.
 */
#include "TestSupport/DevicesIntact.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct Device {
    const char* path;
    unsigned major;
    unsigned minor;
};

// Their numbers on Linux, to make them again.
constexpr Device watchedDevices[] = { { "/dev/zero", 1, 5 }, { "/dev/null", 1, 3 } };

// lstat does not follow links, so a link at the path counts as a replacement even if it points at
// a device; so does a missing path.
bool isCharacterDevice(const char* path)
{
    struct stat status {};
    return ::lstat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

// Puts the device back in place of what replaced it; whether it is a device again.
bool remake(const Device& device)
{
#ifdef __linux__
    // Leaves before the unlink, so without root whatever is at the path stays there.
    if (::geteuid() != 0)
        return false;
    ::unlink(device.path);
    // mknod fails on an existing path, hence the unlink first; the umask cuts its mode (022 turns
    // 0666 into 0644), hence the chmod after.
    if (::mknod(device.path, S_IFCHR | 0666, makedev(device.major, device.minor)) != 0)
        return false;
    ::chmod(device.path, 0666);
    return isCharacterDevice(device.path);
#else
    (void)device;
    return false;
#endif
}

}

void DevicesIntact::OnTestEnd(const testing::TestInfo& test)
{
    for (const Device& device : watchedDevices) {
        if (isCharacterDevice(device.path))
            continue;
        // If this fails, the tests that follow report the same device too.
        const bool remade = remake(device);
        ADD_FAILURE() << device.path << " is no longer a character device after " << test.test_suite_name() << '.' << test.name()
                      << (remade ? ": something wrote over it; it was made again" : ": something wrote over it and it could not be made again");
    }
}
