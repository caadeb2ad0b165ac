#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The conversation view's colour rules as QML calls them.
class ConversationStyle final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ConversationStyle* create(QQmlEngine*, QJSEngine*) { return new ConversationStyle; }

    // {fill, text, hasDarkFill} of the user's own bubbles in the app's colours.
    Q_INVOKABLE QVariantMap ownBubble(const QString& bundleID, int colorScheme) const;
};
