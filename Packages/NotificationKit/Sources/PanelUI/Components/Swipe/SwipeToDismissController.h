#pragma once

#include "PanelUI/Components/Swipe/SwipeDismissal.h"
#include "PanelUI/Components/Swipe/TrackpadSwipeRecognizer.h"

#include <QObject>
#include <QPointF>
#include <QTimer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

// The model behind one swipe wrapper: it follows pointer drags and, while the pointer rests
// on the card, two-finger trackpad swipes, and decides whether a release closes the card.
// The view moves its content by `offsetX`, animating towards it as `animation` says, and
// removes the card when `closed` arrives (0.16 s after the fly-out starts, once).
class SwipeToDismissController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(double offsetX READ offsetX NOTIFY offsetXChanged)
    Q_PROPERTY(bool isClosing READ isClosing NOTIFY offsetXChanged)
    Q_PROPERTY(Animation animation READ animation NOTIFY offsetXChanged)

public:
    // How the view moves to a new offset: at once (following the gesture), with the 0.18 s
    // ease-in fly-out, or with the 0.5 / 0.85 spring back.
    // Capitalised: QML reaches only enum values that begin with a capital letter.
    enum class Animation { None, FlyOut, SpringBack };
    Q_ENUM(Animation)

    static constexpr int closeDelayMilliseconds = 160;
    static constexpr int flyOutMilliseconds = 180;
    // A release's predicted end translation is the translation plus the velocity over this
    // time, about where a flicked card would come to rest.
    static constexpr double predictionSeconds = 0.25;

    // Registers its trackpad recogniser with the application's scroll hub; `trackpadEnabled`
    // false leaves trackpad swipes out (tests that drive the recogniser directly).
    explicit SwipeToDismissController(QObject* parent = nullptr, bool trackpadEnabled = true);
    ~SwipeToDismissController() override;

    bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled);
    double offsetX() const { return m_swipe.offsetX(); }
    bool isClosing() const { return m_swipe.isClosing(); }
    Animation animation() const { return m_animation; }
    TrackpadSwipeRecognizer& trackpad() { return m_trackpad; }

    // A drag of the wrapper that passed the 16 pt threshold.
    Q_INVOKABLE void dragChanged(QPointF translation);
    Q_INVOKABLE void dragEnded(QPointF translation, QPointF velocity);
    // The pointer entered or left the wrapper.
    Q_INVOKABLE void setHovered(bool hovered);

signals:
    void isEnabledChanged();
    void offsetXChanged();
    void closed();

private:
    void apply(SwipeDismissal::Release release);
    void moved();

    SwipeDismissal m_swipe;
    TrackpadSwipeRecognizer m_trackpad;
    Animation m_animation = Animation::None;
    bool m_isEnabled = true;
    bool m_isHovered = false;
    QUuid m_hoverID = QUuid::createUuid();
    int m_monitorToken = 0;
    QTimer m_closeTimer;
};
