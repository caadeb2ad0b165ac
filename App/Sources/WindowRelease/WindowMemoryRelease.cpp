#include "WindowRelease/WindowMemoryRelease.h"

#include "PanelUI/Media/MediaProbeTool.h"

#include <QEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void WindowMemoryRelease::trimHeap()
{
#ifdef __GLIBC__
    // Freed memory otherwise stays in the C heap's free lists, and the process keeps its
    // peak size: hand whole pages back.
    malloc_trim(0);
#endif
}

WindowMemoryRelease::WindowMemoryRelease(QQuickView& window)
    : QObject(&window)
    , m_window(window)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMs);
    connect(&m_timer, &QTimer::timeout, this, &WindowMemoryRelease::release);
    m_window.installEventFilter(this);
}

WindowMemoryRelease::~WindowMemoryRelease()
{
    m_window.removeEventFilter(this);
}

bool WindowMemoryRelease::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window) {
        // Show comes before the window is mapped and draws: the released pages load in time
        // for its first frame.
        if (event->type() == QEvent::Show)
            windowWillShow();
        else if (event->type() == QEvent::Hide)
            // After the hide has run its course (a close destroys the native window after it).
            QMetaObject::invokeMethod(this, &WindowMemoryRelease::windowHidden, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void WindowMemoryRelease::windowWillShow()
{
    m_timer.stop();
    if (m_released) {
        m_released = false;
        setRootReleased(false);
    }
}

void WindowMemoryRelease::windowHidden()
{
    if (m_window.isVisible())
        return;
    m_window.releaseResources();
    // Collected first, so the trim below finds the compiled views of a burst's cards unused.
    if (QQmlEngine* qml = m_window.engine())
        qml->collectGarbage();
    // The compiled views no item uses once this hide's deletions have run. A view still
    // absorbing then (a conversation, a detail) keeps its own: trimming them after it goes
    // saves little and makes reopening it load them again.
    QPointer<QQuickView> window(&m_window);
    QTimer::singleShot(0, this, [window] {
        if (QQmlEngine* qml = window ? window->engine() : nullptr)
            qml->trimComponentCache();
    });
    m_timer.start();
}

void WindowMemoryRelease::release()
{
    if (m_window.isVisible())
        return;
    m_released = true;
    setRootReleased(true);
    // The pages the view let go of are deleted later: the rest of the release comes after.
    QMetaObject::invokeMethod(this, &WindowMemoryRelease::finishRelease, Qt::QueuedConnection);
}

void WindowMemoryRelease::finishRelease()
{
    if (m_window.isVisible() || !m_released)
        return;
    // Items that left the window since it hid (a conversation, a page, a scene) keep their
    // scene graph nodes, and with them the pixmaps the software renderer painted them into,
    // until the scene graph synchronises again, which a hidden window never does. A grab
    // synchronises and draws once without showing anything; a GPU render loop is left as it
    // is. A window closed from its frame has lost its native window but not its backing
    // store: it gets one, unmapped, for the draw.
    if (m_window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        const bool closed = !m_window.handle();
        if (closed)
            m_window.create();
        drawOnceAtOnePixel();
        if (closed)
            m_window.destroy();
    }
    if (QQmlEngine* qml = m_window.engine()) {
        qml->collectGarbage();
        qml->trimComponentCache();
    }
    // Icons and pixmaps drawn for the window's controls, kept by Qt for a later draw.
    QPixmapCache::clear();
    // Nothing shows media now: the media probe tool ends until a view asks again.
    MediaProbeTool::release();
    trimHeap();
    ++m_releases;
    emit released();
}

void WindowMemoryRelease::drawOnceAtOnePixel()
{
    // The software render loop keeps the window's backing store (on X11 a shared-memory image
    // of the whole window, 3 MB for the panel) for the window's life and fits it to the
    // window's size whenever it draws. Drawn once at one pixel, it shrinks to that; the first
    // frame after the next show makes it whole again. The view's content keeps its size: in
    // this mode a resize of the window leaves the root item as it is.
    const QRect kept = m_window.geometry();
    const QQuickView::ResizeMode mode = m_window.resizeMode();
    const QSize minimum = m_window.minimumSize();
    m_window.setResizeMode(QQuickView::SizeViewToRootObject);
    m_window.setMinimumSize(QSize(1, 1));
    m_window.resize(1, 1);
    m_window.grabWindow();
    m_window.setMinimumSize(minimum);
    m_window.setGeometry(kept);
    m_window.setResizeMode(mode);
}

void WindowMemoryRelease::setRootReleased(bool released)
{
    QQuickItem* root = m_window.rootObject();
    if (root && root->metaObject()->indexOfProperty(rootProperty) >= 0)
        root->setProperty(rootProperty, released);
}

void WindowMemoryRelease::afterWindowGone(QQmlEngine* engine)
{
    QPointer<QQmlEngine> kept(engine);
    // Later than the window's deleteLater and the deletions its items queue.
    QTimer::singleShot(delayMs, [kept] {
        if (kept) {
            kept->collectGarbage();
            kept->trimComponentCache();
        }
        trimHeap();
    });
}
