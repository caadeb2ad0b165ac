#include "Panel/NotificationPanel.h"

#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "Screens/Screens.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QQuickItem>

NotificationPanel::NotificationPanel(Screens& screens, QWindow* parent)
    : QQuickView(SharedQmlEngine::current(), parent)
    , m_screens(screens)
    , m_memory(*this)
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

void NotificationPanel::orderOut()
{
    // The release follows the hide (WindowMemoryRelease).
    hide();
}

bool NotificationPanel::hasScreen() const
{
    return !m_screens.screens().isEmpty();
}

void NotificationPanel::orderFront(bool takesKeyboard)
{
    // Asks the window manager too not to hand it the keyboard as it maps (a new window under
    // the user's last key or click is given it otherwise).
    setProperty("_q_showWithoutActivating", !takesKeyboard);
    show();
    raise();
    if (takesKeyboard)
        requestActivate();
}

namespace {

// The items of the popups open over `content`: Qt Quick puts them into the window's overlay
// layer, each owned by its popup.
QList<QQuickItem*> openPopupItems(const QQuickItem* content)
{
    QList<QQuickItem*> open;
    for (const QQuickItem* layer : content->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        for (QQuickItem* popup : layer->childItems())
            if (popup->isVisible())
                open.append(popup);
    }
    return open;
}

}

bool NotificationPanel::hasOpenPopup() const
{
    return !openPopupItems(contentItem()).isEmpty();
}

bool NotificationPanel::popupKeepsEscape() const
{
    for (const QQuickItem* item : openPopupItems(contentItem())) {
        const QObject* popup = item->parent();
        const QMetaObject* meta = popup ? popup->metaObject() : nullptr;
        const int policyIndex = meta ? meta->indexOfProperty("closePolicy") : -1;
        if (policyIndex < 0)
            continue;
        const QMetaProperty policy = meta->property(policyIndex);
        bool known = false;
        const int closesOnEscape = policy.enumerator().keyToValue("CloseOnEscape", &known);
        if (known && !(policy.read(popup).toInt() & closesOnEscape))
            return true;
    }
    return false;
}

bool NotificationPanel::closePopups()
{
    const QList<QQuickItem*> open = openPopupItems(contentItem());
    for (QQuickItem* item : open)
        if (QObject* popup = item->parent(); popup && popup->metaObject()->indexOfMethod("close()") >= 0)
            QMetaObject::invokeMethod(popup, "close");
    return !open.isEmpty();
}
