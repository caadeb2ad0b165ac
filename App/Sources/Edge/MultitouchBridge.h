#pragma once

#include "Multitouch/MultitouchLibrary.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <functional>

// The notification panel swipe's binding to the multitouch library: registers every device,
// reads each frame on the library's thread and hands the touching fingers' x positions to the
// main thread: every frame while a finger touches, plus one empty frame after the last lifts.
// One instance per process (the library's callback carries no context).
class MultitouchBridge final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QList<float>& xs)>;

    explicit MultitouchBridge(QString libraryPath = Multitouch::libraryPath(), QObject* parent = nullptr);
    ~MultitouchBridge() override;

    // Opens the library and registers its devices; false when the library or one of the
    // three functions it needs is missing (nothing is kept then).
    bool start(Handler handler);
    // Makes the device list again and registers every device (after a wake from sleep).
    void registerDevices();

private:
    static int contactFrame(Multitouch::Device device, const void* touches, int count, double timestamp, int frame);
    void receive(const void* touches, int count);

    QString m_path;
    Multitouch::Library m_library;
    Handler m_handler;
    Multitouch::Device* m_devices = nullptr; // the list made last, kept alive by the library
    int m_lastCount = 0; // touched only on the library's thread
};
