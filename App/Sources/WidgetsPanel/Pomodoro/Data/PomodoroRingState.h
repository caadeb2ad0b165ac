#pragma once

#include "WidgetsPanel/Pomodoro/Data/PomodoroRingGeometry.h"

#include <QObject>
#include <QPointer>

class PomodoroEngine;

// What the pomodoro ring shows at the instant `now` and its pointer state: the drawing's
// sizes, the arc's mode and fraction, the centre's texts, and the drag that sets the length
// (`draggable`, the detail panel's ring) with the cursor it shows. The view only draws this
// and forwards the pointer. The cursor is the view's `cursorShape`; `cursorPushed` keeps the
// push/pop bookkeeping: at most one cursor is pushed and every way out pops it.
class PomodoroRingState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* timer READ timerObject WRITE setTimer NOTIFY changed)
    Q_PROPERTY(double diameter READ diameter WRITE setDiameter NOTIFY changed)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY changed)
    Q_PROPERTY(bool draggable READ draggable WRITE setDraggable NOTIFY changed)
    Q_PROPERTY(double now READ now WRITE setNow NOTIFY changed)

    Q_PROPERTY(double outerSize READ outerSize NOTIFY changed)
    Q_PROPERTY(double majorTickWidth READ majorTickWidth NOTIFY changed)
    Q_PROPERTY(double majorTickLength READ majorTickLength NOTIFY changed)
    Q_PROPERTY(double minorTickWidth READ minorTickWidth NOTIFY changed)
    Q_PROPERTY(double minorTickLength READ minorTickLength NOTIFY changed)
    Q_PROPERTY(double tickRadius READ tickRadius NOTIFY changed)
    Q_PROPERTY(double knobSize READ knobSize NOTIFY changed)
    Q_PROPERTY(double centreButtonSize READ centreButtonSize NOTIFY changed)

    Q_PROPERTY(bool progressMode READ progressMode NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(bool showsKnob READ showsKnob NOTIFY changed)
    Q_PROPERTY(bool hasDragArea READ hasDragArea NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY changed)
    Q_PROPERTY(bool cursorPushed READ cursorPushed NOTIFY changed)
    Q_PROPERTY(int cursorShape READ cursorShape NOTIFY changed)

public:
    explicit PomodoroRingState(QObject* parent = nullptr);
    ~PomodoroRingState() override;

    QObject* timerObject() const;
    void setTimer(QObject* timer);
    double diameter() const { return m_diameter; }
    void setDiameter(double diameter);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double lineWidth);
    bool draggable() const { return m_draggable; }
    void setDraggable(bool draggable);
    double now() const { return m_now; }
    void setNow(double now);

    double outerSize() const { return metrics().outer; }
    double majorTickWidth() const { return metrics().majorTickWidth; }
    double majorTickLength() const { return metrics().majorTickLength; }
    double minorTickWidth() const { return metrics().minorTickWidth; }
    double minorTickLength() const { return metrics().minorTickLength; }
    double tickRadius() const { return metrics().tickRadius; }
    double knobSize() const { return metrics().knob; }
    double centreButtonSize() const { return metrics().centreButton; }

    bool progressMode() const;
    double fraction() const;
    bool showsKnob() const { return !progressMode(); }
    bool hasDragArea() const;
    bool buttonEnabled() const;
    QString timeText() const;
    QString buttonLabel() const;
    bool isDragging() const { return m_isDragging; }
    bool cursorPushed() const { return m_pushedCursor != Qt::ArrowCursor; }
    // The cursor pushed (open or closed hand), or the arrow when none is.
    int cursorShape() const { return int(m_pushedCursor); }

    // The pointer over the drag area (ignored while dragging).
    Q_INVOKABLE void hoverEntered();
    Q_INVOKABLE void hoverExited();
    // Each movement of a drag, in the drag area's coordinates.
    Q_INVOKABLE void dragMoved(double x, double y);
    Q_INVOKABLE void dragEnded();
    // A key's step of the ring's length (the arrows on the centre): pauses as a drag does.
    Q_INVOKABLE void stepByKey(int steps);
    // The ring leaves the screen.
    Q_INVOKABLE void disappeared();
    // The centre button.
    Q_INVOKABLE void toggle();

signals:
    void changed();

private:
    PomodoroRingGeometry::Metrics metrics() const;
    void push(Qt::CursorShape cursor);
    void pop();

    QPointer<PomodoroEngine> m_timer;
    double m_diameter = 92;
    double m_lineWidth = 7;
    bool m_draggable = false;
    double m_now = 0;
    bool m_isDragging = false;
    Qt::CursorShape m_pushedCursor = Qt::ArrowCursor;
};
