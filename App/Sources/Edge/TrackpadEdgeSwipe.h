#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class MultitouchBridge;
class Screens;

// Two-finger swipes on the trackpad for the notification panel: starting at the right edge
// (middle of the fingers at 0.88 or more) and moving left by 0.06 opens it; moving right by
// 0.1 closes it, unless the close guard forbade it when the fingers landed. At most one
// gesture per touch. Positions are normalised trackpad x, compared as 32-bit floats.
class TrackpadEdgeSwipe final : public QObject {
    Q_OBJECT
public:
    struct Tracking {
        float startX;
        bool decided;
        bool closeBlocked;
    };

    static constexpr float edgeStart = 0.88f;
    static constexpr float openTravel = -0.06f;
    static constexpr float closeTravel = 0.1f;

    // `bridge` may be null (no touch source: the gestures stay off).
    TrackpadEdgeSwipe(std::function<void()> onOpen, std::function<void()> onClose,
                      std::unique_ptr<MultitouchBridge> bridge, Screens* wakeSource = nullptr, QObject* parent = nullptr);
    ~TrackpadEdgeSwipe() override;

    // Asked once when a two-finger touch begins; true forbids closing for that touch.
    std::function<bool()> blocksClose = [] { return false; };

    bool isEnabled() const { return m_isEnabled; }
    // Off also drops a touch in progress.
    void setEnabled(bool enabled);
    const std::optional<Tracking>& tracking() const { return m_tracking; }
    // Whether touch frames are being received (the library was found).
    bool isReceiving() const { return m_receiving; }

    // Starts receiving frames when the touch library is there; says once when it is not.
    void start();
    // One frame's touching x positions (main thread).
    void handle(const QList<float>& xs);

private:
    std::function<void()> m_onOpen;
    std::function<void()> m_onClose;
    std::unique_ptr<MultitouchBridge> m_bridge;
    Screens* m_wakeSource;
    std::optional<Tracking> m_tracking;
    bool m_isEnabled = true;
    bool m_receiving = false;
};
