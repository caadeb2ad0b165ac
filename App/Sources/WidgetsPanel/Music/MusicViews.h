#pragma once

#include <QObject>
#include <QVariantList>

// What the Music card's views compute, as the QML singleton `MusicViews`: texts, the players
// offered while nothing plays, and opening them.
class MusicViews final : public QObject {
    Q_OBJECT
    // The desktop's Reduce Motion setting: the synced lyrics then jump instead of gliding.
    Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
public:
    using QObject::QObject;

    static void install();
    static bool reduceMotion();

    // "m:ss" below an hour, "h:mm:ss" from then on; negative values read 0.
    Q_INVOKABLE static QString format(double seconds);
    // The scrubber's fraction for a position (0 without a length), within 0...1.
    Q_INVOKABLE static double fraction(double position, double duration);
    // The drag's fraction for a pointer at `x` on a strip `width` wide, within 0...1.
    Q_INVOKABLE static double dragFraction(double x, double width);

    // The players offered while nothing plays: [{id, name, symbol, iconURL, brandAsset}].
    Q_INVOKABLE QVariantList launchTargets() const;
    Q_INVOKABLE void openTarget(const QString& id) const;
    // The playing app's badge: its icon (empty: none), its label, opening it.
    Q_INVOKABLE QString appIconURL(const QString& bundleIdentifier) const;
    Q_INVOKABLE QString openLabel(const QString& bundleIdentifier) const;
    Q_INVOKABLE void openApp(const QString& bundleIdentifier) const;
};
