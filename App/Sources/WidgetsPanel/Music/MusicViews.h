#pragma once

#include <QObject>
#include <QVariantList>

// What the Music card's views compute, as the QML singleton `MusicViews`: texts, the players
// offered while nothing plays, and opening them.
class MusicViews final : public QObject {
    Q_OBJECT
    // The desktop's Reduce Motion setting: the synced lyrics then jump instead of gliding.
    Q_PROPERTY(bool reduceMotion READ reduceMotion CONSTANT)
    // Seconds that Left and Right move a position bar from the keyboard.
    Q_PROPERTY(double seekStep READ seekStep CONSTANT)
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
    static double seekStep() { return 5; }
    // Where a key moves a position bar at `position` of a track `duration` long: Left and
    // Right a step back and on (within the track), Home to the start, End to the end; -1
    // for any other key, which the bar leaves to others.
    Q_INVOKABLE static double keySeekTarget(int key, double position, double duration);

    // The players offered while nothing plays: [{id, name, symbol, iconURL, brandAsset}].
    Q_INVOKABLE QVariantList launchTargets() const;
    Q_INVOKABLE void openTarget(const QString& id) const;
    // The playing app's badge: its icon (empty: none), its label, opening it.
    Q_INVOKABLE QString appIconURL(const QString& bundleIdentifier) const;
    Q_INVOKABLE QString openLabel(const QString& bundleIdentifier) const;
    Q_INVOKABLE void openApp(const QString& bundleIdentifier) const;
};
