#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Turns the opaque notification values that models hand to QML (the banner queue's `item`)
// into the values a card reads.
class PanelItemValues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    // The card values of a notification item; empty for anything else.
    Q_INVOKABLE QVariantMap card(const QVariant& item) const;
};
