#include "DesignSystem/Gallery/SceneRenderer.h"

#include "DesignSystem/DesignSystemModule.h"

#include <QAbstractAnimation>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Animations advance on a clock of their own while a scene renders: one frame's worth per
// step, however long the machine takes for it. A busy machine then draws the same picture
// as an idle one, instead of one caught mid-animation.
class SteppedAnimationClock final : public QAnimationDriver {
public:
    static constexpr int frameMilliseconds = 16;

    SteppedAnimationClock() { install(); }
    ~SteppedAnimationClock() override { uninstall(); }

    void advance() override
    {
        m_elapsed += frameMilliseconds;
        advanceAnimation();
    }
    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

// Whether `item` is still fetching its content: a status whose value is named "Loading", as
// images, loaders and our own pictures read off the GUI thread have.
bool isLoading(const QQuickItem* item)
{
    const QMetaObject* meta = item->metaObject();
    const int index = meta->indexOfProperty("status");
    if (index < 0)
        return false;
    const QMetaProperty status = meta->property(index);
    if (!status.isEnumType())
        return false;
    const char* name = status.enumerator().valueToKey(status.read(item).toInt());
    return name && qstrcmp(name, "Loading") == 0;
}

bool anythingLoading(const QQuickItem* item)
{
    if (isLoading(item))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), anythingLoading);
}

// Lets queued work run and the animations move on by `milliseconds` of their own clock.
void runAnimations(SteppedAnimationClock& clock, int milliseconds)
{
    for (int elapsed = 0; elapsed < milliseconds; elapsed += SteppedAnimationClock::frameMilliseconds) {
        QCoreApplication::processEvents();
        clock.advance();
    }
    QCoreApplication::processEvents();
}

// Waits, on the wall clock and with a generous limit, until `done` holds; false if it never does.
bool waitUntil(const std::function<bool()>& done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::yieldCurrentThread();
    }
    return true;
}

constexpr int loadingLimitMilliseconds = 20000;

}

SceneRenderer::Result SceneRenderer::render(const QUrl& source, const QVariantMap& initialProperties, int extraSettleMilliseconds)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    SteppedAnimationClock clock;

    QQmlEngine engine;
    DesignSystemModule::install(engine);
    QQmlComponent component(&engine, source, QQmlComponent::PreferSynchronous);
    if (!waitUntil([&] { return !component.isLoading(); }, loadingLimitMilliseconds))
        return { {}, QStringLiteral("the scene did not load") };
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

    // The scene's animations run to their end on the stepped clock; content that arrives
    // later (loaders, images, and whatever work the scene says it is busy with) is waited
    // for, and what it starts runs to its end as well.
    const int settle = std::max(item->property("settleMilliseconds").toInt() + extraSettleMilliseconds, 50);
    runAnimations(clock, settle);
    const auto loading = [&] { return anythingLoading(window.contentItem()) || item->property("isBusy").toBool(); };
    if (loading()) {
        if (!waitUntil([&] { return !loading(); }, loadingLimitMilliseconds))
            return { {}, QStringLiteral("the scene's content did not finish loading") };
        runAnimations(clock, settle);
    }

    QImage image = window.grabWindow();
    window.hide();
    object.reset();
    if (image.isNull())
        return { {}, QStringLiteral("the window could not be grabbed") };
    return { image.convertToFormat(QImage::Format_ARGB32), {} };
}
