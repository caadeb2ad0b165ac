#pragma once

#include <QObject>
#include <QSet>
#include <QUuid>

// Whether the pointer rests on any swipeable card; the shell's own trackpad gesture that
// closes the panel holds off meanwhile. One key per hovered wrapper.
class SwipeableCardHover final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPointerOverCard READ isPointerOverCard NOTIFY isPointerOverCardChanged)

public:
    static SwipeableCardHover& shared();

    bool isPointerOverCard() const { return !m_hoveredCards.isEmpty(); }
    void insert(const QUuid& card);
    void remove(const QUuid& card);

signals:
    void isPointerOverCardChanged();

private:
    using QObject::QObject;
    QSet<QUuid> m_hoveredCards;
};
