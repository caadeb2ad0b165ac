#pragma once

#include <functional>

class PanelNavigation;

// What every presenter of the notification panel offers, and the coordinator too.
class NotificationPresenter {
public:
    using VisibilityCallback = std::function<void(bool)>;

    virtual ~NotificationPresenter() = default;

    // Called with true when the panel starts showing and with false when it starts hiding.
    virtual void setOnVisibilityChange(VisibilityCallback callback) = 0;
    // Less than 1 s since the panel was last hidden.
    virtual bool wasHiddenRecently() const = 0;
    // Set at the start of show(), cleared at the start of hide().
    virtual bool isVisible() const = 0;
    virtual PanelNavigation& navigation() = 0;
    // Shows the panel on the screen under the pointer; nothing when visible.
    virtual void show() = 0;
    // Slides the panel out; nothing when hidden.
    virtual void hide() = 0;

    void toggle()
    {
        if (isVisible())
            hide();
        else
            show();
    }
};
