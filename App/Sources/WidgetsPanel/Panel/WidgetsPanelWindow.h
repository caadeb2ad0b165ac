#pragma once

#include "Panel/NotificationPanel.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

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
    // Whether the window is handing a key press to its items just now: what they do meanwhile
    // comes from the keyboard.
    bool isHandlingKeyPress() const { return m_handlingKeyPress; }

signals:
    void frameSet();
    // A key press that no item of the view took (also with none of them focused).
    void keyLeft(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        event->ignore();
        {
            const QScopedValueRollback handling(m_handlingKeyPress, true);
            NotificationPanel::keyPressEvent(event);
        }
        if (!event->isAccepted())
            emit keyLeft(*event);
    }

private:
    bool m_handlingKeyPress = false;
};
