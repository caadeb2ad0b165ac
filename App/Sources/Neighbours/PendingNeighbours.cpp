/*
 * Answers both requests for the onboarding window with a log line in the App category and shows
 * nothing.
 */
#include "Neighbours/PendingNeighbours.h"

#include "Defaults/UserDefaults.h"
#include "Logging/Log.h"

namespace {

const QLoggingCategory& pendingNeighboursLog()
{
    return Log::category(QStringLiteral("App"));
}

}

void PendingOnboarding::showOnboarding()
{
    qCInfo(pendingNeighboursLog) << "the onboarding window is not built yet";
}

void PendingOnboarding::showWidgetsPanelOnboarding()
{
    qCInfo(pendingNeighboursLog) << "the onboarding window is not built yet (widgets section)";
}

