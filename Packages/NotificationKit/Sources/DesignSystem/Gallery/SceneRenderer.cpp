#include "DesignSystem/Gallery/SceneRenderer.h"

#include "DesignSystem/DesignSystemModule.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

void wait(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (timer.elapsed() < milliseconds);
}

}

SceneRenderer::Result SceneRenderer::render(const QUrl& source, const QVariantMap& initialProperties, int extraSettleMilliseconds)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QQmlEngine engine;
    DesignSystemModule::install(engine);
    QQmlComponent component(&engine, source, QQmlComponent::PreferSynchronous);
    if (component.isLoading())
        wait(0);
    if (component.isError())
        return { {}, component.errorString() };

    QQuickWindow window;
    window.setColor(Qt::transparent);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(initialProperties));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (!item)
        return { {}, component.isError() ? component.errorString() : QStringLiteral("the scene's root is not an item") };
    item->setParentItem(window.contentItem());

    const qreal width = item->width() > 0 ? item->width() : item->implicitWidth();
    const qreal height = item->height() > 0 ? item->height() : item->implicitHeight();
    if (width <= 0 || height <= 0)
        return { {}, QStringLiteral("the scene has no size") };
    item->setSize({ width, height });
    window.resize(int(std::ceil(width)), int(std::ceil(height)));
    window.show();

    const int settle = item->property("settleMilliseconds").toInt() + extraSettleMilliseconds;
    wait(std::max(settle, 50));

    QImage image = window.grabWindow();
    window.hide();
    object.reset();
    if (image.isNull())
        return { {}, QStringLiteral("the window could not be grabbed") };
    return { image.convertToFormat(QImage::Format_ARGB32), {} };
}
