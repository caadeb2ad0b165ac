// A stand-in multitouch library for tests: the five functions the program looks up, plus calls
// that let a test choose the devices and inject frames (delivered on the injecting thread, as
// the real library delivers them on its own).

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

using Callback = int (*)(void*, const void*, int, double, int);

namespace {

std::mutex g_mutex;
int g_devices[8];
std::vector<void*> g_list;             // null-terminated
std::vector<std::pair<void*, Callback>> g_callbacks;
int g_created = 0;
int g_started = 0;
int g_stopped = 0;
int g_frame = 0;

}

extern "C" {

__attribute__((visibility("default"))) void** MTDeviceCreateList()
{
    std::lock_guard lock(g_mutex);
    ++g_created;
    return g_list.empty() ? nullptr : g_list.data();
}

__attribute__((visibility("default"))) void MTRegisterContactFrameCallback(void* device, Callback callback)
{
    std::lock_guard lock(g_mutex);
    g_callbacks.emplace_back(device, callback);
}

__attribute__((visibility("default"))) void MTUnregisterContactFrameCallback(void* device, Callback callback)
{
    std::lock_guard lock(g_mutex);
    std::erase(g_callbacks, std::make_pair(device, callback));
}

__attribute__((visibility("default"))) int MTDeviceStart(void*, int)
{
    std::lock_guard lock(g_mutex);
    ++g_started;
    return 0;
}

__attribute__((visibility("default"))) int MTDeviceStop(void*)
{
    std::lock_guard lock(g_mutex);
    ++g_stopped;
    return 0;
}

// The number of devices MTDeviceCreateList offers (0 to 8); registrations are forgotten.
__attribute__((visibility("default"))) void FakeMTSetDeviceCount(int count)
{
    std::lock_guard lock(g_mutex);
    g_list.clear();
    for (int i = 0; i < std::clamp(count, 0, 8); ++i)
        g_list.push_back(&g_devices[i]);
    if (!g_list.empty())
        g_list.push_back(nullptr);
    g_callbacks.clear();
    g_created = g_started = g_stopped = 0;
}

// Delivers one frame of `count` 96-byte records to every callback registered on the device.
__attribute__((visibility("default"))) void FakeMTInject(int device, const void* records, int count, double time)
{
    std::vector<Callback> callbacks;
    {
        std::lock_guard lock(g_mutex);
        for (const auto& [registered, callback] : g_callbacks)
            if (registered == &g_devices[device])
                callbacks.push_back(callback);
        ++g_frame;
    }
    for (Callback callback : callbacks)
        callback(&g_devices[device], records, count, time, g_frame);
}

// How often the list was made, devices started and stopped; callbacks registered now.
__attribute__((visibility("default"))) int FakeMTCount(int what)
{
    std::lock_guard lock(g_mutex);
    switch (what) {
    case 0: return g_created;
    case 1: return g_started;
    case 2: return g_stopped;
    default: return int(g_callbacks.size());
    }
}

}
