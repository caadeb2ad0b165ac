#include "Multitouch/MultitouchLibrary.h"

#include <QHash>
#include <QMutex>

#include <cstring>
#include <dlfcn.h>

namespace Multitouch {

namespace {

template <typename T>
T readAt(const void* record, int offset)
{
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}

bool isTouching(const void* record)
{
    const qint32 state = readAt<qint32>(record, stateOffset);
    return state == 4 || state == 5;
}

}

QList<float> touchingX(const void* touches, int count)
{
    // A float widened to double and back is the same float.
    QList<float> xs;
    for (const QPointF& point : touchingPositions(touches, count))
        xs.append(float(point.x()));
    return xs;
}

QList<QPointF> touchingPositions(const void* touches, int count)
{
    QList<QPointF> points;
    if (!touches || count <= 0)
        return points;
    for (int i = 0; i < count; ++i) {
        const void* record = static_cast<const char*>(touches) + i * recordSize;
        if (isTouching(record))
            points.append({ double(readAt<float>(record, positionXOffset)), double(readAt<float>(record, positionYOffset)) });
    }
    return points;
}

void writeRecord(void* record, int state, float x, float y)
{
    std::memset(record, 0, recordSize);
    const qint32 state32 = state;
    std::memcpy(static_cast<char*>(record) + stateOffset, &state32, sizeof state32);
    std::memcpy(static_cast<char*>(record) + positionXOffset, &x, sizeof x);
    std::memcpy(static_cast<char*>(record) + positionYOffset, &y, sizeof y);
}

QString libraryPath()
{
    const QString configured = qEnvironmentVariable("KESTOVAN_MULTITOUCH_LIBRARY");
    if (!configured.isEmpty())
        return configured;
    return QStringLiteral("/System/Library/PrivateFrameworks/MultitouchSupport.framework/MultitouchSupport");
}

Library open(const QString& path)
{
    static QMutex mutex;
    static QHash<QString, void*> handles;
    QMutexLocker locker(&mutex);
    void* handle = handles.value(path);
    if (!handle) {
        handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return {};
        handles.insert(path, handle);
    }
    Library library;
    library.isOpen = true;
    library.createList = reinterpret_cast<CreateListFunction>(dlsym(handle, "MTDeviceCreateList"));
    library.registerCallback = reinterpret_cast<RegisterFunction>(dlsym(handle, "MTRegisterContactFrameCallback"));
    library.unregisterCallback = reinterpret_cast<RegisterFunction>(dlsym(handle, "MTUnregisterContactFrameCallback"));
    library.startDevice = reinterpret_cast<StartFunction>(dlsym(handle, "MTDeviceStart"));
    library.stopDevice = reinterpret_cast<StopFunction>(dlsym(handle, "MTDeviceStop"));
    return library;
}

}
