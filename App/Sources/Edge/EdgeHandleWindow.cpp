/*
 * Hosts the QML view of one handle and turns window events into the hover and click callbacks. The
 * view gets the model by pointer, so the model must outlive the window.
 */
#include "Edge/EdgeHandleWindow.h"

#include "Edge/EdgeHandleModel.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"

#include <QMouseEvent>
#include <QQmlEngine>

EdgeHandleWindow::EdgeHandleWindow(EdgeHandleModel& model) : QQuickView(SharedQmlEngine::current(), nullptr)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
             | Qt::NoDropShadowWindowHint);
    setColor(Qt::transparent);
    setResizeMode(QQuickView::SizeRootObjectToView);
    setTitle(model.accessibilityLabel());
    // Module and initial properties must be in place before setSource(), which loads the view and
    // creates its root.
    PanelUIModule::install(*engine());
    setInitialProperties({ { QStringLiteral("model"), QVariant::fromValue<QObject*>(&model) } });
    setSource(QUrl(QStringLiteral("qrc:/kestovan/shell/Edge/EdgeHandleView.qml")));
}

EdgeHandleWindow::~EdgeHandleWindow()
{
    // Unloads the view while the model it reads still exists.
    setSource({});
}

void EdgeHandleWindow::setFrame(const QRectF& frame)
{
    m_frame = frame;
    setGeometry(frame.toRect());
}

bool EdgeHandleWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (onHoverChange)
            onHoverChange(true);
        break;
    case QEvent::Leave:
        if (onHoverChange)
            onHoverChange(false);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Any button counts, but a release dragged outside does not. The callback is copied, and
        // the queued call is dropped if this window is deleted first.
        if (QRectF(QPointF(), size()).contains(mouse->position()) && onClick) {
            // The click may rebuild the handles (and delete this window): run it afterwards.
            QMetaObject::invokeMethod(this, [click = onClick] { click(); }, Qt::QueuedConnection);
        }
        return true;
    }
    default:
        break;
    }
    return QQuickView::event(event);
}
