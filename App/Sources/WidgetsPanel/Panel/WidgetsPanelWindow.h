#pragma once

#include "Panel/NotificationPanel.h"

#include <QKeyEvent>

// The widgets panel's window and its detail window: frameless, see-through, above other
// windows, out of the task bar, taking the keyboard while open, like the notification
// panel's. Says when its frame is set, so a window beside it can follow.
class WidgetsPanelWindow final : public NotificationPanel {
    Q_OBJECT
public:
    using NotificationPanel::NotificationPanel;

    void setFrame(const QRectF& frame) override
    {
        NotificationPanel::setFrame(frame);
        emit frameSet();
    }
    // Shows the window in front without giving it the keyboard.
    void orderFrontRegardless()
    {
        show();
        raise();
    }

signals:
    void frameSet();
    // A key press that no item of the view took (also with none of them focused).
    void keyLeft(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        event->ignore();
        NotificationPanel::keyPressEvent(event);
        if (!event->isAccepted())
            emit keyLeft(*event);
    }
};
