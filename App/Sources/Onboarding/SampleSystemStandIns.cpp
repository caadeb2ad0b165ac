#include "Onboarding/SampleSystemStandIns.h"

#include "Paths/Paths.h"
#include "SimulatedNotificationCenter/SimulatedNotificationCenter.h"

#include "Workspace/Workspace.h"

#include <QFileInfo>
#include <QUrl>

#include <algorithm>

std::unique_ptr<SampleSystemStandIns> SampleSystemStandIns::createForSampleHome(SimulatedNotificationCenter* simulation)
{
    const QString path = SampleSystem::pathInHome(Paths::root());
    // An empty root is turned down as well, so a path built from no home is never used.
    if (Paths::root().isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    return std::make_unique<SampleSystemStandIns>(path, simulation);
}

SampleSystemStandIns::SampleSystemStandIns(const QString& path, SimulatedNotificationCenter* simulation)
    : m_system(path)
    , m_simulation(simulation)
    , m_permissions(m_system)
    , m_appleEvents(std::make_shared<SampleSystemAppleEvents>(m_system))
    , m_bluetooth(m_system)
    , m_trackpad(m_system)
    , m_probes(m_system)
{
    // Most of these registrations are plain pointers to members, so this object must stay at its
    // address and outlive their use.
    Permissions::setShared(&m_permissions);
    AppleEventPermission::setShared(m_appleEvents);
    BluetoothCentrals::setShared(&m_bluetooth);
    TrackpadPreferences::setShared(&m_trackpad);
    PermissionProbes::setShared(&m_probes);
    WindowList::setShared(&m_windows);
    // The list is read, extended and set as a whole, which keeps the applications already in it.
    QList<RunningApplication> running = Workspace::shared().runningApplications();
    running.append({ QStringLiteral("com.apple.systempreferences"), QStringLiteral("System Settings"), QString(), SettingsWindowList::systemSettingsProcess });
    Workspace::shared().setRunningApplications(running);
    // The signal only tells of later changes, so the entry's present value is applied here by
    // hand.
    applyTrust();
    QObject::connect(&m_system, &SampleSystem::changed, &m_system, [this] { applyTrust(); });
}

SampleSystemStandIns::~SampleSystemStandIns()
{
    WindowList::setShared(nullptr);
    PermissionProbes::setShared(nullptr);
    TrackpadPreferences::setShared(nullptr);
    BluetoothCentrals::setShared(nullptr);
    AppleEventPermission::setShared(nullptr);
    Permissions::setShared(nullptr);
}

void SampleSystemStandIns::applyTrust()
{
    const QString accessibility = m_system.entry(QStringLiteral("accessibility"));
    // "missing" gives setTrust(false, false), "limited" gives (true, true) and any other text
    // (true, false). Without an entry or a simulation the trust stays as it is.
    if (m_simulation && !accessibility.isEmpty())
        m_simulation->setTrust(accessibility != QStringLiteral("missing"), accessibility == QStringLiteral("limited"));
}

bool SampleSystemStandIns::Probes::fullDiskAccess() const
{
    const QString value = m_system.entry(QStringLiteral("fullDiskAccess"));
    if (value == QStringLiteral("granted"))
        return true;
    if (value == QStringLiteral("missing"))
        return false;
    // An absent or unknown entry falls through to the system's own probe.
    return m_fallback.fullDiskAccess();
}

std::optional<QList<ListedWindow>> SampleSystemStandIns::SettingsWindowList::onScreenWindows() const
{
    const QList<QUrl> opened = Workspace::shared().openedURLs();
    const bool settingsOpened = std::any_of(opened.begin(), opened.end(), [](const QUrl& url) {
        return url.scheme() == QStringLiteral("x-apple.systempreferences");
    });
    // An empty list, not an empty optional: the window list was read and holds no windows.
    if (!settingsOpened)
        return QList<ListedWindow> {};
    // A 700 × 620 window, its top left at (560, 120) from the top left of the first screen.
    const QVariantMap bounds { { QStringLiteral("X"), 560 }, { QStringLiteral("Y"), 120 }, { QStringLiteral("Width"), 700 }, { QStringLiteral("Height"), 620 } };
    return QList<ListedWindow> { { systemSettingsProcess, 0, bounds } };
}
