#include "PanelUI/Components/Swipe/SwipeableCardHover.h"

SwipeableCardHover& SwipeableCardHover::shared()
{
    static SwipeableCardHover* instance = new SwipeableCardHover();
    return *instance;
}

void SwipeableCardHover::insert(const QUuid& card)
{
    const bool was = isPointerOverCard();
    m_hoveredCards.insert(card);
    if (!was)
        emit isPointerOverCardChanged();
}

void SwipeableCardHover::remove(const QUuid& card)
{
    if (m_hoveredCards.remove(card) && !isPointerOverCard())
        emit isPointerOverCardChanged();
}
