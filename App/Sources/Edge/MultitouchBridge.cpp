#include "Edge/MultitouchBridge.h"

#include <QMetaObject>
#include <QPointer>

namespace {
// The bridge frames go to; the library's callback has no context pointer.
std::atomic<MultitouchBridge*> g_receiver = nullptr;
}

MultitouchBridge::MultitouchBridge(QString libraryPath, QObject* parent) : QObject(parent), m_path(std::move(libraryPath))
{
}

MultitouchBridge::~MultitouchBridge()
{
    MultitouchBridge* self = this;
    g_receiver.compare_exchange_strong(self, nullptr);
}

bool MultitouchBridge::start(Handler handler)
{
    const Multitouch::Library library = Multitouch::open(m_path);
    if (!library.isOpen || !library.createList || !library.registerCallback || !library.startDevice)
        return false;
    m_library = library;
    m_handler = std::move(handler);
    g_receiver = this;
    registerDevices();
    return true;
}

void MultitouchBridge::registerDevices()
{
    if (!m_library.createList || !m_library.registerCallback || !m_library.startDevice)
        return;
    // A device registered twice would deliver each frame twice: drop the old registrations
    // first where the library can.
    if (m_devices && m_library.unregisterCallback)
        for (Multitouch::Device* device = m_devices; *device; ++device)
            m_library.unregisterCallback(*device, &MultitouchBridge::contactFrame);
    Multitouch::Device* devices = m_library.createList();
    m_devices = devices;
    if (!devices)
        return;
    for (Multitouch::Device* device = devices; *device; ++device) {
        m_library.registerCallback(*device, &MultitouchBridge::contactFrame);
        m_library.startDevice(*device, 0);
    }
}

int MultitouchBridge::contactFrame(Multitouch::Device, const void* touches, int count, double, int)
{
    if (MultitouchBridge* bridge = g_receiver.load())
        bridge->receive(touches, count);
    return 0;
}

void MultitouchBridge::receive(const void* touches, int count)
{
    const QList<float> xs = Multitouch::touchingX(touches, count);
    // Idle frames after the last lift are dropped: only the first empty one goes on.
    if (xs.isEmpty() && m_lastCount == 0)
        return;
    m_lastCount = int(xs.size());
    QPointer<MultitouchBridge> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, xs] {
            if (self && self->m_handler)
                self->m_handler(xs);
        },
        Qt::QueuedConnection);
}
