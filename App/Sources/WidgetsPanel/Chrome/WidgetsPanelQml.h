#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QQmlEngine;

// The widgets panel's views: registers the QML types of "Kestovan.WidgetsPanel" (the detail
// bubble and backdrop outline shapes, the `WidgetViews` singleton) and says where the root
// and detail views are.
namespace WidgetsPanelQml {

// Registers the types once (before the first view loads).
void registerTypes();
// Registers the types and the design system's module with `engine`.
void install(QQmlEngine& engine);
QUrl rootView();
QUrl detailView();

}

// What the views read of the kinds, the registry, the chrome and the reveal, as the
// singleton `WidgetViews`. Every number a test checks is computed here.
class WidgetViews final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor focusLight READ focusLight CONSTANT)
    Q_PROPERTY(QColor focusLightForeground READ focusLightForeground CONSTANT)
    Q_PROPERTY(QColor focusDark READ focusDark CONSTANT)

public:
    using QObject::QObject;

    // The panel's three colours ("#E8E8F2", "#000000", "#454552"), made once.
    static QColor focusLight();
    static QColor focusLightForeground();
    static QColor focusDark();

    Q_INVOKABLE QString title(const QString& kind) const;
    Q_INVOKABLE QString summary(const QString& kind) const;
    Q_INVOKABLE QString symbol(const QString& kind) const;
    Q_INVOKABLE QColor tint(const QString& kind) const;
    Q_INVOKABLE QUrl cardView(const QString& kind) const;
    Q_INVOKABLE QUrl detailView(const QString& content) const;
    // The detail a placeholder card opens, or "".
    Q_INVOKABLE QString placeholderDetail(const QString& kind) const;
    // The details a kind's card opens, as raw values.
    Q_INVOKABLE QStringList cardDetails(const QString& kind) const;
    // 158 for "medium", 340 for "large".
    Q_INVOKABLE double cardHeight(const QString& size) const;
    // {scaleX, scaleY, offsetX, outlineOpacity, contentOpacity, opacity}.
    Q_INVOKABLE QVariantMap revealGeometry(double progress, bool absorbing) const;
    Q_INVOKABLE double caretAnchor(double caretCenterY, double height) const;
    // The title of a detail content's placeholder.
    Q_INVOKABLE QString detailTitle(const QString& content) const;
    // The date card's lines for the tick at `instant` (seconds since 2001), in the zone and
    // locale of `time` (a WidgetTime): the wide weekday name, and the day of the month and
    // the wide month name in the locale's order.
    Q_INVOKABLE QString weekdayName(QObject* time, double instant) const;
    Q_INVOKABLE QString dayAndMonth(QObject* time, double instant) const;
    // Whether a drop of `text` on the card of `target` moves a kind; does the move when so.
    Q_INVOKABLE bool drop(QObject* layout, const QString& text, const QString& target) const;
    // Whether a key press opens the context menu of the control with the keyboard: the menu
    // key, or Shift+F10.
    Q_INVOKABLE bool opensMenu(int key, int modifiers) const { return isMenuKey(key, Qt::KeyboardModifiers(modifiers)); }
    static bool isMenuKey(int key, Qt::KeyboardModifiers modifiers);
    // How far a key press moves the item with the keyboard in its list: -1 for Control+Up or
    // Alt+Up, 1 for Control+Down or Alt+Down, 0 for any other press.
    Q_INVOKABLE int moveStep(int key, int modifiers) const;
};
