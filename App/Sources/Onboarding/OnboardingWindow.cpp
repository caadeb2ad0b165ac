#include "Onboarding/OnboardingWindow.h"

#include "Activation/ApplicationActivation.h"
#include "Defaults/UserDefaults.h"
#include "Neighbours/AppActivation.h"
#include "Onboarding/OnboardingWindowMetrics.h"
#include "Panel/WindowKeyboard.h"
#include "PanelUI/Onboarding/PermissionGuide.h"
#include "PanelUI/Onboarding/PermissionsOnboardingModel.h"
#include "PanelUI/Onboarding/WidgetsPanelPermissions.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "Screens/Screens.h"
#include "WindowRelease/WindowMemoryRelease.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QResizeEvent>
#include <QTimer>

#include <utility>

bool ModalOnboardingWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Close)
        emit closeRequested();
    const bool handled = QQuickView::event(event);
    if (event->type() == QEvent::Expose && isExposed())
        emit exposed();
    return handled;
}

void ModalOnboardingWindow::keyPressEvent(QKeyEvent* event)
{
    // Left unaccepted by the view's items (also with none of them focused): the window's.
    event->ignore();
    QQuickView::keyPressEvent(event);
    if (event->isAccepted())
        return;
    const bool escape = event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!escape && !event->matches(QKeySequence::Close))
        return;
    event->accept();
    emit closeKeyPressed(escape);
}

void ModalOnboardingWindow::resizeEvent(QResizeEvent* event)
{
    QQuickView::resizeEvent(event);
    emit resized(event->size());
}

PermissionsOnboardingWindow::PermissionsOnboardingWindow(Environment environment, QObject* parent)
    : QObject(parent)
    , m_environment(std::move(environment))
{
    // Opened from the keyboard, the window shows where the keyboard is at once.
    WindowKeyboard::followInput();
}

PermissionsOnboardingWindow::~PermissionsOnboardingWindow()
{
    if (m_window)
        m_window->setSource({});
}

ModalOnboardingWindow& PermissionsOnboardingWindow::window()
{
    if (!m_window)
        create();
    return *m_window;
}

PermissionsOnboardingModel& PermissionsOnboardingWindow::model()
{
    window();
    return *m_model;
}

void PermissionsOnboardingWindow::create()
{
    const QSizeF size = OnboardingWindowMetrics::restoredContentSize(m_environment.defaults);
    m_window = std::make_unique<ModalOnboardingWindow>(SharedQmlEngine::current(), nullptr);
    ModalOnboardingWindow& window = *m_window;
    PanelUIModule::install(*window.engine());
    window.setObjectName(OnboardingWindowMetrics::windowIdentifier);
    window.setTitle(tr("Kestovan Setup"));
    window.setColor(Qt::transparent);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setMinimumSize(QSize(int(OnboardingWindowMetrics::minWidth), int(OnboardingWindowMetrics::minHeight)));
    window.setMaximumSize(QSize(int(OnboardingWindowMetrics::maxWidth), int(OnboardingWindowMetrics::maxHeight)));
    window.resize(size.toSize());

    PermissionsOnboardingModel::Hooks hooks;
    hooks.activate = [this] {
        // Back in front after a system prompt, with the setup window when it shows.
        if (m_window && m_window->isVisible()) {
            m_environment.activation.activate(m_window.get());
            setLevel(wantedLevel());
        }
    };
    m_model = new PermissionsOnboardingModel(m_environment.scheduler, m_environment.preferences, hooks, this);
    connect(m_model, &PermissionsOnboardingModel::completed, this, &PermissionsOnboardingWindow::complete);
    connect(m_model, &PermissionsOnboardingModel::continued, this, &PermissionsOnboardingWindow::continueToNext);
    window.setInitialProperties({ { QStringLiteral("model"), QVariant::fromValue<QObject*>(m_model) } });
    window.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/PermissionsOnboardingView.qml")));
    // Kept for the process's life: closed, it gives back what drawing it held.
    new WindowMemoryRelease(window);

    fitToScreen(true);

    connect(&window, &ModalOnboardingWindow::resized, this, [this](QSize newSize) {
        // The user's resizes; a closed window's release draws it once at one pixel.
        if (!m_window || !m_window->isVisible())
            return;
        OnboardingWindowMetrics::persistContentSize(QSizeF(newSize), m_environment.defaults);
    });
    connect(&window, &ModalOnboardingWindow::exposed, this, [this] {
        // Fitted before it showed, its frame's title bar not counted: fitted again with it.
        if (std::exchange(m_fitsOnceFramed, false) && !m_window->frameMargins().isNull())
            fitToScreen(false);
    });
    connect(&window, &ModalOnboardingWindow::closeRequested, this, [this] {
        // The window manager's close button: the system's close command.
        if (!m_isDismissingByUserAction)
            m_isClosedByUser = true;
    });
    connect(&window, &ModalOnboardingWindow::closeKeyPressed, this, &PermissionsOnboardingWindow::closeKeyPressed);
    connect(&window, &QWindow::visibleChanged, this, [this](bool visible) {
        m_model->setRefreshing(visible);
        if (!visible)
            windowWillClose();
    });
    connect(&window, &QWindow::activeChanged, this, [this] {
        if (m_window && !m_window->isActive())
            windowDidResignKey();
    });
    connect(&PermissionGuideEvents::shared(), &PermissionGuideEvents::visibilityDidChange, this,
            &PermissionsOnboardingWindow::guideVisibilityChanged);
    connect(&m_environment.activation, &ApplicationActivation::activeChanged, this, [this] {
        setLevel(wantedLevel());
        if (m_environment.activation.isActive() && isVisible())
            m_model->checkAllPermissions();
    });
}

void PermissionsOnboardingWindow::fitToScreen(bool centred)
{
    ModalOnboardingWindow& window = *m_window;
    // Known once the window manager framed the window; none before its first showing.
    const QMargins margins = window.frameMargins();
    const QSizeF decorations(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRectF frame(QPointF(window.position()) - QPointF(margins.left(), margins.top()), QSizeF(window.size()) + decorations);
    std::optional<ScreenInfo> screen = centred ? std::nullopt : m_environment.screens.screenContaining(frame.center());
    if (!screen)
        screen = m_environment.screens.mainScreen();
    if (!screen)
        return;
    const QRectF fitted = centred ? OnboardingWindowMetrics::centredFrame(frame.size(), screen->visibleFrame)
                                  : OnboardingWindowMetrics::fittedFrame(frame, screen->visibleFrame);
    const QSize content = (fitted.size() - decorations).toSize();
    window.setMinimumSize(QSize(std::min(int(OnboardingWindowMetrics::minWidth), content.width()),
                                std::min(int(OnboardingWindowMetrics::minHeight), content.height())));
    window.resize(content);
    window.setPosition(fitted.topLeft().toPoint() + QPoint(margins.left(), margins.top()));
}

int PermissionsOnboardingWindow::wantedLevel() const
{
    return m_environment.activation.isActive() && !PermissionGuide::shared().isShowing() ? activeLevel : normalLevel;
}

void PermissionsOnboardingWindow::setLevel(int level)
{
    m_level = level;
    if (m_window && m_window->flags().testFlag(Qt::WindowStaysOnTopHint) != (level > normalLevel))
        m_window->setFlag(Qt::WindowStaysOnTopHint, level > normalLevel);
}

void PermissionsOnboardingWindow::showOnboarding()
{
    ModalOnboardingWindow& window = this->window();
    m_isDismissingByUserAction = false;
    m_isClosedByUser = false;
    m_environment.policy.windowOpened(OnboardingWindowMetrics::windowIdentifier);
    window.setIcon(QIcon(QStringLiteral(":/qt/qml/Kestovan/PanelUI/Settings/AppIcon.svg")));
    const bool wasVisible = window.isVisible();
    if (!wasVisible) {
        // A menu's popup window gives the keyboard back to its own window as it closes.
        QWindow* focused = QGuiApplication::focusWindow();
        m_keyboardBefore = focused && focused != &window && focused->type() != Qt::Popup ? focused : nullptr;
    }
    // At its remembered size, unless the screen (which may have changed since it last showed)
    // has less room.
    if (!wasVisible) {
        window.resize(OnboardingWindowMetrics::restoredContentSize(m_environment.defaults).toSize());
        fitToScreen(false);
        m_fitsOnceFramed = true;
    }
    window.show();
    window.raise();
    m_environment.activation.activate(&window);
    setLevel(wantedLevel());
    if (!wasVisible)
        m_model->appear();
    // Opened by a user on the keyboard, its first stop (or the one it kept) wears the ring at once.
    WindowKeyboard::ringFirstStopWhenActive(window);
}

void PermissionsOnboardingWindow::showWidgetsPanelOnboarding()
{
    PermissionsOnboardingModel::setOpensOnWidgetsPanelSection(true);
    showOnboarding();
    QTimer::singleShot(0, this, [this] { m_model->showWidgetsPanelSection(); });
}

bool PermissionsOnboardingWindow::widgetsPanelPermissionsUndecided() const
{
    return WidgetsPanelPermissions::hasUndecided();
}

void PermissionsOnboardingWindow::guideVisibilityChanged()
{
    if (!isVisible())
        return;
    if (PermissionGuide::shared().isShowing()) {
        setLevel(normalLevel);
        return;
    }
    m_environment.activation.activate(m_window.get());
    m_window->raise();
    setLevel(wantedLevel());
}

void PermissionsOnboardingWindow::windowDidResignKey()
{
    if (m_isDismissingByUserAction || PermissionGuide::shared().isShowing())
        return;
    QTimer::singleShot(0, this, [this] {
        if (!m_environment.activation.isActive() || m_isDismissingByUserAction || PermissionGuide::shared().isShowing())
            return;
        if (m_window && m_window->isVisible() && !m_window->isActive()) {
            m_window->raise();
            m_window->requestActivate();
        }
    });
}

void PermissionsOnboardingWindow::closeByUserAction()
{
    m_isDismissingByUserAction = true;
    if (m_window)
        m_window->hide();
}

void PermissionsOnboardingWindow::complete()
{
    closeByUserAction();
}

void PermissionsOnboardingWindow::continueToNext()
{
    // The window opened next takes the keyboard.
    m_keyboardBefore = nullptr;
    closeByUserAction();
    const std::function<void()> showSettings = m_environment.showSettings;
    if (m_environment.wantsGestureTutorial && m_environment.showGestureTutorial && m_environment.wantsGestureTutorial())
        m_environment.showGestureTutorial(showSettings);
    else if (showSettings)
        showSettings();
}

void PermissionsOnboardingWindow::windowWillClose()
{
    if (!m_isDismissingByUserAction && m_isClosedByUser)
        m_environment.preferences.setHasCompletedPermissionsOnboarding(true);
    m_environment.policy.windowClosed(OnboardingWindowMetrics::windowIdentifier);
    giveKeyboardBack();
}

void PermissionsOnboardingWindow::closeKeyPressed(bool escape)
{
    // The "Permission Required" alert over the view goes first, as a sheet does.
    if (escape && m_model->showingSettingsAlert()) {
        m_model->dismissSettingsAlert();
        return;
    }
    // The system's close command, as the window manager's close button gives it.
    m_window->close();
}

void PermissionsOnboardingWindow::giveKeyboardBack()
{
    // Once the window is hidden: asked while it still showed, the keyboard would come back here.
    QTimer::singleShot(0, this, [this, back = QPointer<QWindow>(std::exchange(m_keyboardBefore, nullptr))] {
        if (back && back->isVisible() && !back->isActive() && !isVisible())
            back->requestActivate();
    });
}
