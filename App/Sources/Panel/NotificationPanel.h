#pragma once

#include "Panel/WindowFrameAnimator.h"
#include "WindowRelease/WindowMemoryRelease.h"

#include <QQuickView>

class Screens;

// The window of the notification panel (both layouts) and of the program's own banners:
// frameless, see-through, above other windows, left out of the task bar and window cycling.
// Its owner sets its content and frame before showing it. The frame is kept exactly as set
// (fractions too) in Qt's global space; the window system gets it rounded.
class NotificationPanel : public QQuickView, public AnimatedWindow {
    Q_OBJECT
public:
    explicit NotificationPanel(Screens& screens, QWindow* parent = nullptr);

    QRectF frame() const override { return m_frame; }
    void setFrame(const QRectF& frame) override;
    double opacity() const override { return QQuickView::opacity(); }
    void setOpacity(double opacity) override { QQuickView::setOpacity(opacity); }
    bool hasScreen() const override;

    // Shows the window in front and gives it the keyboard (the panel takes Escape and replies),
    // unless told to leave the keyboard where it is (a panel shown beside the settings).
    void orderFront(bool takesKeyboard = true);
    // Hides the window; its release gives back what drawing it held: the scene graph's
    // caches, the QML garbage of the cards it showed, and the heap pages their memory freed.
    void orderOut();
    WindowMemoryRelease& memoryRelease() { return m_memory; }
    // Whether a popup (a context menu, the "More" list) is open over the view.
    bool hasOpenPopup() const;
    // Closes every open popup; false when none was open.
    bool closePopups();
    // Whether an open popup keeps Escape for its own keys (it does not close on it, as the
    // snooze popover's custom picker, where Escape goes back to the list).
    bool popupKeepsEscape() const;

private:
    Screens& m_screens;
    QRectF m_frame;
    WindowMemoryRelease m_memory;
};
