#pragma once

#include "Banners/BannerSurface.h"

#include <QQuickView>
#include <QVariant>

class NotificationActionService;
class NotificationBannerQueue;
class PanelPreferences;

// The banner window: frameless, above other windows, never taking focus, showing the
// panel's banner view over the queue and the panel preferences (its cards follow the design
// mode). Geometry is set by the banner controller.
class BannerWindow final : public BannerSurface {
    Q_OBJECT

public:
    BannerWindow(NotificationBannerQueue& queue, NotificationActionService& actionService, PanelPreferences& preferences,
                 QObject* parent = nullptr);
    ~BannerWindow() override;

    bool isVisible() const override { return m_view.isVisible(); }
    void orderFront() override;
    void orderOut() override;
    QRect frame() const override { return m_view.geometry(); }
    void setFrame(const QRect& frame) override { m_view.setGeometry(frame); }
    // The screen under the pointer stands for the main screen, else the primary one.
    std::optional<QRect> mainScreenAvailableFrame() const override;
    bool containsPointer() const override;

    QQuickView& view() { return m_view; }
    // The QML errors of the load; empty when the view is up.
    QString errors() const;

private slots:
    void viewOpened(const QVariant& item);
    void viewReplied(const QVariant& item);
    void viewDismissed(const QVariant& item);
    void viewClosed(const QVariant& item);
    void viewCompletedAction(const QVariant& item);
    void viewHoverChanged(bool isHovered);
    void viewSizeChanged(const QSizeF& size);

private:
    void watchScreen(QScreen* screen);

    QQuickView m_view;
};
