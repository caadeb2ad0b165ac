#include "System/SampleSystemBanners.h"

#include "AccessibilityKit/NotificationCenterUI.h"
#include "AccessibilityKit/SystemBanner.h"
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"

#include <QLabel>

namespace {

QLabel* makeWindow()
{
    auto* window = new QLabel;
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->setWindowTitle(QStringLiteral("System banner (sample run)"));
    window->setTextFormat(Qt::PlainText);
    window->setMargin(12);
    window->setWordWrap(true);
    window->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    window->setStyleSheet(QStringLiteral("background: #d9d9de; color: #1c1c1e; border: 1px solid #a0a0a8;"));
    return window;
}

}

SampleSystemBanners::SampleSystemBanners(SimulatedNotificationCenter& simulation, QObject* parent)
    : QObject(parent), m_simulation(simulation)
{
    for (const QString& notification : { QStringLiteral("AXWindowCreated"), QStringLiteral("AXWindowMoved"),
                                         QStringLiteral("AXCreated"), QStringLiteral("AXLayoutChanged"),
                                         QStringLiteral("AXUIElementDestroyed") })
        m_simulation.observe(SimulatedNotificationCenter::notificationCenterPid, notification);
    // Posted on the thread that changed the simulation; drawn on this one.
    connect(&m_simulation, &AccessibilityPlatform::notificationPosted, this, [this] { queueRefresh(); }, Qt::DirectConnection);
    connect(&m_simulation, &SimulatedNotificationCenter::eventOccurred, this, [this] { queueRefresh(); }, Qt::DirectConnection);
    refresh();
}

SampleSystemBanners::~SampleSystemBanners()
{
    qDeleteAll(m_windows);
}

void SampleSystemBanners::queueRefresh()
{
    if (m_refreshQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(this, [this] {
        m_refreshQueued = false;
        refresh();
    }, Qt::QueuedConnection);
}

void SampleSystemBanners::refresh()
{
    int shown = 0;
    const NotificationCenterUI nc(AXElement::application(SimulatedNotificationCenter::notificationCenterPid));
    // The panel is no banner: its list may hold an app's thousands, which are not read for this.
    const auto panel = nc.openPanel(false);
    for (const AXElement& window : nc.app.windows()) {
        if (panel && window == panel->window)
            continue;
        const QList<AXElement> banners = window.descendants(10, SystemBanner::isIncoming);
        const auto frame = window.frame();
        if (banners.isEmpty() || !frame)
            continue; // the panel, or a window that is not a banner
        if (shown == m_windows.size())
            m_windows.append(makeWindow());
        QLabel* drawn = m_windows[shown++];
        const SystemBanner banner = SystemBanner::read(banners.first());
        drawn->setText(QStringList { banner.appName, banner.title, banner.body.value_or(QString()) }.join(u'\n').trimmed());
        drawn->setGeometry(frame->toRect());
        drawn->show();
    }
    // Windows of banners gone are let go, not kept hidden: a burst shows dozens of system
    // banners at once, each window holding its own shared-memory picture with the X server.
    while (m_windows.size() > shown)
        delete m_windows.takeLast();
}

QList<QLabel*> SampleSystemBanners::visibleWindows() const
{
    QList<QLabel*> visible;
    for (QLabel* window : m_windows)
        if (window->isVisible())
            visible.append(window);
    return visible;
}
