#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class UserDefaults;

// The glass preferences as every visible surface reads them: follows
// "panel.usesLiquidGlass" and "panel.liquidGlassDarkness" in the user defaults, so a
// change by any writer redraws every surface at once. It never writes them.
class GlassSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool usesLiquidGlass READ usesLiquidGlass NOTIFY changed)
    // The raw stored darkness, and the darkness actually drawn (clamped into 0...0.35).
    Q_PROPERTY(double darknessStorage READ darknessStorage NOTIFY changed)
    Q_PROPERTY(double darkness READ darkness NOTIFY changed)

public:
    // Follows `defaults` (the standard store when none is given).
    explicit GlassSettings(UserDefaults* defaults = nullptr, QObject* parent = nullptr);
    static GlassSettings* create(QQmlEngine*, QJSEngine*) { return new GlassSettings; }

    bool usesLiquidGlass() const { return m_usesLiquidGlass; }
    double darknessStorage() const { return m_darknessStorage; }
    double darkness() const;

signals:
    void changed();

private:
    void reload();

    QPointer<UserDefaults> m_defaults;
    bool m_usesLiquidGlass = false;
    double m_darknessStorage = 0;
};
