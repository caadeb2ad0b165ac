#include "Onboarding/GestureTutorialWindow.h"

#include "Activation/ApplicationActivation.h"
#include "Neighbours/AppActivation.h"
#include "Defaults/UserDefaults.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "WindowRelease/WindowMemoryRelease.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

namespace {

const QString tutorialHolder = QStringLiteral("GestureTutorial");

std::optional<GestureTutorialStep> tutorialStep(const QString& raw)
{
    for (GestureTutorialStep step : { GestureTutorialStep::openNotifications, GestureTutorialStep::closeNotifications,
                                      GestureTutorialStep::openWidgets, GestureTutorialStep::closeWidgets }) {
        if (GestureTutorialSteps::rawValue(step) == raw)
            return step;
    }
    return std::nullopt;
}

}

bool GestureTutorialQuickView::event(QEvent* event)
{
    if (event->type() == QEvent::Close)
        emit closing();
    return QQuickView::event(event);
}

GestureTutorialWindow::GestureTutorialWindow(UserDefaults& defaults, ApplicationActivation& activation, AppActivation& policy,
                                             std::function<bool()> includesWidgets, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_activation(activation)
    , m_policy(policy)
    , m_includesWidgets(std::move(includesWidgets))
{
}

GestureTutorialWindow::~GestureTutorialWindow()
{
    if (m_window)
        m_window->setSource({});
}

bool GestureTutorialWindow::hasCompleted() const
{
    return m_defaults.boolValue(completedKey).value_or(false);
}

void GestureTutorialWindow::show(std::function<void()> onFinish)
{
    if (m_window)
        return;
    m_onFinish = std::move(onFinish);
    m_window = std::make_unique<GestureTutorialQuickView>(SharedQmlEngine::current(), nullptr);
    GestureTutorialQuickView& window = *m_window;
    // The steps are decided now; later changes to the widgets settings leave them.
    m_model = new GestureTutorialModel(m_includesWidgets && m_includesWidgets(), &window);
    PanelUIModule::install(*window.engine());
    window.setTitle(tr("Try the Gestures"));
    window.setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    window.setColor(Qt::transparent);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setMinimumSize(QSize(width, height));
    window.setMaximumSize(QSize(width, height));
    window.resize(width, height);
    window.setInitialProperties({ { QStringLiteral("model"), QVariant::fromValue<QObject*>(m_model.data()) },
                                  { QStringLiteral("demo"), QVariant::fromValue<QObject*>(this) } });
    window.setSource(QUrl(QStringLiteral("qrc:/kestovan/shell/Onboarding/GestureTutorialView.qml")));
    if (QQuickItem* root = window.rootObject())
        connect(root, SIGNAL(done()), this, SLOT(finish()));
    connect(&window, &GestureTutorialQuickView::closing, this, [this] { QMetaObject::invokeMethod(this, &GestureTutorialWindow::windowWillClose, Qt::QueuedConnection); });

    // Centred on the screen under the pointer.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect visible = screen->availableGeometry();
        window.setPosition(visible.center() - QPoint(width / 2, height / 2));
    }

    m_policy.windowOpened(tutorialHolder);
    window.setIcon(QIcon(QStringLiteral(":/qt/qml/Kestovan/PanelUI/Settings/AppIcon.svg")));
    window.show();
    m_activation.activate(&window);
}

void GestureTutorialWindow::finish()
{
    if (!m_window)
        return;
    m_window->hide();
    windowWillClose();
}

void GestureTutorialWindow::windowWillClose()
{
    if (!m_window)
        return;
    m_defaults.setValue(completedKey, true);
    // Later: this may run inside the view's own signal. The model goes with the window.
    QQmlEngine* engine = m_window->engine();
    m_window.release()->deleteLater();
    WindowMemoryRelease::afterWindowGone(engine);
    m_model = nullptr;
    m_policy.windowClosed(tutorialHolder);
    std::function<void()> onFinish = std::exchange(m_onFinish, {});
    if (onFinish)
        onFinish();
}

void GestureTutorialWindow::notificationsSwiped(bool open)
{
    if (m_model)
        m_model->record(open ? GestureTutorialStep::openNotifications : GestureTutorialStep::closeNotifications);
}

void GestureTutorialWindow::widgetsSwiped(bool open)
{
    if (m_model)
        m_model->record(open ? GestureTutorialStep::openWidgets : GestureTutorialStep::closeWidgets);
}

QVariantMap GestureTutorialWindow::demoFrame(const QString& raw, double seconds) const
{
    const GestureTutorialStep step = tutorialStep(raw).value_or(GestureTutorialStep::openNotifications);
    const GestureDemoMath::Motion motion = GestureDemoMath::motion(GestureDemoMath::phase(seconds));
    const double screenProgress = GestureDemoMath::screenProgress(step, motion.progress);
    return QVariantMap {
        { QStringLiteral("presence"), motion.presence },
        { QStringLiteral("panelX"), GestureDemoMath::panelX(step, 180, screenProgress) },
        { QStringLiteral("fingerX"), GestureDemoMath::fingerX(step, 280, motion.progress) },
        { QStringLiteral("glow"), GestureDemoMath::showsEdgeGlow(step) },
        { QStringLiteral("widgets"), GestureDemoMath::isWidgetsStep(step) },
    };
}
