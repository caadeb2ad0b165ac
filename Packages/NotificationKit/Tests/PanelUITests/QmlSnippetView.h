#pragma once

#include "PanelUI/QmlSupport/PanelUIModule.h"
#include "TestSupport/TemporaryHome.h"
#include "TestSupport/QuickItems.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <functional>

// A few lines of QML over Kestovan.PanelUI in a real offscreen window, clicked like a user
// would: items are found by objectName through the visual tree.
class QmlSnippetView {
public:
    // False (with the errors in `errors`) when the snippet does not load.
    bool load(const QString& qml, QSize size = QSize(520, 420), const QVariantMap& context = {})
    {
        PanelUIModule::install(*view.engine());
        for (auto it = context.begin(); it != context.end(); ++it)
            view.rootContext()->setContextProperty(it.key(), it.value());
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        const QString file = home.writeFile("snippet.qml",
                                            ("import QtQuick\nimport Kestovan.DesignSystem\nimport Kestovan.PanelUI\n" + qml).toUtf8());
        view.setSource(QUrl::fromLocalFile(file));
        for (const QQmlError& error : view.errors())
            errors += error.toString() + u'\n';
        if (view.status() != QQuickView::Ready)
            return false;
        view.show();
        return QTest::qWaitForWindowExposed(&view) && settle();
    }

    QQuickItem* root() const { return view.rootObject(); }

    // From the window's content item, so popups (which live in its overlay) are found too.
    QQuickItem* find(const QString& name) const { return find(view.contentItem(), name); }
    static QQuickItem* find(QQuickItem* item, const QString& name) { return QuickItems::named(item, name); }

    bool shows(const QString& name) const
    {
        QQuickItem* item = find(name);
        return item && item->isVisible() && item->width() > 0;
    }

    // Clicks the item's centre; false when it is missing or hidden.
    bool click(const QString& name)
    {
        QQuickItem* item = find(name);
        if (!item || !item->isVisible())
            return false;
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre);
        return settle();
    }

    // Lets bindings, layout and queued work run.
    bool settle()
    {
        QTest::qWait(30);
        return true;
    }

    bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

    TemporaryHome home;
    QQuickView view;
    QString errors;
};
