#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>

// What the System card and the system detail panel compute, as the QML singleton
// `SystemViews`: the tiles and the machine strip from the two samplers (the store's
// `system` and `systemDetail`).
class SystemViews final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
public:
    using QObject::QObject;

    static void install();

    // The "Overview" tiles: [{symbol, title, tint, value, detail, footnote, hasFootnote,
    // hasProgress, progress, barColor}].
    Q_INVOKABLE QVariantList tiles(QObject* stats, QObject* detail) const;
    // The six facts: [{symbol, title, value, hasTint, tint}].
    Q_INVOKABLE QVariantList machineStrip(QObject* stats, QObject* detail) const;
    // The icon file of an installed app, or "" (the view draws a gear).
    Q_INVOKABLE QString appIcon(const QString& bundleID) const;
    static QColor blue();
    static QColor red();
};
