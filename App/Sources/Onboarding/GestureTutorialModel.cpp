#include "Onboarding/GestureTutorialModel.h"

#include <QCoreApplication>

#include <cmath>

namespace {

}

QString GestureTutorialSteps::rawValue(GestureTutorialStep step)
{
    switch (step) {
    case GestureTutorialStep::openNotifications: return QStringLiteral("openNotifications");
    case GestureTutorialStep::closeNotifications: return QStringLiteral("closeNotifications");
    case GestureTutorialStep::openWidgets: return QStringLiteral("openWidgets");
    case GestureTutorialStep::closeWidgets: break;
    }
    return QStringLiteral("closeWidgets");
}

QString GestureTutorialSteps::title(GestureTutorialStep step)
{
    switch (step) {
    case GestureTutorialStep::openNotifications: return QCoreApplication::translate("GestureTutorial", "Open your notifications");
    case GestureTutorialStep::closeNotifications: return QCoreApplication::translate("GestureTutorial", "Close your notifications");
    case GestureTutorialStep::openWidgets: return QCoreApplication::translate("GestureTutorial", "Open your widgets");
    case GestureTutorialStep::closeWidgets: break;
    }
    return QCoreApplication::translate("GestureTutorial", "Close your widgets");
}

QString GestureTutorialSteps::instruction(GestureTutorialStep step)
{
    switch (step) {
    case GestureTutorialStep::openNotifications: return QCoreApplication::translate("GestureTutorial", "With two fingers, swipe left from the right edge of your trackpad.");
    case GestureTutorialStep::closeNotifications: return QCoreApplication::translate("GestureTutorial", "With two fingers, swipe right anywhere on your trackpad.");
    case GestureTutorialStep::openWidgets: return QCoreApplication::translate("GestureTutorial", "With two fingers, swipe right from the left edge of your trackpad.");
    case GestureTutorialStep::closeWidgets: break;
    }
    return QCoreApplication::translate("GestureTutorial", "With two fingers, swipe left anywhere on your trackpad.");
}

GestureTutorialModel::GestureTutorialModel(bool includesWidgets, QObject* parent)
    : QObject(parent)
{
    m_steps = { GestureTutorialStep::openNotifications, GestureTutorialStep::closeNotifications };
    if (includesWidgets)
        m_steps += { GestureTutorialStep::openWidgets, GestureTutorialStep::closeWidgets };
}

std::optional<GestureTutorialStep> GestureTutorialModel::current() const
{
    for (GestureTutorialStep step : m_steps) {
        if (!m_completed.contains(step))
            return step;
    }
    return std::nullopt;
}

void GestureTutorialModel::record(GestureTutorialStep step)
{
    if (current() != step)
        return;
    m_completed.insert(step);
    emit changed();
}

QVariantList GestureTutorialModel::stepRows() const
{
    QVariantList rows;
    const std::optional<GestureTutorialStep> now = current();
    for (GestureTutorialStep step : m_steps) {
        rows.append(QVariantMap { { QStringLiteral("id"), GestureTutorialSteps::rawValue(step) },
                                  { QStringLiteral("title"), GestureTutorialSteps::title(step) },
                                  { QStringLiteral("isDone"), m_completed.contains(step) },
                                  { QStringLiteral("isCurrent"), now == step } });
    }
    return rows;
}

QString GestureTutorialModel::currentRaw() const
{
    const std::optional<GestureTutorialStep> now = current();
    return now ? GestureTutorialSteps::rawValue(*now) : QString();
}

QString GestureTutorialModel::currentTitle() const
{
    const std::optional<GestureTutorialStep> now = current();
    return now ? GestureTutorialSteps::title(*now) : QString();
}

QString GestureTutorialModel::currentInstruction() const
{
    const std::optional<GestureTutorialStep> now = current();
    return now ? GestureTutorialSteps::instruction(*now) : QString();
}

QString GestureTutorialModel::counterText() const
{
    return QCoreApplication::translate("GestureTutorial", "%1 of %2 done").arg(m_completed.size()).arg(m_steps.size());
}

double GestureDemoMath::phase(double seconds)
{
    const double wrapped = std::fmod(seconds, loopSeconds);
    return (wrapped < 0 ? wrapped + loopSeconds : wrapped) / loopSeconds;
}

GestureDemoMath::Motion GestureDemoMath::motion(double phase)
{
    if (phase < 0.12)
        return { phase / 0.12, 0 };
    if (phase < 0.62) {
        const double u = (phase - 0.12) / 0.5;
        return { 1, u * u * (3 - 2 * u) };
    }
    if (phase < 0.74)
        return { 1 - (phase - 0.62) / 0.12, 1 };
    return { 0, 1 };
}

bool GestureDemoMath::isWidgetsStep(GestureTutorialStep step)
{
    return step == GestureTutorialStep::openWidgets || step == GestureTutorialStep::closeWidgets;
}

bool GestureDemoMath::showsEdgeGlow(GestureTutorialStep step)
{
    return step == GestureTutorialStep::openNotifications || step == GestureTutorialStep::openWidgets;
}

double GestureDemoMath::screenProgress(GestureTutorialStep step, double progress)
{
    return showsEdgeGlow(step) ? progress : 1 - progress;
}

double GestureDemoMath::panelX(GestureTutorialStep step, double screenWidth, double p)
{
    const double panelWidth = 0.3 * screenWidth;
    if (isWidgetsStep(step))
        return 5 - (panelWidth + 5) * (1 - p);
    return (screenWidth - panelWidth - 5) + (panelWidth + 5) * (1 - p);
}

double GestureDemoMath::fingerX(GestureTutorialStep step, double padWidth, double progress)
{
    double from = 0.9;
    double to = 0.5;
    switch (step) {
    case GestureTutorialStep::openNotifications: break;
    case GestureTutorialStep::closeNotifications: from = 0.35; to = 0.75; break;
    case GestureTutorialStep::openWidgets: from = 0.1; to = 0.5; break;
    case GestureTutorialStep::closeWidgets: from = 0.65; to = 0.25; break;
    }
    return padWidth * (from + (to - from) * progress);
}
