#pragma once

#include <QList>
#include <algorithm>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

// One display as the window system describes it. Both rectangles are in Qt's global screen
// space: device-independent pixels, origin at the top left of the primary screen, y downwards.
struct ScreenInfo {
    QString name;
    QRectF frame;          // the whole screen
    QRectF visibleFrame;   // without the menu bar (top panel) and the dock
    friend bool operator==(const ScreenInfo&, const ScreenInfo&) = default;

    // The height of the bar along the top edge: how far the visible frame starts below the
    // frame's top. 0 when the screen has none (hidden bar, or a secondary screen without one).
    double menuBarHeight() const { return std::max(0.0, visibleFrame.top() - frame.top()); }
};

// The displays, the pointer position and the events that change them. Code above the platform
// layer asks this interface only: `SystemScreens` reads Qt's screens, `ScriptedScreens` is set
// by tests. Main thread only.
class Screens : public QObject {
    Q_OBJECT
public:
    // The instance the program uses: the one given to setShared(), else a SystemScreens
    // created on first use (which needs a QGuiApplication).
    static Screens& shared();
    // Replaces the shared instance (not owned); nullptr goes back to the system one.
    static void setShared(Screens* screens);

    // Every screen in the system's order; the primary screen (the one with the menu bar) first.
    virtual QList<ScreenInfo> screens() const = 0;
    // The pointer in global screen space.
    virtual QPointF mouseLocation() const = 0;

    // The primary screen, if any screen exists.
    std::optional<ScreenInfo> mainScreen() const;
    // The first screen whose frame contains `point` (right and bottom edges excluded).
    std::optional<ScreenInfo> screenContaining(QPointF point) const;
    // The screen under the pointer, else the main screen; nothing when there is no screen.
    std::optional<ScreenInfo> screenUnderMouse() const;

signals:
    // Screens were added or removed, or a frame or visible frame changed.
    void screensChanged();
    // The machine woke from sleep.
    void didWake();

protected:
    using QObject::QObject;
};

// A point lies in a rectangle when minX <= x < maxX and minY <= y < maxY, so two screens that
// share an edge never both contain a point on it.
bool rectContainsPoint(const QRectF& rect, QPointF point);

// Screens a test (or a demo) describes; changes emit the same signals as the real ones.
class ScriptedScreens final : public Screens {
    Q_OBJECT
public:
    explicit ScriptedScreens(QList<ScreenInfo> screens = {}, QObject* parent = nullptr);

    QList<ScreenInfo> screens() const override { return m_screens; }
    QPointF mouseLocation() const override { return m_mouse; }

    // Emits screensChanged().
    void setScreens(QList<ScreenInfo> screens);
    void setMouseLocation(QPointF point) { m_mouse = point; }
    // Emits didWake().
    void simulateWake() { emit didWake(); }

    // A screen of `size` at `origin` with a bar of `menuBarHeight` at the top and nothing else
    // taken off, as the tests' fixtures describe them.
    static ScreenInfo screen(const QString& name, QRectF frame, double menuBarHeight);

private:
    QList<ScreenInfo> m_screens;
    QPointF m_mouse;
};

// Qt's screens of this session (X11 or offscreen): frames from QScreen::geometry(), visible
// frames from QScreen::availableGeometry(), the pointer from QCursor. Wake from sleep is not
// observed on Linux: didWake() never fires.
class SystemScreens final : public Screens {
    Q_OBJECT
public:
    explicit SystemScreens(QObject* parent = nullptr);

    QList<ScreenInfo> screens() const override;
    QPointF mouseLocation() const override;

private:
    void watch(class QScreen* screen);
};
