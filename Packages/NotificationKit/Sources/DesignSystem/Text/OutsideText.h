#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// What a view shows of an outside text that no model of ours hands it ready (see ViewText):
// `text: OutsideText.line(player.title)`. The text given stays whole where it came from.
class OutsideText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static OutsideText* create(QQmlEngine*, QJSEngine*) { return new OutsideText; }

    // For one to three elided lines.
    Q_INVOKABLE static QString line(const QString& text);
    // For a text shown whole.
    Q_INVOKABLE static QString block(const QString& text);
};
