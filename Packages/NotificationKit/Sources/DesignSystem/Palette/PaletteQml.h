#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The palette as QML sees it: `KestovanColor.focusFill(colorScheme)`,
// `KestovanColor.meta` (the secondary text colour of the current scheme), `KestovanColor.hex("#2C2C35")`.
// A view that forces a scheme on its subtree passes that scheme to the functions.
class PaletteQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KestovanColor)
    QML_SINGLETON
    Q_PROPERTY(QColor focusLight READ focusLight CONSTANT)
    Q_PROPERTY(QColor focusLightForeground READ focusLightForeground CONSTANT)
    Q_PROPERTY(QColor focusDark READ focusDark CONSTANT)
    Q_PROPERTY(QColor subtleOrange READ subtleOrange CONSTANT)
    // The secondary ("meta") and tertiary ("quiet") text colours of the current scheme.
    Q_PROPERTY(QColor meta READ meta NOTIFY colorSchemeChanged)
    Q_PROPERTY(QColor quiet READ quiet NOTIFY colorSchemeChanged)

public:
    explicit PaletteQml(QObject* parent = nullptr);
    static PaletteQml* create(QQmlEngine*, QJSEngine*) { return new PaletteQml; }

    QColor focusLight() const;
    QColor focusLightForeground() const;
    QColor focusDark() const;
    QColor subtleOrange() const;
    QColor meta() const;
    QColor quiet() const;

    Q_INVOKABLE QColor focusFill(int colorScheme) const;
    Q_INVOKABLE QColor composerWash(int colorScheme) const;
    Q_INVOKABLE QColor metaLabel(int colorScheme) const;
    Q_INVOKABLE QColor quietLabel(int colorScheme) const;
    Q_INVOKABLE QColor legibleText(const QColor& tint, int colorScheme) const;
    Q_INVOKABLE QColor legibleMark(const QColor& tint, int colorScheme) const;

    Q_INVOKABLE QColor hex(const QString& text) const;
    Q_INVOKABLE QString hexString(const QColor& color) const;
    // `color` at `opacity` (times its own alpha): "black at opacity 0.12".
    Q_INVOKABLE QColor withOpacity(const QColor& color, double opacity) const;

    // The system's semantic colours for a scheme.
    Q_INVOKABLE QColor primary(int colorScheme) const;
    Q_INVOKABLE QColor secondary(int colorScheme) const;
    Q_INVOKABLE QColor windowBackground(int colorScheme) const;
    Q_INVOKABLE QColor keyboardFocusIndicator(int colorScheme) const;
    Q_INVOKABLE QColor keyboardFocusHalo(int colorScheme) const;

signals:
    void colorSchemeChanged();
};
