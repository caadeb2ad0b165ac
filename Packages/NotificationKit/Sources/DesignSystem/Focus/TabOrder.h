#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Tab goes through items in the order of their parent's children. A view that makes its
// rows as they scroll near (a ListView) adds each new row after the others, so a row made
// again above the viewport would come last, and Shift+Tab would leave the list there. A row
// placed here stands among its siblings in the order of their index.
class TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TabOrder(QObject* parent = nullptr);

    // Moves `item` among its parent's children so that those with a number in `indexProperty`
    // stand in its order; children without one keep their places.
    Q_INVOKABLE void placeByIndex(QQuickItem* item, const QString& indexProperty = QStringLiteral("index"));
};
