#include "Onboarding/FloatingPermissionGuide.h"

#include "AccessibilityKit/AccessibilityPermission.h"
#include "Activation/ApplicationActivation.h"
#include "NotificationStore/Database/FullDiskAccess.h"
#include "PanelUI/Onboarding/PermissionGuideModel.h"
#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "PanelUI/QmlSupport/SharedQmlEngine.h"
#include "Scheduler/Scheduler.h"
#include "WindowRelease/WindowMemoryRelease.h"
#include "WindowServer/WindowList.h"
#include "Workspace/Workspace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>

namespace {

std::optional<qint64> systemSettingsProcess()
{
    for (const RunningApplication& application : Workspace::shared().runningApplications()) {
        if (application.bundleIdentifier == PermissionGuidePlacement::systemSettingsBundleID)
            return application.processIdentifier;
    }
    return std::nullopt;
}

}

FloatingPermissionGuide::FloatingPermissionGuide(Scheduler& scheduler, ApplicationActivation& activation, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_activation(activation)
{
    m_timer.setInterval(500);
    connect(&m_timer, &QTimer::timeout, this, &FloatingPermissionGuide::tick);
}

FloatingPermissionGuide::~FloatingPermissionGuide()
{
    if (m_panel)
        m_panel->setSource({});
}

void FloatingPermissionGuide::show(Kind kind, std::function<void()> onFinish)
{
    close(false);
    m_onFinish = std::move(onFinish);
    m_isFinishing = false;
    m_panel = std::make_unique<QQuickView>(SharedQmlEngine::current(), nullptr);
    // A model for each showing; it goes with its panel.
    auto* model = new PermissionGuideModel(kind, AccessibilityPermission::usesSystemProtectionOverride(), m_panel.get());
    model->refresh();
    m_model = model;
    PanelUIModule::install(*m_panel->engine());
    // Floating over every window, never taking the focus from System Settings.
    m_panel->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    m_panel->setColor(Qt::transparent);
    m_panel->setTitle(tr("Kestovan Setup Guide"));
    m_panel->setResizeMode(QQuickView::SizeViewToRootObject);
    m_panel->setInitialProperties({ { QStringLiteral("model"), QVariant::fromValue<QObject*>(model) },
                                    { QStringLiteral("applicationFile"), QUrl::fromLocalFile(QCoreApplication::applicationFilePath()) } });
    m_panel->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Kestovan/PanelUI/PermissionGuideView.qml")));
    m_panel->resize(width, height);
    if (QQuickItem* root = m_panel->rootObject())
        connect(root, SIGNAL(closeRequested()), this, SLOT(userClosed()));

    m_isShowing = true;
    emit PermissionGuideEvents::shared().visibilityDidChange();

    if (kind == Kind::fullDiskAccess)
        FullDiskAccess::openSystemSettings();
    else
        AccessibilityPermission::openSystemSettings();

    position();
    m_panel->show();
    m_timer.start();
}

void FloatingPermissionGuide::userClosed()
{
    close(true);
}

void FloatingPermissionGuide::close(bool notify)
{
    m_timer.stop();
    if (m_panel) {
        m_panel->hide();
        QQmlEngine* engine = m_panel->engine();
        // Not from inside the view's own signal.
        m_panel.release()->deleteLater();
        WindowMemoryRelease::afterWindowGone(engine);
    }
    m_model = nullptr;
    if (!m_isShowing)
        return;
    m_isShowing = false;
    emit PermissionGuideEvents::shared().visibilityDidChange();
    if (notify) {
        std::function<void()> finish = std::exchange(m_onFinish, {});
        if (finish)
            finish();
    }
}

void FloatingPermissionGuide::tick()
{
    if (!m_model)
        return;
    m_model->refresh();
    position();
    if (!m_model->isGranted() || m_isFinishing)
        return;
    m_isFinishing = true;
    QPointer<PermissionGuideModel> granted = m_model;
    m_finishing = m_scheduler.after(finishDelaySeconds, [this, granted] {
        // A guide closed or opened again meanwhile is left alone.
        if (!granted || m_model != granted)
            return;
        close(true);
        m_activation.activate(nullptr);
    });
}

void FloatingPermissionGuide::position()
{
    if (!m_panel)
        return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* main = QGuiApplication::primaryScreen();
    if (!main && !screens.isEmpty())
        main = screens.first();
    // The placement works in the bottom-left system of the first screen; Qt's is top-left.
    const std::optional<double> firstHeight = screens.isEmpty() ? std::nullopt : std::optional<double>(screens.first()->geometry().height());
    const double flipHeight = firstHeight.value_or(0);
    QRectF visible;
    if (main) {
        const QRectF available = main->availableGeometry();
        visible = QRectF(available.x(), flipHeight - available.y() - available.height(), available.width(), available.height());
    }
    const std::optional<QRectF> settings =
        PermissionGuidePlacement::systemSettingsFrame(systemSettingsProcess(), WindowList::shared().onScreenWindows(), firstHeight);
    const QSizeF size(m_panel->width(), m_panel->height());
    const QPointF origin = PermissionGuidePlacement::origin(size, visible, settings);
    const QPoint topLeft(qRound(origin.x()), qRound(flipHeight - origin.y() - size.height()));
    if (m_panel->position() != topLeft)
        m_panel->setPosition(topLeft);
}
