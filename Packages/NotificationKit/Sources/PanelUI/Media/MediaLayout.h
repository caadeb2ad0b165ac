/*
 * Exposes two stateless sizing calls to QML as a singleton.
 */
#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The media views' sizing rules as QML calls them.
class MediaLayout final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The QML engine takes ownership of the object returned here, so nothing else may delete it.
    static MediaLayout* create(QQmlEngine*, QJSEngine*) { return new MediaLayout; }

    Q_INVOKABLE QSizeF imageDisplaySize(const QSizeF& natural, const QSizeF& area) const;
    Q_INVOKABLE QSizeF videoFit(double aspectRatio, const QSizeF& box) const;
};
