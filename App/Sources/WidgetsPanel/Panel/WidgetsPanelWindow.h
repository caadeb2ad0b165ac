#pragma once

#include "Panel/NotificationPanel.h"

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
};
