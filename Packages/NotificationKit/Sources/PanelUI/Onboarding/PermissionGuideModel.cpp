#include "PanelUI/Onboarding/PermissionGuideModel.h"

#include "PanelUI/Settings/PermissionProbes.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

}

PermissionGuideModel::PermissionGuideModel(PermissionGuide::Kind kind, bool usesSystemProtectionOverride, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_usesOverride(usesSystemProtectionOverride)
{
}

QString PermissionGuideModel::title() const
{
    return title(m_kind, m_usesOverride);
}

QStringList PermissionGuideModel::steps() const
{
    return steps(m_kind, m_usesOverride);
}

QString PermissionGuideModel::title(PermissionGuide::Kind kind, bool usesOverride)
{
    if (kind == PermissionGuide::Kind::fullDiskAccess)
        return QCoreApplication::translate("Onboarding", "Let Kestovan read your notifications");
    return usesOverride ? QCoreApplication::translate("Onboarding", "Let Kestovan handle your notifications") : QCoreApplication::translate("Onboarding", "Turn on Accessibility for Kestovan");
}

QStringList PermissionGuideModel::steps(PermissionGuide::Kind kind, bool usesOverride)
{
    const QString dragStep = QCoreApplication::translate("Onboarding", "Click + below the list, then drag Kestovan from below into the window that opens.");
    const QString sheetStep = QCoreApplication::translate("Onboarding", "In the red sheet, click **OK** next to each item, then confirm with Touch ID or your password.");
    const QString relaunchStep = QCoreApplication::translate("Onboarding", "If macOS asks to quit and reopen Kestovan, either choice works: Kestovan picks up the permission right away.");
    if (!usesOverride)
        return { dragStep, QCoreApplication::translate("Onboarding", "Turn on the switch next to Kestovan.") };
    if (kind == PermissionGuide::Kind::fullDiskAccess)
        return { QCoreApplication::translate("Onboarding", "Click **Full Disk Access** in the list on the right."), dragStep,
                 QCoreApplication::translate("Onboarding", "Click **Bypass System Protections**. Not “Choose Folder”: that isn’t enough for Kestovan."), sheetStep, relaunchStep };
    return { dragStep, QCoreApplication::translate("Onboarding", "Click **Override System Protections**. Not “Choose Apps”: that isn’t enough for Kestovan."), sheetStep,
             relaunchStep };
}

QString PermissionGuideModel::styledStep(const QString& step)
{
    const QStringList parts = step.split(QStringLiteral("**"));
    // An odd number of markers leaves a bold part open: show the text as it is.
    if (parts.size() % 2 == 0)
        return step.toHtmlEscaped();
    QString styled;
    for (int index = 0; index < parts.size(); ++index)
        styled += index % 2 ? QStringLiteral("<b>%1</b>").arg(parts[index].toHtmlEscaped()) : parts[index].toHtmlEscaped();
    return styled;
}

void PermissionGuideModel::refresh()
{
    bool granted = false;
    bool limited = false;
    if (m_kind == PermissionGuide::Kind::fullDiskAccess) {
        granted = PermissionProbes::shared().fullDiskAccess();
    } else {
        const AccessibilityPermission::State state = PermissionProbes::shared().accessibility();
        granted = state == AccessibilityPermission::State::granted;
        limited = state == AccessibilityPermission::State::limitedToChosenApps;
    }
    if (granted != m_isGranted) {
        m_isGranted = granted;
        emit isGrantedChanged();
    }
    if (limited != m_isLimited) {
        m_isLimited = limited;
        emit isLimitedChanged();
    }
}

std::optional<QRectF> PermissionGuidePlacement::systemSettingsFrame(std::optional<qint64> process, const std::optional<QList<ListedWindow>>& windows,
                                                                    std::optional<double> firstScreenHeight)
{
    if (!process || !windows)
        return std::nullopt;
    for (const ListedWindow& window : *windows) {
        if (window.ownerProcessIdentifier != *process || window.layer != 0)
            continue;
        const QStringList keys { QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Width"), QStringLiteral("Height") };
        for (const QString& key : keys) {
            if (!window.bounds.contains(key))
                return std::nullopt;
        }
        if (!firstScreenHeight)
            return std::nullopt;
        const double x = window.bounds.value(QStringLiteral("X")).toDouble();
        const double y = window.bounds.value(QStringLiteral("Y")).toDouble();
        const double width = window.bounds.value(QStringLiteral("Width")).toDouble();
        const double height = window.bounds.value(QStringLiteral("Height")).toDouble();
        return QRectF(x, *firstScreenHeight - y - height, width, height);
    }
    return std::nullopt;
}

QPointF PermissionGuidePlacement::origin(QSizeF size, QRectF visible, std::optional<QRectF> settings)
{
    const double w = size.width();
    const double h = size.height();
    const double visibleMaxX = visible.x() + visible.width();
    const double visibleMaxY = visible.y() + visible.height();
    double x = visibleMaxX - w - 20;
    double y = visibleMaxY - h - 20;
    if (settings) {
        const double settingsMaxY = settings->y() + settings->height();
        const double settingsMaxX = settings->x() + settings->width();
        y = std::min(settingsMaxY, visibleMaxY) - h;
        if (settings->x() - 14 - w >= visible.x())
            x = settings->x() - 14 - w;
        else if (settingsMaxX + 14 + w <= visibleMaxX)
            x = settingsMaxX + 14;
        else
            x = visible.x() + 20;
    }
    y = std::max(y, visible.y() + 10);
    return { x, y };
}
