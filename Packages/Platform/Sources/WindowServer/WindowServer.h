#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// One input event as the window server sees it. Locations are in the global display space:
// origin at the top left of the main display, y downwards.
struct InputEvent {
    enum class Type {
        keyDown,
        keyUp,
        leftMouseDown,
        leftMouseUp,
        // Sent to a tap when the system switched it off.
        tapDisabledByTimeout,
        tapDisabledByUserInput,
    };
    Type type = Type::keyDown;
    quint16 virtualKey = 0;
    QString unicodeText;   // UTF-16 code units a key event carries
    QPointF location;
    quint64 flags = 0;     // modifier flags
    qint64 userData = 0;   // the source user-data field

    // Modifier flags of the platform's events.
    static constexpr quint64 shiftFlag = 0x20000;
    static constexpr quint64 controlFlag = 0x40000;
    static constexpr quint64 optionFlag = 0x80000;
    static constexpr quint64 commandFlag = 0x100000;
    static constexpr quint64 anyModifierFlags = shiftFlag | controlFlag | optionFlag | commandFlag;
};

// An installed event tap. Its filter sees every left mouse-down and mouse-up before the
// system does and may swallow it.
class EventTap {
public:
    virtual ~EventTap() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

// The window server: posting synthetic input, the pointer, event taps and the displays.
// Safe to call from any thread. `shared()` is Linux's by default: it never posts input to the
// desktop and cannot install taps. Tests and the sample run install a simulated one.
class WindowServer {
public:
    virtual ~WindowServer() = default;

    static std::shared_ptr<WindowServer> shared();
    // Replaces the shared instance; nullptr restores Linux's.
    static void setShared(std::shared_ptr<WindowServer> server);

    // Posts one event at the HID level; false when nothing was posted.
    virtual bool post(const InputEvent& event) = 0;
    // The pointer in the global display space; nothing when it cannot be read.
    virtual std::optional<QPointF> pointerLocation() const = 0;
    // Moves the pointer without an event.
    virtual void warpPointer(QPointF location) = 0;

    // Returns true to swallow the event. Runs on the thread that delivers the event.
    using TapFilter = std::function<bool(const InputEvent&)>;
    // Installs an active tap for left mouse-down and mouse-up, ahead of other taps; nothing
    // when the platform refuses.
    virtual std::shared_ptr<EventTap> createMouseTap(TapFilter filter) = 0;

    // Bounds of every active display in the global display space, in display order.
    virtual QList<QRectF> activeDisplayBounds() const = 0;
};

// This machine's window server as far as the program may use it: nothing is posted to the
// desktop, no tap can be installed, the pointer is not read. The displays come from the
// function the application installs (Qt's screens); none before that.
class LinuxWindowServer final : public WindowServer {
public:
    bool post(const InputEvent& event) override;
    std::optional<QPointF> pointerLocation() const override { return std::nullopt; }
    void warpPointer(QPointF) override {}
    std::shared_ptr<EventTap> createMouseTap(TapFilter) override { return nullptr; }
    QList<QRectF> activeDisplayBounds() const override;

    static void setDisplayBoundsProvider(std::function<QList<QRectF>()> provider);
};
