#pragma once

#include "NotificationModels/NotificationItem.h"

#include <QObject>
#include <QRect>
#include <QSizeF>

#include <optional>

// The window that holds the banner stack, as the banner controller drives it. Frames are
// in Qt's screen space (origin at the top left). The signals carry the user's doings on
// the banner view.
class BannerSurface : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isVisible() const = 0;
    // Shows the window above others without taking focus from the active application.
    virtual void orderFront() = 0;
    virtual void orderOut() = 0;
    virtual QRect frame() const = 0;
    virtual void setFrame(const QRect& frame) = 0;
    // The area of the main screen that windows may use; nothing without a screen.
    virtual std::optional<QRect> mainScreenAvailableFrame() const = 0;
    virtual bool containsPointer() const = 0;

signals:
    void openRequested(const NotificationItem& item);
    void replyRequested(const NotificationItem& item);
    void dismissRequested(const NotificationItem& item);
    void closeRequested(const NotificationItem& item);
    void actionCompleted(const NotificationItem& item);
    void hoverChanged(bool isHovered);
    void contentSizeChanged(const QSizeF& size);
    // Screens were added, removed or rearranged, or the machine woke.
    void screensChanged();
};
