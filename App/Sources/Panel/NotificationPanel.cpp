#include "Panel/NotificationPanel.h"

#include "PanelUI/Media/MediaProbeTool.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "Screens/Screens.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSGRendererInterface>

#ifdef __GLIBC__
#include <malloc.h>
#endif

NotificationPanel::NotificationPanel(Screens& screens, QWindow* parent)
    : QQuickView(SharedQmlEngine::current(), parent)
    , m_screens(screens)
{
    // A tool window is left out of the task bar and of window cycling; X11 window managers
    // keep it above normal windows with the stays-on-top hint.
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setColor(Qt::transparent);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setTitle(QStringLiteral("Kestovan"));
    m_release.setSingleShot(true);
    m_release.setInterval(releaseDelayMs);
    connect(&m_release, &QTimer::timeout, this, &NotificationPanel::releaseWhileHidden);
}

void NotificationPanel::setFrame(const QRectF& frame)
{
    m_frame = frame;
    setGeometry(frame.toRect());
}

void NotificationPanel::orderOut()
{
    hide();
    releaseResources();
    // Collected first, so the trim below finds the compiled views of a burst's cards unused.
    if (QQmlEngine* qml = engine())
        qml->collectGarbage();
    // The compiled views no item uses once this hide's deletions have run (a burst's cards).
    // The conversation, still absorbing then, keeps its own: trimming them after it goes
    // saves about 0.1 MB and makes reopening it load them again.
    QTimer::singleShot(0, this, [this] {
        if (QQmlEngine* qml = engine())
            qml->trimComponentCache();
    });
    m_release.start();
}

void NotificationPanel::releaseWhileHidden()
{
    if (isVisible())
        return;
    // Items that left the window since it hid (the conversation, its surface) keep their
    // scene graph nodes, and with them the pixmaps the software renderer painted them into,
    // until the scene graph synchronises again, which a hidden window never does. A grab
    // synchronises and draws once without showing anything; a GPU render loop is left as it
    // is.
    if (rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        drawOnceAtOnePixel();
    if (QQmlEngine* qml = engine())
        qml->collectGarbage();
    // Nothing shows media now: the media probe tool ends until a bubble asks again.
    MediaProbeTool::release();
#ifdef __GLIBC__
    // Freed memory otherwise stays in the C heap's free lists, and the process keeps its
    // peak size: hand whole pages back.
    malloc_trim(0);
#endif
}

void NotificationPanel::drawOnceAtOnePixel()
{
    // The software render loop keeps the window's backing store (on X11 a shared-memory image
    // of the whole window, 3 MB for the panel) for the window's life and fits it to the
    // window's size whenever it draws. Drawn once at one pixel, it shrinks to that; the first
    // frame after the next show makes it whole again. The view's content keeps its size: in
    // this mode a resize of the window leaves the root item as it is.
    const QRect kept = geometry();
    const ResizeMode mode = resizeMode();
    setResizeMode(SizeViewToRootObject);
    resize(1, 1);
    grabWindow();
    setGeometry(kept);
    setResizeMode(mode);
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
