#include "Panel/SlidingPanelPresenter.h"

#include "Clock/Clock.h"
#include "EventMonitors/GlobalEventMonitor.h"
#include "Logging/Log.h"
#include "CalendarKit/EventAlertID.h"
#include "Panel/PanelGeometry.h"
#include "Panel/WindowKeyboard.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "Screens/ScreenSpace.h"
#include "Screens/Screens.h"
#include "WidgetsPanel/Panel/EscapeTakers.h"
#include "Workspace/Workspace.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QRegion>

SlidingPanelPresenter::SlidingPanelPresenter(const PresenterServices& services, PanelRootModel::Layout layout,
                                             const QUrl& rootView, const QLoggingCategory& log, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_log(log)
    , m_panel(services.screens)
    , m_root(std::make_unique<PanelRootModel>(layout, services.feed, services.actionService, services.preferences))
{
    // The cards' and menus' app commands (settings, setup, quit, hiding the panel).
    m_root->setAppMenu(services.appMenu);
    // A card of an own event alert opens its event in the Calendar app.
    connect(m_root.get(), &PanelRootModel::eventAlertOpenRequested, this,
            [](const NotificationItem& item) { EventAlertID::openInCalendar(item, Workspace::shared()); });
    PanelUIModule::install(*m_panel.engine());
    m_panel.setInitialProperties({ { QStringLiteral("model"), QVariant::fromValue<QObject*>(m_root.get()) } });
    m_panel.setSource(rootView);
    m_panel.installEventFilter(this);
    connect(&navigation(), &PanelNavigation::selectedItemIDChanged, this, &SlidingPanelPresenter::updatePointerRegion);
    // Nothing on screen yet: the time labels wait for the first show.
    m_root->list()->setOnScreen(false);
}

SlidingPanelPresenter::~SlidingPanelPresenter()
{
    removeMonitors();
    // The view's items bind to the root model: they go first.
    m_panel.setSource({});
}

QString SlidingPanelPresenter::errors() const
{
    QStringList lines;
    for (const QQmlError& error : m_panel.errors())
        lines.append(error.toString());
    return lines.join(u'\n');
}

bool SlidingPanelPresenter::wasHiddenRecently() const
{
    return m_lastHiddenAt
        && m_services.clock.now().secondsSinceReferenceDate - m_lastHiddenAt->secondsSinceReferenceDate
               < PanelGeometry::recentlyHiddenSeconds;
}

WindowFrameAnimator& SlidingPanelPresenter::animator()
{
    if (!m_animator)
        m_animator = std::make_unique<WindowFrameAnimator>(m_panel, m_services.tickers());
    return *m_animator;
}

QRectF SlidingPanelPresenter::primaryFrame() const
{
    const auto main = m_services.screens.mainScreen();
    return main ? main->frame : QRectF();
}

QRectF SlidingPanelPresenter::frameBottomLeft() const
{
    return ScreenSpace::toBottomLeft(m_panel.frame(), primaryFrame());
}

void SlidingPanelPresenter::show()
{
    present(true);
}

void SlidingPanelPresenter::showWithoutKeyboard()
{
    present(false);
}

void SlidingPanelPresenter::takeKeyboard()
{
    // The window keeps the stop it had: the keyboard comes back to it as to a window left.
    if (m_isVisible && m_panel.isVisible() && !m_panel.isActive())
        m_panel.requestActivate();
}

void SlidingPanelPresenter::present(bool takesKeyboard)
{
    if (m_isVisible)
        return;
    const auto screen = m_services.screens.screenUnderMouse();
    if (!screen)
        return;
    m_isVisible = true;
    m_root->list()->setOnScreen(true);
    qCDebug(m_log) << "show";
    if (m_onVisibilityChange)
        m_onVisibilityChange(true);

    const QRectF primary = primaryFrame();
    const QRectF open = PanelGeometry::openFrame(ScreenSpace::toBottomLeft(screen->visibleFrame, primary));
    m_panel.setFrame(ScreenSpace::fromBottomLeft(PanelGeometry::slideInStart(open), primary));
    m_panel.setOpacity(0);
    updatePointerRegion();
    WindowKeyboard::startAfresh(m_panel);
    m_panel.orderFront(takesKeyboard);
    animator().animate(ScreenSpace::fromBottomLeft(open, primary), 1, PanelGeometry::slideInDuration,
                       WindowFrameAnimator::Curve::easeOut);
    installMonitors();
}

void SlidingPanelPresenter::hide()
{
    if (!m_isVisible)
        return;
    m_isVisible = false;
    m_lastHiddenAt = m_services.clock.now();
    qCDebug(m_log) << "hide";
    if (m_onVisibilityChange)
        m_onVisibilityChange(false);
    removeMonitors();

    const QRectF primary = primaryFrame();
    const QRectF frame = frameBottomLeft();
    // The window's screen is the one holding its centre; else the one under the pointer.
    auto screen = m_services.screens.screenContaining(m_panel.frame().center());
    if (!screen)
        screen = m_services.screens.screenUnderMouse();
    const std::optional<QRectF> screenFrame
        = screen ? std::optional(ScreenSpace::toBottomLeft(screen->frame, primary)) : std::nullopt;
    const QRectF end = PanelGeometry::slideOutEnd(frame, screenFrame);
    animator().animate(ScreenSpace::fromBottomLeft(end, primary), 1, PanelGeometry::slideOutDuration,
                       WindowFrameAnimator::Curve::easeIn, [this] {
                           // Shown again meanwhile: that show owns the window now.
                           if (m_isVisible)
                               return;
                           navigation().clearSelection();
                           // The list lets go of its cards first, so that the hide's release
                           // of memory finds them gone.
                           m_root->list()->setOnScreen(false);
                           m_panel.orderOut();
                           m_panel.setOpacity(1);
                       });
}

void SlidingPanelPresenter::installMonitors()
{
    m_externalClicks = connect(&m_services.events, &GlobalEventMonitor::mouseDown, this,
                               [this](QPointF location, bool synthesized) {
                                   // The program's own automation clicks never close the panel.
                                   if (!synthesized)
                                       handleExternalClick(location);
                               });
    m_monitorsInstalled = true;
}

void SlidingPanelPresenter::removeMonitors()
{
    disconnect(m_externalClicks);
    m_monitorsInstalled = false;
}

bool SlidingPanelPresenter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_panel || !m_monitorsInstalled)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // With a popup open the press is the popup's: it picks an entry or closes the popup.
        if (m_panel.hasOpenPopup())
            return false;
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
            handleInternalPanelClick(mouse->globalPosition());
        return false; // the click goes on to the view unchanged
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The key handed on to the view below comes back through here: it is the view's.
        if (EscapeTakers::isHandingOn())
            return false;
        // An open popup goes first, then what the keyboard is in when it closes on Escape
        // itself (the picture viewer over a conversation), then the conversation, then the
        // panel. A popup that keeps Escape for itself gets the key like any other.
        if (m_panel.popupKeepsEscape())
            return false;
        if (m_panel.closePopups())
            return true;
        if (EscapeTakers::take(m_panel, *static_cast<QKeyEvent*>(event)))
            return true;
        if (navigation().isShowingChat())
            navigation().clearSelection();
        else
            hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SlidingPanelPresenter::updatePointerRegion()
{
    if (navigation().isShowingChat()) {
        m_panel.setMask(QRegion());
        return;
    }
    const QSize size = m_panel.frame().size().toSize();
    const int column = int(PanelNavigation::panelWidth);
    m_panel.setMask(QRegion(size.width() - column, 0, column, size.height()));
}

bool SlidingPanelPresenter::isInPanelOrConversation(QPointF point, const QRectF& frame)
{
    if (rectContainsPoint(panelRegion(frame), point))
        return true;
    const std::optional<QRectF> conversation = navigation().chatScreenFrame(frame);
    return conversation && rectContainsPoint(*conversation, point);
}

void SlidingPanelPresenter::handleExternalClick(QPointF point)
{
    const QPointF p = ScreenSpace::toBottomLeft(point, primaryFrame());
    if (isInPanelOrConversation(p, frameBottomLeft()))
        return;
    qCDebug(m_log, "click outside at %f, %f", p.x(), p.y());
    hide();
}

void SlidingPanelPresenter::handleInternalPanelClick(QPointF point)
{
    const QPointF p = ScreenSpace::toBottomLeft(point, primaryFrame());
    if (isInPanelOrConversation(p, frameBottomLeft()))
        return;
    if (navigation().isShowingChat()) {
        navigation().clearSelection();
        return;
    }
    emptyRoomClicked(p);
}

PanelController::PanelController(const PresenterServices& services, QObject* parent)
    : SlidingPanelPresenter(services, PanelRootModel::Layout::docked,
                            QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/NotificationPanelView.qml")),
                            Log::category(QStringLiteral("Panel")), parent)
{
}

QRectF PanelController::panelRegion(const QRectF& frame)
{
    return PanelNavigation::listScreenFrame(frame);
}

FloatingNotificationsController::FloatingNotificationsController(const PresenterServices& services, QObject* parent)
    : SlidingPanelPresenter(services, PanelRootModel::Layout::floating,
                            QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/FloatingNotificationsView.qml")),
                            Log::category(QStringLiteral("FloatingNC")), parent)
{
}

QRectF FloatingNotificationsController::panelRegion(const QRectF& frame)
{
    return navigation().contentScreenFrame(frame);
}

void FloatingNotificationsController::emptyRoomClicked(QPointF p)
{
    qCDebug(log(), "click on empty area at %f, %f", p.x(), p.y());
    hide();
}
