#include "Settings/SettingsWindowHost.h"

#include "Neighbours/AppActivation.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "Screens/ScreenSpace.h"
#include "Screens/Screens.h"
#include "Settings/LanguageRelaunchPrompt.h"
#include "Settings/SettingsContent.h"
#include "Settings/SettingsModule.h"
#include "Settings/SettingsNavigation.h"
#include "Settings/SettingsWindowPlacement.h"
#include "WindowRelease/WindowMemoryRelease.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickView>

#include <utility>

namespace {

// Tells the host when the user closes the window (its close button or the window manager)
// and when the pointer leaves it.
class SettingsQuickView final : public QQuickView {
public:
    SettingsQuickView(QQmlEngine* engine, std::function<void()> onClose, std::function<void()> onLeave)
        : QQuickView(engine, nullptr), m_onClose(std::move(onClose)), m_onLeave(std::move(onLeave))
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QQuickView::closeEvent(event);
        m_onClose();
    }
    bool event(QEvent* event) override
    {
        const bool handled = QQuickView::event(event);
        if (event->type() == QEvent::Leave)
            m_onLeave();
        return handled;
    }

private:
    std::function<void()> m_onClose;
    std::function<void()> m_onLeave;
};

}

SettingsWindowHost::SettingsWindowHost(SettingsEnvironment environment, QObject* parent)
    : QObject(parent)
    , m_environment(std::move(environment))
    , m_relaunchPrompt(std::make_unique<LanguageRelaunchPrompt>(m_environment.language))
{
    if (m_environment.relaunch)
        m_relaunchPrompt->setRelaunch(m_environment.relaunch);
}

SettingsWindowHost::~SettingsWindowHost()
{
    if (m_move)
        m_move->stop();
    // The view goes before the content its QML binds.
    m_window.reset();
}

SettingsPage SettingsWindowHost::page() const
{
    return m_environment.navigation.page();
}

void SettingsWindowHost::setPage(SettingsPage page)
{
    m_environment.navigation.setPage(page);
}

void SettingsWindowHost::show(std::optional<SettingsPage> page)
{
    SettingsNavigation& navigation = m_environment.navigation;
    if (page)
        navigation.setPage(*page);
    m_environment.activation.windowOpened(QString::fromLatin1(activationName));

    const SettingsCompanionPanel companion = SettingsPages::companionWhenShown(navigation.page());
    if (onShowPanel)
        onShowPanel(companion);

    if (!m_window)
        createWindow();
    // What may have changed on disk while the window was closed.
    m_content->refreshLoginItem();
    m_window->setIcon(QGuiApplication::windowIcon());
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    placeBeside(companion);
    m_window->show();
    m_window->raise();
    m_window->requestActivate();

    if (!m_isObservingPage) {
        m_isObservingPage = true;
        // After the change took effect, once per change.
        connect(&navigation, &SettingsNavigation::pageChanged, this, &SettingsWindowHost::pageDidChange, Qt::QueuedConnection);
    }
}

void SettingsWindowHost::createWindow()
{
    m_content = std::make_unique<SettingsContent>(m_environment, m_relaunchPrompt.get());
    QQmlEngine* shared = SharedQmlEngine::current();
    std::function<void()> onClose = [this] { windowClosed(); };
    std::function<void()> onLeave = [this] { pointerLeft(); };
    m_window = shared ? std::make_unique<SettingsQuickView>(shared, onClose, onLeave)
                      : std::make_unique<SettingsQuickView>(nullptr, onClose, onLeave);
    SettingsModule::install(*m_window->engine());
    m_window->setTitle(QCoreApplication::translate("Settings", "Kestovan Settings"));
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->setMinimumSize(QSize(840, 540));
    m_window->resize(900, 660);
    m_window->setInitialProperties({ { QStringLiteral("content"), QVariant::fromValue(m_content.get()) } });
    m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/Settings/SettingsView.qml")));
    connect(m_window.get(), &QWindow::activeChanged, this, [this] {
        if (m_window->isActive() && onTakesKeyboard)
            onTakesKeyboard();
    });
    // Closed, the window keeps its sidebar and lets go of the shown page; it comes back at
    // the same page and scroll position.
    m_memory = new WindowMemoryRelease(*m_window);

    // Centred on its screen until its companion places it.
    if (const std::optional<QRectF> visible = visibleFrame()) {
        QRect frame(QPoint(), m_window->size());
        frame.moveCenter(visible->center().toPoint());
        m_window->setPosition(frame.topLeft());
    }
}

void SettingsWindowHost::pageDidChange()
{
    if (!m_window || !m_window->isVisible())
        return;
    const std::optional<SettingsCompanionPanel> companion = SettingsPages::companionOnChange(m_environment.navigation.page());
    if (!companion)
        return;
    if (onShowPanel)
        onShowPanel(*companion);
    m_window->requestActivate();
    placeBeside(*companion);
}

QRectF SettingsWindowHost::targetFrame() const
{
    if (!m_window)
        return {};
    QRectF frame(m_window->position(), m_window->size());
    if (m_targetX)
        frame.moveLeft(*m_targetX);
    return frame;
}

void SettingsWindowHost::placeBeside(SettingsCompanionPanel companion)
{
    // Placed once per companion: pages that share one leave the window where it is (a move put
    // off while the pointer lay over the window is made once it no longer does).
    if (m_placedFor == companion) {
        if (m_movesOnceLeft && !pointerIsOver())
            pointerLeft();
        return;
    }
    const bool first = !m_placedFor;
    m_placedFor = companion;
    m_movesOnceLeft = false;
    place(companion, first, !first);
}

void SettingsWindowHost::pointerLeft()
{
    // The move put off while the pointer lay over the window: made now that it has left.
    if (!std::exchange(m_movesOnceLeft, false) || !m_placedFor || !m_window || !m_window->isVisible())
        return;
    place(*m_placedFor, false, false);
}

bool SettingsWindowHost::pointerIsOver() const
{
    return m_window && QRectF(m_window->position(), m_window->size()).contains(m_environment.screens.mouseLocation());
}

void SettingsWindowHost::place(SettingsCompanionPanel companion, bool first, bool mayWait)
{
    const std::optional<QRectF> visible = visibleFrame();
    if (!visible)
        return;
    const QRectF primary = primaryFrame();
    // Placed first where no later page's companion covers it where the screen has room; then
    // moved only as far as a companion that would cover it asks, never back and forth.
    const auto place = first ? &SettingsWindowPlacement::placeFirst : &SettingsWindowPlacement::keepClear;
    const QRectF placed = ScreenSpace::fromBottomLeft(
        place(companion, ScreenSpace::toBottomLeft(targetFrame(), primary), QSizeF(m_window->minimumSize()),
              ScreenSpace::toBottomLeft(*visible, primary)),
        primary);
    const QRect target = placed.toAlignedRect();
    // Back beside the notification panel, whose column covers only the window's far side, the
    // window never moves under a pointer resting on it (a click on the sidebar would land on
    // another row): it moves once the pointer has left it.
    if (mayWait && companion == SettingsCompanionPanel::notifications && target.x() != int(targetFrame().x()) && pointerIsOver()) {
        m_movesOnceLeft = true;
        return;
    }
    if (m_move)
        m_move->stop();
    m_targetX.reset();
    m_window->resize(target.size());
    m_window->setY(target.y());
    if (first || target.x() == m_window->x()) {
        m_window->setX(target.x());
        return;
    }
    m_targetX = target.x();
    auto* move = new QPropertyAnimation(m_window.get(), "x", this);
    move->setDuration(moveMilliseconds);
    move->setEasingCurve(QEasingCurve::InOutQuad);
    move->setEndValue(*m_targetX);
    connect(move, &QPropertyAnimation::finished, this, [this] { m_targetX.reset(); });
    m_move = move;
    move->start(QAbstractAnimation::DeleteWhenStopped);
}

void SettingsWindowHost::windowClosed()
{
    // Only this window's share: another regular window keeps the program in the switcher.
    m_environment.activation.windowClosed(QString::fromLatin1(activationName));
    // Once the window is hidden: asked while it still showed, the keyboard would go back to it.
    if (onClosed)
        QMetaObject::invokeMethod(this, [this] {
            if (onClosed && m_window && !m_window->isVisible())
                onClosed();
        }, Qt::QueuedConnection);
}

std::optional<QRectF> SettingsWindowHost::visibleFrame() const
{
    Screens& screens = m_environment.screens;
    std::optional<ScreenInfo> screen;
    if (m_window)
        screen = screens.screenContaining(QRectF(m_window->position(), m_window->size()).center());
    if (!screen)
        screen = screens.mainScreen();
    if (!screen)
        return std::nullopt;
    return screen->visibleFrame;
}

QRectF SettingsWindowHost::primaryFrame() const
{
    const std::optional<ScreenInfo> main = m_environment.screens.mainScreen();
    return main ? main->frame : QRectF();
}
