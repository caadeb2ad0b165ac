/*
 * Feeds raw multitouch frames to a swipe recogniser for the device they came from and passes the
 * resulting events to onEvent. The library's callback finds the object through g_listener, process
 * updates the recogniser under m_lock, and a queued call carries the events to the object's own
 * thread. Attaching always detaches first, so a wake or a screen change starts again with a new
 * device list and new recognisers.
 */
#include "Edge/WidgetsPanelTrackpadSwipe.h"

#include "Logging/Log.h"
#include "Screens/Screens.h"

#include <QMetaObject>
#include <QPointer>

#include <atomic>

namespace {

// The callback has no context argument, so it looks up its instance here. Atomic because the
// library's thread reads it while another thread sets or clears it.
std::atomic<WidgetsPanelTrackpadSwipe*> g_listener = nullptr;

const QLoggingCategory& widgetsPanelTrackpadSwipeLog()
{
    return Log::category(QStringLiteral("Trackpad"));
}

}

WidgetsPanelTrackpadSwipe::WidgetsPanelTrackpadSwipe(Screens& screens, QString libraryPath, QObject* parent)
    : QObject(parent), m_screens(screens), m_library(Multitouch::open(libraryPath)), m_lastPointer(screens.mouseLocation())
{
    if (!m_library.isOpen) {
        qCWarning(widgetsPanelTrackpadSwipeLog) << "MultitouchSupport not found";
        return;
    }
    // Unregistering and stopping are not required here; detachDevices checks for each before
    // calling it.
    m_available = m_library.createList && m_library.registerCallback && m_library.startDevice;
}

WidgetsPanelTrackpadSwipe::~WidgetsPanelTrackpadSwipe()
{
    detachDevices();
    WidgetsPanelTrackpadSwipe* self = this;
    // Clears the pointer only while it still names this instance, so a listener started later
    // keeps its frames.
    g_listener.compare_exchange_strong(self, nullptr);
}

void WidgetsPanelTrackpadSwipe::start()
{
    // Set before attaching, so the first frame a device delivers already finds its listener.
    g_listener = this;
    attachDevices();
    connect(&m_screens, &Screens::didWake, this, &WidgetsPanelTrackpadSwipe::attachDevices);
    connect(&m_screens, &Screens::screensChanged, this, &WidgetsPanelTrackpadSwipe::attachDevices);
}

void WidgetsPanelTrackpadSwipe::setPanelOpen(bool open)
{
    std::lock_guard lock(m_lock);
    m_panelOpen = open;
    // A closed panel has no scroller under the pointer; a flag left over would block the close
    // swipe after the next opening.
    if (!open)
        m_pointerOverSidewaysScroller = false;
}

void WidgetsPanelTrackpadSwipe::setPointerOverSidewaysScroller(bool over)
{
    std::lock_guard lock(m_lock);
    m_pointerOverSidewaysScroller = over;
}

void WidgetsPanelTrackpadSwipe::attachDevices()
{
    if (!m_available)
        return;
    detachDevices();
    Multitouch::Device* devices = m_library.createList();
    // Without a list m_devices stays null, as detachDevices left it, and the next detach has
    // nothing to do.
    if (!devices)
        return;
    m_devices = devices;
    m_deviceCount = 0;
    for (Multitouch::Device* device = devices; *device; ++device) {
        m_library.registerCallback(*device, &WidgetsPanelTrackpadSwipe::contactFrame);
        m_library.startDevice(*device, 0);
        ++m_deviceCount;
    }
    qCInfo(widgetsPanelTrackpadSwipeLog, "Listening to %d multitouch device(s)", m_deviceCount);
}

void WidgetsPanelTrackpadSwipe::detachDevices()
{
    if (!m_devices)
        return;
    // The list has no length of its own; a null device ends it.
    for (Multitouch::Device* device = m_devices; *device; ++device) {
        if (m_library.unregisterCallback)
            m_library.unregisterCallback(*device, &WidgetsPanelTrackpadSwipe::contactFrame);
        if (m_library.stopDevice)
            m_library.stopDevice(*device);
    }
    m_devices = nullptr;
    m_deviceCount = 0;
    std::lock_guard lock(m_lock);
    // The recognisers are keyed by device handle and go with the old list; after attaching again
    // each device starts in Idle.
    m_recognizers.clear();
}

int WidgetsPanelTrackpadSwipe::contactFrame(Multitouch::Device device, const void* touches, int count, double timestamp, int)
{
    if (WidgetsPanelTrackpadSwipe* listener = g_listener.load())
        listener->process(device, touches, count, timestamp);
    return 0;
}

void WidgetsPanelTrackpadSwipe::process(Multitouch::Device device, const void* touches, int count, double time)
{
    const QList<QPointF> points = Multitouch::touchingPositions(touches, count);
    // The pointer position is read before taking the lock: it is no state of ours.
    const QPointF pointer = m_screens.mouseLocation();
    QList<EdgeSwipeEvent> events;
    {
        std::lock_guard lock(m_lock);
        // A device's first frame creates its recogniser here, in the Idle phase.
        EdgeSwipeRecognizer& recognizer = m_recognizers[quintptr(device)];
        recognizer.panelOpen = m_panelOpen;
        recognizer.suppressCloseSwipe = m_pointerOverSidewaysScroller;
        recognizer.pointerMoving = pointer != m_lastPointer;
        m_lastPointer = pointer;
        events = recognizer.update(points, time);
    }
    if (events.isEmpty())
        return;
    QPointer<WidgetsPanelTrackpadSwipe> self(this);
    // One queued call carries all events of a frame, so a began and the changed that follows it
    // arrive together and in order.
    QMetaObject::invokeMethod(
        this,
        [self, events] {
            // Checked again for each event, since a handler may destroy this object or clear
            // onEvent between two of them.
            for (const EdgeSwipeEvent& event : events)
                if (self && self->onEvent)
                    self->onEvent(event);
        },
        Qt::QueuedConnection);
}
