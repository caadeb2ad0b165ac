#pragma once

#include <QObject>
#include <QPointF>

// Pointer events that go to other applications, as the panels need them: a mouse-down
// anywhere outside the program's own windows closes an open panel; the pointer resting at a
// screen edge opens the widgets panel. Locations are in Qt's global screen space.
class GlobalEventMonitor : public QObject {
    Q_OBJECT
public:
    // The instance the program uses (the one given to setShared(), else the system one).
    static GlobalEventMonitor& shared();
    static void setShared(GlobalEventMonitor* monitor);

    // Whether any mouse button is held right now.
    virtual bool isMouseButtonPressed() const = 0;
    // Whether this session can report other applications' events at all.
    virtual bool isAvailable() const = 0;
    // Pointer motion is reported only while asked for (it wakes the program on every move).
    virtual void setReportsPointerMotion(bool reports) { m_reportsPointerMotion = reports; }
    bool reportsPointerMotion() const { return m_reportsPointerMotion; }

signals:
    // A left or right button went down in another application. `synthesized` marks clicks
    // the program posted itself (its automation of other applications).
    void mouseDown(QPointF location, bool synthesized);
    // The pointer moved over another application or the desktop.
    void mouseMoved(QPointF location);

protected:
    using QObject::QObject;

private:
    bool m_reportsPointerMotion = false;
};

// Events a test or the sample run posts by hand.
class ScriptedEventMonitor final : public GlobalEventMonitor {
    Q_OBJECT
public:
    using GlobalEventMonitor::GlobalEventMonitor;

    bool isMouseButtonPressed() const override { return m_pressed; }
    bool isAvailable() const override { return true; }

    void setMouseButtonPressed(bool pressed) { m_pressed = pressed; }
    void postMouseDown(QPointF location, bool synthesized = false) { emit mouseDown(location, synthesized); }
    void postMouseMoved(QPointF location) { emit mouseMoved(location); }

private:
    bool m_pressed = false;
};
