#include "WidgetsPanel/ScreenTime/ScreenTimeViews.h"

#include "WidgetsPanel/ScreenTime/Data/ScreenTimeFormat.h"
#include "WidgetsPanel/ScreenTime/Data/ScreenTimeSections.h"
#include "WidgetsPanel/Store/WidgetViewRegistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QQmlEngine>

namespace {

ScreenTimeSnapshot snapshotFrom(const QVariantMap& map)
{
    ScreenTimeSnapshot snapshot;
    snapshot.totalSeconds = map.value(QStringLiteral("totalSeconds")).toLongLong();
    snapshot.switchCount = map.value(QStringLiteral("switchCount")).toLongLong();
    for (const QVariant& value : map.value(QStringLiteral("apps")).toList()) {
        const QVariantMap app = value.toMap();
        snapshot.apps.append({app.value(QStringLiteral("bundleID")).toString(),
                              app.value(QStringLiteral("appName")).toString(),
                              app.value(QStringLiteral("seconds")).toLongLong()});
    }
    return snapshot;
}

QVariantList sectorMaps(const QList<ScreenTimeSections::DonutSector>& sectors)
{
    QVariantList maps;
    for (const auto& sector : sectors)
        maps.append(QVariantMap{{QStringLiteral("startAngle"), sector.startAngle},
                                {QStringLiteral("sweepAngle"), sector.sweepAngle},
                                {QStringLiteral("color"), sector.color}});
    return maps;
}

}

void ScreenTimeViews::install()
{
    const char* uri = "Kestovan.WidgetsPanel";
    qmlRegisterSingletonType<ScreenTimeViews>(uri, 1, 0, "ScreenTimeViews",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new ScreenTimeViews; });
    WidgetViewRegistry::registerCard(WidgetKind::screenTime,
                                     QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/ScreenTime/ScreenTimeWidget.qml")));
    WidgetViewRegistry::registerDetail(DetailContent::screenTime,
                                       QUrl(QStringLiteral("qrc:/kestovan/shell/WidgetsPanel/ScreenTime/ScreenTimePanelView.qml")));
}

QString ScreenTimeViews::duration(qint64 seconds) const
{
    return ScreenTimeFormat::duration(seconds);
}

QString ScreenTimeViews::switches(qint64 count) const
{
    return QCoreApplication::translate("ScreenTime", "%n switches", nullptr, int(count));
}

QColor ScreenTimeViews::categoryColor(const QString& bundleID) const
{
    return ScreenTimeCategories::color(ScreenTimeCategories::fromBundleID(bundleID));
}

QString ScreenTimeViews::categoryName(const QString& bundleID) const
{
    return ScreenTimeCategories::name(ScreenTimeCategories::fromBundleID(bundleID));
}

QVariantList ScreenTimeViews::appSectors(const QVariantMap& snapshot, double diameter) const
{
    return sectorMaps(ScreenTimeSections::donutSectors(ScreenTimeSlice::topApps(snapshotFrom(snapshot)), diameter));
}

QVariantList ScreenTimeViews::categoryEntries(const QVariantMap& snapshot) const
{
    QVariantList maps;
    for (const auto& entry : ScreenTimeSections::categoryEntries(snapshotFrom(snapshot)))
        maps.append(QVariantMap{{QStringLiteral("name"), ScreenTimeCategories::name(entry.category)},
                                {QStringLiteral("seconds"), qint64(entry.seconds)},
                                {QStringLiteral("color"), ScreenTimeCategories::color(entry.category)},
                                {QStringLiteral("duration"), ScreenTimeFormat::duration(entry.seconds)}});
    return maps;
}

QVariantList ScreenTimeViews::categorySectors(const QVariantMap& snapshot, double diameter) const
{
    const auto entries = ScreenTimeSections::categoryEntries(snapshotFrom(snapshot));
    return sectorMaps(ScreenTimeSections::donutSectors(ScreenTimeSections::categorySlices(entries), diameter));
}

QVariantList ScreenTimeViews::stripWidths(const QVariantMap& snapshot, double width) const
{
    const ScreenTimeSnapshot parsed = snapshotFrom(snapshot);
    QList<int64_t> seconds;
    for (const auto& entry : ScreenTimeSections::categoryEntries(parsed))
        seconds.append(entry.seconds);
    QVariantList widths;
    for (const double value : ScreenTimeSections::stripWidths(seconds, parsed.totalSeconds, width))
        widths.append(value);
    return widths;
}

double ScreenTimeViews::barWidth(qint64 seconds, qint64 longest, double width) const
{
    return ScreenTimeSections::barWidth(seconds, longest, width);
}

QString ScreenTimeViews::rank(int position) const
{
    return QLocale().toString(position);
}

QString ScreenTimeViews::dayTitle(const QDateTime& date) const
{
    const QLocale locale;
    // The wide weekday, the abbreviated month and the day, in the order the locale writes a date.
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.replace(QRegularExpression(QStringLiteral("y+[^dMy]*|[^dMy]*y+")), QString());
    pattern.replace(QRegularExpression(QStringLiteral("M{3,}")), QStringLiteral("MMM"));
    pattern.replace(QRegularExpression(QStringLiteral("d{3,}")), QStringLiteral("dddd"));
    if (!pattern.contains(QLatin1String("dddd")))
        pattern.prepend(QStringLiteral("dddd, "));
    return locale.toString(date, pattern.trimmed());
}
