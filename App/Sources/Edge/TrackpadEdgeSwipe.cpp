/*
 * Judges two-finger touches by how far their middle has moved and calls the open or close
 * callback. Once start has connected handle to the bridge, m_tracking holds a touch from its first
 * two-finger frame until it ends, and each later frame is compared with where the fingers landed.
 */
#include "Edge/TrackpadEdgeSwipe.h"

#include "Edge/MultitouchBridge.h"
#include "Logging/Log.h"
#include "Screens/Screens.h"

TrackpadEdgeSwipe::TrackpadEdgeSwipe(std::function<void()> onOpen, std::function<void()> onClose,
                                     std::unique_ptr<MultitouchBridge> bridge, Screens* wakeSource, QObject* parent)
    : QObject(parent)
    , m_onOpen(std::move(onOpen))
    , m_onClose(std::move(onClose))
    , m_bridge(std::move(bridge))
    , m_wakeSource(wakeSource)
{
}

TrackpadEdgeSwipe::~TrackpadEdgeSwipe() = default;

void TrackpadEdgeSwipe::setEnabled(bool enabled)
{
    m_isEnabled = enabled;
    if (!enabled)
        m_tracking.reset();
}

void TrackpadEdgeSwipe::start()
{
    // A null bridge and a failed start both leave here, so the wake connection below can use
    // m_bridge unchecked.
    if (!m_bridge || !m_bridge->start([this](const QList<float>& xs) { handle(xs); })) {
        qCInfo(Log::category(QStringLiteral("Trackpad")))
            << "no multitouch library at" << Multitouch::libraryPath() << "- the trackpad swipe is off";
        return;
    }
    m_receiving = true;
    // Devices are made anew after sleep.
    if (m_wakeSource)
        connect(m_wakeSource, &Screens::didWake, this, [this] { m_bridge->registerDevices(); });
}

void TrackpadEdgeSwipe::handle(const QList<float>& xs)
{
    if (!m_isEnabled) {
        m_tracking.reset();
        return;
    }
    // One finger up for a moment keeps a two-finger touch going.
    if (xs.size() == 1)
        return;
    if (xs.size() != 2) {
        m_tracking.reset();
        return;
    }
    const float mid = (xs[0] + xs[1]) * 0.5f;
    if (!m_tracking) {
        // The first frame only sets the reference point; the guard's answer holds for the whole
        // touch.
        m_tracking = Tracking{ mid, false, blocksClose() };
        return;
    }
    if (m_tracking->decided)
        return;
    const float movement = mid - m_tracking->startX;
    if (m_tracking->startX >= edgeStart && movement <= openTravel) {
        // Set before the callback runs, because the callback may reset m_tracking through
        // setEnabled.
        m_tracking->decided = true;
        m_onOpen();
        return;
    }
    if (!m_tracking->closeBlocked && movement >= closeTravel) {
        m_tracking->decided = true;
        m_onClose();
    }
}
