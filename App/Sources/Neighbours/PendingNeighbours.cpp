#include "Neighbours/PendingNeighbours.h"

#include "Defaults/UserDefaults.h"
#include "Logging/Log.h"

namespace {

const QLoggingCategory& pendingNeighboursLog()
{
    return Log::category(QStringLiteral("App"));
}

}

void PendingSettingsWindow::show(std::optional<SettingsPage> page)
{
    if (page)
        m_page = *page;
    if (onShowPanel)
        onShowPanel(m_page == SettingsPage::widgetsPanel ? SettingsCompanionPanel::widgets
                                                         : SettingsCompanionPanel::notifications);
    qCInfo(pendingNeighboursLog) << "the settings window is not built yet";
}

void PendingOnboarding::showOnboarding()
{
    qCInfo(pendingNeighboursLog) << "the onboarding window is not built yet";
}

void PendingOnboarding::showWidgetsPanelOnboarding()
{
    qCInfo(pendingNeighboursLog) << "the onboarding window is not built yet (widgets section)";
}

