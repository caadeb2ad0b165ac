#include "WidgetsPanel/System/SystemViews.h"

#include "WidgetsPanel/System/SystemDetailSampler.h"
#include "WidgetsPanel/System/SystemSummarySampler.h"
#include "WidgetsPanel/System/SystemTexts.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"

#include "Workspace/Workspace.h"

#include <QQmlEngine>

void SystemViews::install()
{
    qmlRegisterSingletonType<SystemViews>("Kestovan.WidgetsPanel", 1, 0, "SystemViews",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new SystemViews; });
    WidgetViewRegistry::registerCard(WidgetKind::system,
                                     QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/System/SystemWidget.qml")));
    WidgetViewRegistry::registerDetail(DetailContent::system,
                                       QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/System/SystemPanelView.qml")));
}

QVariantList SystemViews::tiles(QObject* stats, QObject* detail) const
{
    const auto* summary = qobject_cast<SystemSummarySampler*>(stats);
    const auto* sampler = qobject_cast<SystemDetailSampler*>(detail);
    QVariantList list;
    for (const auto& tile : SystemTexts::tiles(summary ? summary->stats() : SystemStats(),
                                               sampler ? sampler->detail() : SystemDetail()))
        list.append(SystemTexts::toMap(tile));
    return list;
}

QVariantList SystemViews::machineStrip(QObject* stats, QObject* detail) const
{
    const auto* summary = qobject_cast<SystemSummarySampler*>(stats);
    const auto* sampler = qobject_cast<SystemDetailSampler*>(detail);
    QVariantList list;
    for (const auto& cell : SystemTexts::machineStrip(sampler ? sampler->machine() : std::nullopt,
                                                      sampler ? sampler->detail() : SystemDetail(),
                                                      summary ? summary->stats().memoryTotal : 0))
        list.append(SystemTexts::toMap(cell));
    return list;
}

QString SystemViews::appIcon(const QString& bundleID) const
{
    if (bundleID.isEmpty())
        return {};
    return Workspace::shared().iconPathForApplication(bundleID).value_or(QString());
}

QColor SystemViews::blue()
{
    return SystemTexts::Tint::blue;
}

QColor SystemViews::red()
{
    return SystemTexts::Tint::red;
}
