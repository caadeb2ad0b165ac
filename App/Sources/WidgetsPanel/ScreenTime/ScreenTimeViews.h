#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

// What the screen-time views compute, as the QML singleton `ScreenTimeViews`: every text,
// colour and width comes from the C++ helpers. A snapshot is the tracker's snapshotAt() map.
class ScreenTimeViews final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static void install();

    Q_INVOKABLE QString duration(qint64 seconds) const;
    Q_INVOKABLE QString switches(qint64 count) const;
    Q_INVOKABLE QColor categoryColor(const QString& bundleID) const;
    Q_INVOKABLE QString categoryName(const QString& bundleID) const;
    // The card's donut: [{startAngle, sweepAngle, color}] of the top apps and the remainder.
    Q_INVOKABLE QVariantList appSectors(const QVariantMap& snapshot, double diameter) const;
    // The panel's categories: [{name, seconds, color, duration}], largest first.
    Q_INVOKABLE QVariantList categoryEntries(const QVariantMap& snapshot) const;
    Q_INVOKABLE QVariantList categorySectors(const QVariantMap& snapshot, double diameter) const;
    Q_INVOKABLE QVariantList stripWidths(const QVariantMap& snapshot, double width) const;
    Q_INVOKABLE double barWidth(qint64 seconds, qint64 longest, double width) const;
    Q_INVOKABLE QString rank(int position) const;
    // "Monday, Mar 9" in the user's locale order.
    Q_INVOKABLE QString dayTitle(const QDateTime& date) const;
};
