#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QStringList>

#include <functional>

// What a view's text items (Text, TextEdit) show, for tests that feed views foreign text:
// notification, chat and calendar text must be shown as written, never read as markup.
namespace ShownText {

inline bool isTextItem(const QQuickItem* item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
}

inline void forEachTextItem(QQuickItem* root, const std::function<void(QQuickItem*)>& visit)
{
    if (!root)
        return;
    if (isTextItem(root))
        visit(root);
    for (QQuickItem* child : root->childItems())
        forEachTextItem(child, visit);
}

// The visible text items under `root` whose text is exactly `raw`.
inline QList<QQuickItem*> showing(QQuickItem* root, const QString& raw)
{
    QList<QQuickItem*> found;
    forEachTextItem(root, [&](QQuickItem* item) {
        if (item->isVisible() && item->property("text").toString() == raw)
            found.append(item);
    });
    return found;
}

// The text items under `root` that would read their text as markup (any format but plain),
// each as "objectName: text".
inline QStringList readingMarkup(QQuickItem* root)
{
    QStringList found;
    forEachTextItem(root, [&](QQuickItem* item) {
        if (item->property("textFormat").toInt() != 0) // Text.PlainText and TextEdit.PlainText
            found.append(item->objectName() + QStringLiteral(": ") + item->property("text").toString());
    });
    return found;
}

// The link a click anywhere on `item` would follow ("" for none), probed every 2 px.
inline QString linkUnder(QQuickItem* item)
{
    for (qreal y = 0; y < item->height(); y += 2)
        for (qreal x = 0; x < item->width(); x += 2) {
            QString link;
            QMetaObject::invokeMethod(item, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (!link.isEmpty())
                return link;
        }
    return QString();
}

}
