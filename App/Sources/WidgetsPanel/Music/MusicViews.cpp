#include "WidgetsPanel/Music/MusicViews.h"

#include "DesignSystem/Icons/BundledAppIcon.h"
#include "Motion/ReduceMotion.h"
#include "WidgetsPanel/Music/NowPlaying/NowPlayingApps.h"
#include "WidgetsPanel/Music/SyncedLyricsModel.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <limits>

bool MusicViews::reduceMotion()
{
    return ReduceMotion::enabled();
}

void MusicViews::install()
{
    ReduceMotion::prefetch();
    qmlRegisterSingletonType<MusicViews>("Kestovan.WidgetsPanel", 1, 0, "MusicViews",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new MusicViews; });
    qmlRegisterType<SyncedLyricsModel>("Kestovan.WidgetsPanel", 1, 0, "SyncedLyricsModel");
    WidgetViewRegistry::registerCard(WidgetKind::music,
                                     QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Music/MusicWidget.qml")));
    WidgetViewRegistry::registerDetail(DetailContent::audioOutput,
                                       QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Music/AudioOutputPanelView.qml")));
    WidgetViewRegistry::registerDetail(DetailContent::lyrics,
                                       QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/Music/LyricsPanelView.qml")));
}

QString MusicViews::format(double seconds)
{
    const double floored = std::floor(std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0);
    const qint64 whole = floored >= 9.2e18 ? std::numeric_limits<qint64>::max() : qint64(floored);
    if (whole < 3600)
        return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

double MusicViews::fraction(double position, double duration)
{
    return duration > 0 ? std::clamp(position / duration, 0.0, 1.0) : 0.0;
}

double MusicViews::dragFraction(double x, double width)
{
    return std::clamp(x / (width < 1 ? 1.0 : width), 0.0, 1.0);
}

double MusicViews::keySeekTarget(int key, double position, double duration)
{
    const double end = std::max(0.0, duration);
    switch (key) {
    case Qt::Key_Left:
        return std::clamp(position - seekStep(), 0.0, end);
    case Qt::Key_Right:
        return std::clamp(position + seekStep(), 0.0, end);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return end;
    default:
        return -1;
    }
}

QVariantList MusicViews::launchTargets() const
{
    QVariantList targets;
    for (const NowPlayingApps::LaunchTarget& target : NowPlayingApps::supported()) {
        const QString bundleID = target.bundleIdentifier.value_or(QString());
        const QString icon = bundleID.isEmpty() ? QString() : NowPlayingApps::iconURL(bundleID);
        const QString asset = bundleID.isEmpty() ? QString() : BundledAppIcon::assetName(bundleID).value_or(QString());
        targets.append(QVariantMap{{QStringLiteral("id"), target.id},
                                   {QStringLiteral("name"), target.name},
                                   {QStringLiteral("symbol"), target.symbolFallback},
                                   {QStringLiteral("bundleID"), bundleID},
                                   {QStringLiteral("iconURL"), icon},
                                   {QStringLiteral("brandAsset"), asset},
                                   {QStringLiteral("label"), QCoreApplication::translate("Music", "Open %1").arg(target.name)}});
    }
    return targets;
}

void MusicViews::openTarget(const QString& id) const
{
    for (const NowPlayingApps::LaunchTarget& target : NowPlayingApps::supported()) {
        if (target.id == id) {
            NowPlayingApps::open(target);
            return;
        }
    }
}

QString MusicViews::appIconURL(const QString& bundleIdentifier) const
{
    return NowPlayingApps::iconURL(bundleIdentifier);
}

QString MusicViews::openLabel(const QString& bundleIdentifier) const
{
    QString name = NowPlayingApps::displayName(bundleIdentifier);
    name.remove(QStringLiteral(".app"));
    return QCoreApplication::translate("Music", "Open %1").arg(name);
}

void MusicViews::openApp(const QString& bundleIdentifier) const
{
    NowPlayingApps::open(bundleIdentifier);
}
