#pragma once

#include <QObject>
#include <QTimer>

class QEvent;
class QQmlEngine;
class QQuickView;

// One way every window of the program gives back what only its open state needed, once it
// hides (its owner's hide, its close button, the window manager):
//   at once   the scene graph's caches, the QML garbage, then the compiled views no item
//             uses any more;
//   a second  later, if still hidden: the view's root is told `windowReleased` (its
//             Loaders of pages and scenes go inactive), the hidden scene is synchronised
//             and drawn once at one pixel (the software renderer's backing store shrinks and
//             the dropped items' drawings go), garbage again and unused compiled views,
//             Qt's cache of drawn icons and pixmaps is emptied, the media probe tool ends and
//             the C heap hands its free pages back.
// Showing the window again clears `windowReleased` before its first frame, so it draws what
// it showed before. A view opts in to the root property by declaring
// `property bool windowReleased: false`; a view without it keeps its items.
class WindowMemoryRelease final : public QObject {
    Q_OBJECT
public:
    // How long after the hide the window lets go of what the hide made unused meanwhile (a
    // conversation absorbs into its card, a detail shrinks into its card).
    static constexpr int delayMs = 1000;
    // The root property a view declares to drop its open state while released.
    static constexpr const char* rootProperty = "windowReleased";

    explicit WindowMemoryRelease(QQuickView& window);
    ~WindowMemoryRelease() override;

    // Whether the window's release ran since it last showed.
    bool isReleased() const { return m_released; }
    // How many releases ran (tests and measurements watch it).
    int releases() const { return m_releases; }

    // What is left of the program's QML once a window's items are gone for good (a window
    // destroyed on close): garbage, unused compiled views, the heap's free pages. Runs after
    // the pending deletions; nothing when the engine went too.
    static void afterWindowGone(QQmlEngine* engine);
    // Hands the C heap's free pages back to the system (a view let go of megabytes).
    static void trimHeap();

signals:
    void released();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void windowHidden();
    void windowWillShow();
    void release();
    void finishRelease();
    // Synchronises the hidden scene and draws it once, one pixel large.
    void drawOnceAtOnePixel();
    void setRootReleased(bool released);

    QQuickView& m_window;
    QTimer m_timer;
    bool m_released = false;
    int m_releases = 0;
};
