#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <optional>

// Reports where the item it fills lies in another item's coordinates (the panel root): once
// when it is first measured, then on every change. Ancestors such as a scrolling list move
// it without telling it, so it also measures after each animation step of its window, unless
// `followsAnimations` is off: a host that reads the frame only when it asks for it calls
// measure() then.
class CardFrameReader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* space READ space WRITE setSpace NOTIFY spaceChanged)
    Q_PROPERTY(QRectF frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(bool followsAnimations READ followsAnimations WRITE setFollowsAnimations NOTIFY followsAnimationsChanged)

public:
    explicit CardFrameReader(QQuickItem* parent = nullptr);

    QQuickItem* space() const { return m_space; }
    // The item whose coordinates frames are measured in; none measures in the window's.
    void setSpace(QQuickItem* space);
    QRectF frame() const { return m_frame.value_or(QRectF()); }
    bool followsAnimations() const { return m_followsAnimations; }
    void setFollowsAnimations(bool follows);

    // Measures now; reports only a first or a different frame.
    Q_INVOKABLE void measure();

signals:
    void spaceChanged();
    void followsAnimationsChanged();
    void frameChanged(const QRectF& frame);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void followWindow(QQuickWindow* window);

    QPointer<QQuickItem> m_space;
    bool m_followsAnimations = true;
    std::optional<QRectF> m_frame;
    QMetaObject::Connection m_windowConnection;
};
