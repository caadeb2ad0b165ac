#include "Neighbours/PendingNeighbours.h"

#include "Defaults/UserDefaults.h"
#include "Logging/Log.h"

namespace {

const QLoggingCategory& logCategory()
{
    return Log::category(QStringLiteral("App"));
}

const QString isEnabledKey = QStringLiteral("widgetsPanel.isEnabled");
const QString showsEdgeHandleKey = QStringLiteral("widgetsPanel.showsEdgeHandle");
const QString edgeHandlePositionKey = QStringLiteral("widgetsPanel.edgeHandlePosition");

}

void PendingSettingsWindow::show(std::optional<SettingsPage> page)
{
    if (page)
        m_page = *page;
    if (onShowPanel)
        onShowPanel(m_page == SettingsPage::widgetsPanel ? SettingsCompanionPanel::widgets
                                                         : SettingsCompanionPanel::notifications);
    qCInfo(logCategory) << "the settings window is not built yet";
}

void PendingOnboarding::showOnboarding()
{
    qCInfo(logCategory) << "the onboarding window is not built yet";
}

void PendingOnboarding::showWidgetsPanelOnboarding()
{
    qCInfo(logCategory) << "the onboarding window is not built yet (widgets section)";
}

PendingWidgetsPanel::PendingWidgetsPanel(UserDefaults& defaults, QObject* parent)
    : WidgetsPanelCoordinator(parent), m_defaults(defaults)
{
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == isEnabledKey || key == showsEdgeHandleKey || key == edgeHandlePositionKey)
            emit settingsChanged();
    });
}

bool PendingWidgetsPanel::isEnabled() const
{
    // There is no panel to open: its handles stay hidden and its triggers do nothing, whatever
    // "widgetsPanel.isEnabled" holds (kept as stored for the finished panel).
    return false;
}

bool PendingWidgetsPanel::showsEdgeHandle() const
{
    return m_defaults.boolValue(showsEdgeHandleKey).value_or(true);
}

EdgeHandlePosition PendingWidgetsPanel::edgeHandlePosition() const
{
    return EdgeHandlePositions::fromRawValue(m_defaults.value(edgeHandlePositionKey).toString())
        .value_or(EdgeHandlePosition::middle);
}

bool PendingWidgetsPanel::hasSeenOnboarding() const
{
    return m_defaults.boolValue(hasSeenOnboardingKey).value_or(false);
}

void PendingWidgetsPanel::setHasSeenOnboarding(bool seen)
{
    m_defaults.setValue(hasSeenOnboardingKey, seen);
}

void PendingWidgetsPanel::settle(bool open, double)
{
    if (open)
        qCInfo(logCategory) << "the widgets panel is not built yet";
}
