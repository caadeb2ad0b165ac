#include "Panel/NotificationPanel.h"

#include "Screens/Screens.h"

#include <QQuickItem>

NotificationPanel::NotificationPanel(Screens& screens, QWindow* parent) : QQuickView(parent), m_screens(screens)
{
    // A tool window is left out of the task bar and of window cycling; X11 window managers
    // keep it above normal windows with the stays-on-top hint.
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setColor(Qt::transparent);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setTitle(QStringLiteral("Kestovan"));
}

void NotificationPanel::setFrame(const QRectF& frame)
{
    m_frame = frame;
    setGeometry(frame.toRect());
}

bool NotificationPanel::hasScreen() const
{
    return !m_screens.screens().isEmpty();
}

void NotificationPanel::orderFront()
{
    show();
    raise();
    requestActivate();
}

bool NotificationPanel::hasOpenPopup() const
{
    // Qt Quick puts the items of open popups into the window's overlay layer.
    for (const QQuickItem* layer : contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem* popup : layer->childItems())
            if (popup->isVisible())
                return true;
    }
    return false;
}
