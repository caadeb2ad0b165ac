#include "WidgetsPanel/Panel/WidgetsPanelController.h"

#include "EventMonitors/GlobalEventMonitor.h"
#include "Logging/Log.h"
#include "Panel/WindowFrameAnimator.h"
#include "Panel/WindowKeyboard.h"
#include "Screens/ScreenSpace.h"
#include "WidgetsPanel/Panel/EscapeTakers.h"
#include "WidgetsPanel/Panel/DetailPanelController.h"
#include "WidgetsPanel/Panel/WidgetsPanelGeometry.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "WidgetsPanel/Store/WidgetStore.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

const QLoggingCategory& widgetsPanelControllerLog()
{
    return Log::category(QStringLiteral("WidgetsPanel"));
}

}

WidgetsPanelController::WidgetsPanelController(WidgetsPanelEnvironment environment, QObject* parent)
    : QObject(parent)
    , m_environment(std::move(environment))
    , m_panel(m_environment.screens)
    , m_store(std::make_unique<WidgetStore>(m_environment.defaults, m_environment.providers(), m_environment.tickers))
{
    m_panel.setTitle(QStringLiteral("Kestovan Widgets"));
    m_detailPanel = std::make_unique<DetailPanelController>(m_panel, *m_store, m_environment.screens,
                                                            m_environment.tickers);
    connect(&m_panel, &WidgetsPanelWindow::keyLeft, this, &WidgetsPanelController::keyLeft);
}

WidgetsPanelController::~WidgetsPanelController()
{
    removeMonitors();
    m_detailPanel.reset();
    // The view binds to the store: it goes first.
    m_panel.setSource({});
}

QString WidgetsPanelController::errors() const
{
    QStringList lines;
    for (const QQmlError& error : m_panel.errors())
        lines.append(error.toString());
    return lines.join(u'\n');
}

WindowFrameAnimator& WidgetsPanelController::animator()
{
    if (!m_animator)
        m_animator = std::make_unique<WindowFrameAnimator>(m_panel, m_environment.tickers());
    return *m_animator;
}

QRectF WidgetsPanelController::primaryFrame() const
{
    const auto main = m_environment.screens.mainScreen();
    return main ? main->frame : QRectF();
}

QRectF WidgetsPanelController::visibleFrameBottomLeft() const
{
    std::optional<ScreenInfo> screen = m_screen;
    if (!screen)
        screen = m_environment.screens.mainScreen();
    return screen ? ScreenSpace::toBottomLeft(screen->visibleFrame, primaryFrame()) : QRectF();
}

QRectF WidgetsPanelController::openFrame() const
{
    return ScreenSpace::fromBottomLeft(WidgetsPanelGeometry::openFrame(visibleFrameBottomLeft()), primaryFrame());
}

QRectF WidgetsPanelController::closedFrame() const
{
    return ScreenSpace::fromBottomLeft(WidgetsPanelGeometry::closedFrame(visibleFrameBottomLeft()), primaryFrame());
}

double WidgetsPanelController::currentProgress() const
{
    // Only x moves, and x is the same in both spaces.
    const double closedX = closedFrame().x();
    const double travel = openFrame().x() - closedX;
    return travel != 0 ? (m_panel.frame().x() - closedX) / travel : 0;
}

void WidgetsPanelController::setProgress(double progress)
{
    const QRectF closed = closedFrame();
    const double x = closed.x() + progress * (openFrame().x() - closed.x());
    m_panel.setFrame(QRectF(x, closed.y(), closed.width(), closed.height()));
}

void WidgetsPanelController::restyle()
{
    if (m_isOpen) {
        animator().cancel();
        m_panel.setFrame(openFrame());
    }
}

void WidgetsPanelController::loadView()
{
    if (m_viewLoaded)
        return;
    m_viewLoaded = true;
    WidgetsPanelQml::install(*m_panel.engine());
    m_panel.setInitialProperties({ { QStringLiteral("store"), QVariant::fromValue<QObject*>(m_store.get()) },
                                   { QStringLiteral("settings"), QVariant::fromValue<QObject*>(&m_environment.settings) },
                                   { QStringLiteral("controller"), QVariant::fromValue<QObject*>(this) } });
    m_panel.setSource(WidgetsPanelQml::rootView());
    if (!m_panel.errors().isEmpty())
        qCWarning(widgetsPanelControllerLog) << "the widgets panel did not load:" << errors();
}

void WidgetsPanelController::prepare(const std::optional<ScreenInfo>& screen)
{
    loadView();
    m_screen = screen;
    m_store->panelWillAppear();
    restyle();
    m_panel.setFrame(closedFrame());
    m_panel.orderFrontRegardless();
}

void WidgetsPanelController::settle(bool open, double velocity, bool takesKeyboard)
{
    const double target = open ? 1 : 0;
    const double duration = WidgetsPanelGeometry::settleDuration(currentProgress(), target, velocity);
    if (open) {
        if (!m_isOpen) {
            m_isOpen = true;
            // Re-opened during the closing slide: the store was told the panel hid, so it
            // hears again that it appears (providers stopped at the hide run again).
            if (!m_store->isVisible())
                m_store->panelWillAppear();
            if (onVisibilityChange)
                onVisibilityChange(true);
            installMonitors();
            WindowKeyboard::startAfresh(m_panel);
        }
        if (takesKeyboard)
            m_panel.requestActivate();
        animator().animate(openFrame(), 1, duration, WindowFrameAnimator::Curve::easeOut);
        return;
    }
    if (m_isOpen) {
        m_isOpen = false;
        if (onVisibilityChange)
            onVisibilityChange(false);
        removeMonitors();
        m_store->panelDidHide();
    }
    QPointer<WidgetsPanelController> self(this);
    animator().animate(closedFrame(), 1, duration, WindowFrameAnimator::Curve::easeIn, [self] {
        if (self && !self->m_isOpen)
            self->m_panel.orderOut();
    });
}

void WidgetsPanelController::takeKeyboard()
{
    // The window keeps the stop it had: the keyboard comes back to it as to a window left.
    if (m_isOpen && m_panel.isVisible() && !m_panel.isActive())
        m_panel.requestActivate();
}

void WidgetsPanelController::keyLeft(const QKeyEvent& event)
{
    // The menu key or Shift+F10 that no card or control with a menu of its own took (nothing
    // has the keyboard, or what has it offers no menu): the panel's app menu.
    if (!m_isOpen || m_panel.hasOpenPopup() || !WidgetViews::isMenuKey(event.key(), event.modifiers()))
        return;
    if (QQuickItem* root = m_panel.rootObject())
        QMetaObject::invokeMethod(root, "openAppMenuFromKeyboard");
}

void WidgetsPanelController::handle(const EdgeSwipeEvent& event)
{
    switch (event.kind) {
    case EdgeSwipeEvent::Kind::began:
        animator().cancel();
        if (event.opening && !m_panel.isVisible())
            prepare(screenUnderMouse());
        return;
    case EdgeSwipeEvent::Kind::changed:
        if (m_panel.isVisible())
            setProgress(WidgetsPanelGeometry::followedProgress(event.progress));
        return;
    case EdgeSwipeEvent::Kind::ended:
        if (m_panel.isVisible())
            settle(WidgetsPanelGeometry::opensOnRelease(event.progress, event.velocity), event.velocity);
        return;
    }
}

void WidgetsPanelController::editWidgets()
{
    m_store->layout()->setEditing(true);
    if (m_isOpen)
        return;
    if (!m_panel.isVisible())
        prepare(screenUnderMouse());
    settle(true, 0);
}

void WidgetsPanelController::close()
{
    if (m_isOpen || m_panel.isVisible())
        settle(false, 0);
}

void WidgetsPanelController::installMonitors()
{
    m_externalClicks = connect(&m_environment.events, &GlobalEventMonitor::mouseDown, this,
                               [this](QPointF location, bool) { handleExternalClick(location); });
    qApp->installEventFilter(this);
    m_monitorsInstalled = true;
}

void WidgetsPanelController::removeMonitors()
{
    disconnect(m_externalClicks);
    if (qApp)
        qApp->removeEventFilter(this);
    m_monitorsInstalled = false;
}

void WidgetsPanelController::handleExternalClick(QPointF point)
{
    // The panel's and the detail window's own clicks are theirs.
    if (rectContainsPoint(m_panel.frame(), point))
        return;
    if (m_detailPanel->window().isVisible() && rectContainsPoint(m_detailPanel->window().frame(), point))
        return;
    close();
}

bool WidgetsPanelController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape
        || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    // Escape in a titled window (the settings window) is that window's.
    const auto* window = static_cast<QWindow*>(watched);
    if (!window->flags().testFlag(Qt::FramelessWindowHint))
        return false;
    // The key handed on to the view below comes back through here: it is the view's.
    if (EscapeTakers::isHandingOn())
        return false;
    // An open popup (a card's context menu) goes first, as in the notification panel.
    if (auto* panelWindow = qobject_cast<NotificationPanel*>(watched); panelWindow && panelWindow->closePopups())
        return true;
    // Then a field or page that takes Escape itself (the weather's city field cancels, a
    // pomodoro page goes back); otherwise the panel closes, and an open detail with it.
    if (auto* view = qobject_cast<QQuickWindow*>(watched); view && EscapeTakers::take(*view, *static_cast<QKeyEvent*>(event)))
        return true;
    close();
    return true;
}
