#pragma once

#include <QList>
#include <QPointF>
#include <QString>

// Raw trackpad touch frames from a multitouch library opened at run time (never linked).
// The library exports C functions with these names and shapes:
//   void** MTDeviceCreateList(void)                 the devices, a null-terminated array
//   void   MTRegisterContactFrameCallback(void* device, MTContactFrameCallback callback)
//   void   MTUnregisterContactFrameCallback(void* device, MTContactFrameCallback callback)
//   int    MTDeviceStart(void* device, int mode)    mode 0
//   int    MTDeviceStop(void* device)
// and calls the callback on a thread of its own with the touch records of one frame.
namespace Multitouch {

using Device = void*;
using ContactFrameCallback = int (*)(Device device, const void* touches, int count, double timestamp, int frame);
using CreateListFunction = Device* (*)();
using RegisterFunction = void (*)(Device device, ContactFrameCallback callback);
using StartFunction = int (*)(Device device, int mode);
using StopFunction = int (*)(Device device);

// One touch record is 96 bytes; records lie back to back. Read: the state (32-bit integer at
// byte 20; 4 and 5 mean a finger on the surface) and the normalised position (32-bit floats
// at 32 and 36; x runs from 0 at the trackpad's left edge to 1 at its right edge).
constexpr int recordSize = 96;
constexpr int stateOffset = 20;
constexpr int positionXOffset = 32;
constexpr int positionYOffset = 36;

// The normalised x of every touching record, in record order (no records: empty).
QList<float> touchingX(const void* touches, int count);
// The normalised positions of every touching record, widened to double.
QList<QPointF> touchingPositions(const void* touches, int count);
// Writes one record (for tests and tools that make frames).
void writeRecord(void* record, int state, float x, float y);

// Where the library is looked for: $KESTOVAN_MULTITOUCH_LIBRARY, else the system's
// "/System/Library/PrivateFrameworks/MultitouchSupport.framework/MultitouchSupport" (absent
// on Linux, where the gestures stay off).
QString libraryPath();

// The library's functions; each is null when it is missing. Opened once per path with
// immediate binding and kept open for the life of the process (frames may arrive any time).
struct Library {
    bool isOpen = false;
    CreateListFunction createList = nullptr;
    RegisterFunction registerCallback = nullptr;
    RegisterFunction unregisterCallback = nullptr;
    StartFunction startDevice = nullptr;
    StopFunction stopDevice = nullptr;
};
Library open(const QString& path);

}
