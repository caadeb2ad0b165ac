#include "WidgetsPanel/QuickToggles/QuickTogglesViews.h"

#include "DesignSystem/Appearance/ColorScheme.h"
#include "DesignSystem/Palette/SystemColor.h"
#include "WidgetsPanel/QuickToggles/QuickToggle.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

namespace {

QColor quickTogglesOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

}

void QuickTogglesViews::install()
{
    const char* uri = "Kestovan.WidgetsPanel";
    qmlRegisterSingletonType<QuickTogglesViews>(uri, 1, 0, "QuickTogglesViews",
                                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new QuickTogglesViews; });
    const QString folder = QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/QuickToggles/");
    WidgetViewRegistry::registerCard(WidgetKind::quickToggles, QUrl(folder + QStringLiteral("QuickTogglesWidget.qml")));
    WidgetViewRegistry::registerDetail(DetailContent::quickToggles, QUrl(folder + QStringLiteral("QuickTogglesPanelView.qml")));
}

QVariantList QuickTogglesViews::catalogue() const
{
    QVariantList list;
    for (QuickToggle toggle : QuickToggles::allCases())
        list.append(QVariantMap{{QStringLiteral("id"), QuickToggles::rawValue(toggle)},
                                {QStringLiteral("title"), QuickToggles::title(toggle)},
                                {QStringLiteral("explanation"), QuickToggles::explanation(toggle)},
                                {QStringLiteral("symbol"), QuickToggles::symbol(toggle)},
                                {QStringLiteral("tint"), QuickToggles::tint(toggle)},
                                {QStringLiteral("isStateful"), QuickToggles::isStateful(toggle)}});
    return list;
}

QVariantList QuickTogglesViews::rows() const
{
    QStringList first;
    QStringList second;
    for (QuickToggle toggle : QuickToggles::allCases())
        (first.size() < 4 ? first : second).append(QuickToggles::rawValue(toggle));
    return {first, second};
}

QColor QuickTogglesViews::circleFill(const QString& toggle, bool isActive, bool isConfirming, bool isHovered,
                                     int colorScheme) const
{
    if (isConfirming)
        return QuickToggles::tint(QuickToggle::emptyTrash);
    const auto parsed = QuickToggles::fromRawValue(toggle);
    if (!isActive || !parsed)
        return quickTogglesOpacity(SystemColor::primary(colorSchemeFromInt(colorScheme)), isHovered ? 0.14 : 0.08);
    return QuickToggles::tint(*parsed);
}

QColor QuickTogglesViews::symbolColor(bool isActive, bool isConfirming, int colorScheme) const
{
    if (isActive || isConfirming)
        return Qt::white;
    return SystemColor::primary(colorSchemeFromInt(colorScheme));
}

QColor QuickTogglesViews::captionColor(bool isConfirming, int colorScheme) const
{
    return isConfirming ? QuickToggles::tint(QuickToggle::emptyTrash) : SystemColor::primary(colorSchemeFromInt(colorScheme));
}

QString QuickTogglesViews::tileSymbol(const QString& toggle, bool isConfirming) const
{
    if (isConfirming)
        return QStringLiteral("trash.fill");
    const auto parsed = QuickToggles::fromRawValue(toggle);
    return parsed ? QuickToggles::symbol(*parsed) : QString();
}

QString QuickTogglesViews::caption(const QString& toggle, bool isConfirming) const
{
    if (isConfirming)
        return QCoreApplication::translate("QuickToggles", "Click Again");
    const auto parsed = QuickToggles::fromRawValue(toggle);
    return parsed ? QuickToggles::title(*parsed) : QString();
}

QString QuickTogglesViews::unavailableCaption() const
{
    return QCoreApplication::translate("QuickToggles", "Not available on this desktop");
}

bool QuickTogglesViews::isOn(const QString& toggle, const QStringList& activeToggles) const
{
    const auto parsed = QuickToggles::fromRawValue(toggle);
    return parsed && QuickToggles::isStateful(*parsed) && activeToggles.contains(toggle);
}

QColor QuickTogglesViews::tint(const QString& toggle) const
{
    const auto parsed = QuickToggles::fromRawValue(toggle);
    return parsed ? QuickToggles::tint(*parsed) : QColor();
}

bool QuickTogglesViews::isStateful(const QString& toggle) const
{
    const auto parsed = QuickToggles::fromRawValue(toggle);
    return parsed && QuickToggles::isStateful(*parsed);
}
