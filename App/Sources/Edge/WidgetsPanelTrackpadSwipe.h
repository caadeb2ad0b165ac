#pragma once

#include "Edge/EdgeSwipeRecognizer.h"
#include "Multitouch/MultitouchLibrary.h"

#include <QHash>
#include <QObject>
#include <QPointF>

#include <functional>
#include <mutex>

class Screens;

// The widgets panel's trackpad listener: one recogniser per device, fed on the touch
// library's thread under a lock, its events handed to the main thread in frame order. The
// widgets panel coordinator sets `onEvent` and keeps `panelOpen` and the sideways-scroller
// flag current (through setPanelOpen / setPointerOverSidewaysScroller, which take the lock).
class WidgetsPanelTrackpadSwipe final : public QObject {
    Q_OBJECT
public:
    explicit WidgetsPanelTrackpadSwipe(Screens& screens, QString libraryPath = Multitouch::libraryPath(),
                                       QObject* parent = nullptr);
    ~WidgetsPanelTrackpadSwipe() override;

    // Whether the library and its list, register and start functions were found.
    bool isAvailable() const { return m_available; }
    // Attaches the devices, and again after every wake and screen change.
    void start();

    void setPanelOpen(bool open);
    void setPointerOverSidewaysScroller(bool over);

    std::function<void(const EdgeSwipeEvent&)> onEvent;

    // One frame of a device (the library's thread, or a test).
    void process(Multitouch::Device device, const void* touches, int count, double time);
    int attachedDeviceCount() const { return m_deviceCount; }

private:
    static int contactFrame(Multitouch::Device device, const void* touches, int count, double timestamp, int frame);
    void attachDevices();
    void detachDevices();

    Screens& m_screens;
    Multitouch::Library m_library;
    bool m_available = false;
    Multitouch::Device* m_devices = nullptr;
    int m_deviceCount = 0;

    std::mutex m_lock; // guards the four below
    QHash<quintptr, EdgeSwipeRecognizer> m_recognizers;
    bool m_panelOpen = false;
    bool m_pointerOverSidewaysScroller = false;
    QPointF m_lastPointer;
};
