#include "PanelUI/Components/Swipe/SwipeToDismissController.h"

#include "PanelUI/Components/Swipe/ScrollEventHub.h"
#include "PanelUI/Components/Swipe/SwipeableCardHover.h"

SwipeToDismissController::SwipeToDismissController(QObject* parent, bool trackpadEnabled)
    : QObject(parent)
{
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(closeDelayMilliseconds);
    connect(&m_closeTimer, &QTimer::timeout, this, &SwipeToDismissController::closed);

    m_trackpad.onChange = [this](double dx) {
        if (m_swipe.isClosing())
            return;
        m_swipe.trackpadChanged(dx);
        m_animation = Animation::None;
        moved();
    };
    m_trackpad.onEnd = [this](double dx, bool flicked) { apply(m_swipe.finish(dx, flicked)); };
    if (trackpadEnabled)
        m_monitorToken = ScrollEventHub::shared().addMonitor([this](const Scroll& scroll) { return m_trackpad.consumes(scroll); });
}

SwipeToDismissController::~SwipeToDismissController()
{
    if (m_monitorToken)
        ScrollEventHub::removeSharedMonitor(m_monitorToken);
    SwipeableCardHover::shared().remove(m_hoverID);
}

void SwipeToDismissController::setEnabled(bool enabled)
{
    if (m_isEnabled == enabled)
        return;
    m_isEnabled = enabled;
    if (!enabled) {
        // Takes effect for the trackpad again only when the pointer next enters.
        m_trackpad.isHovered = false;
        m_swipe.resetOffset();
        m_animation = Animation::None;
        moved();
    }
    emit isEnabledChanged();
}

void SwipeToDismissController::dragChanged(QPointF translation)
{
    if (!m_isEnabled || m_swipe.isClosing())
        return;
    m_swipe.dragChanged(translation);
    m_animation = Animation::None;
    moved();
}

void SwipeToDismissController::dragEnded(QPointF translation, QPointF velocity)
{
    if (!m_isEnabled)
        return;
    apply(m_swipe.dragEnded(translation, translation + velocity * predictionSeconds));
}

void SwipeToDismissController::setHovered(bool hovered)
{
    m_isHovered = hovered;
    m_trackpad.isHovered = hovered && m_isEnabled;
    if (hovered)
        SwipeableCardHover::shared().insert(m_hoverID);
    else
        SwipeableCardHover::shared().remove(m_hoverID);
}

void SwipeToDismissController::apply(SwipeDismissal::Release release)
{
    switch (release) {
    case SwipeDismissal::Release::none:
        return;
    case SwipeDismissal::Release::flyOut:
        m_animation = Animation::FlyOut;
        m_closeTimer.start();
        break;
    case SwipeDismissal::Release::springBack:
        m_animation = Animation::SpringBack;
        break;
    }
    moved();
}

void SwipeToDismissController::moved()
{
    emit offsetXChanged();
}
