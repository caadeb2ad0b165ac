#pragma once

#include "Clock/Date.h"
#include "Panel/NotificationPanel.h"
#include "Panel/NotificationPresenter.h"
#include "Panel/PresenterServices.h"
#include "PanelUI/Panel/PanelRootModel.h"

#include <QLoggingCategory>
#include <QObject>

#include <memory>

// A presenter of the notification panel: one window at the right edge of the screen under
// the pointer that slides in and out, closes on a click elsewhere and on Escape (which first
// closes an open conversation). The two layouts differ in their root view, in the region
// that counts as the panel for clicks, and in what a click on the window's empty room does.
//
// Geometry rules work in the bottom-left screen space; the window is placed in Qt's space,
// converted once here.
class SlidingPanelPresenter : public QObject, public NotificationPresenter {
    Q_OBJECT
public:
    ~SlidingPanelPresenter() override;

    void setOnVisibilityChange(VisibilityCallback callback) override { m_onVisibilityChange = std::move(callback); }
    bool wasHiddenRecently() const override;
    bool isVisible() const override { return m_isVisible; }
    PanelNavigation& navigation() override { return m_root->navigation(); }
    void show() override;
    void hide() override;
    // Shows the panel as show() does but leaves the keyboard with the window that has it: a
    // panel shown beside the settings as a preview of a page.
    void showWithoutKeyboard();
    // Gives the shown panel the keyboard again (a window over it closed); nothing while hidden.
    void takeKeyboard();
    // Whether the panel's window has the keyboard.
    bool hasKeyboard() const { return m_panel.isActive(); }

    NotificationPanel& window() { return m_panel; }
    PanelRootModel& rootModel() { return *m_root; }
    // The QML errors of loading the root view; empty when it is up.
    QString errors() const;
    // Whether the close-on-click and Escape monitors are installed (while visible).
    bool hasMonitors() const { return m_monitorsInstalled; }

    // A mouse-down in another application, at a point in Qt's global space.
    void handleExternalClick(QPointF point);
    // A mouse-down delivered to the panel window, at a point in Qt's global space.
    void handleInternalPanelClick(QPointF point);

protected:
    SlidingPanelPresenter(const PresenterServices& services, PanelRootModel::Layout layout, const QUrl& rootView,
                          const QLoggingCategory& log, QObject* parent);

    // The window's area that counts as the panel, for a window frame in bottom-left space.
    virtual QRectF panelRegion(const QRectF& frame) = 0;
    // What a mouse-down in the window's empty room does while no conversation is open.
    virtual void emptyRoomClicked(QPointF bottomLeftPoint) = 0;

    const QLoggingCategory& log() const { return m_log; }

private:
    void present(bool takesKeyboard);
    bool eventFilter(QObject* watched, QEvent* event) override;
    WindowFrameAnimator& animator();
    QRectF primaryFrame() const;
    QRectF frameBottomLeft() const;
    bool isInPanelOrConversation(QPointF bottomLeftPoint, const QRectF& frame);
    void installMonitors();
    void removeMonitors();
    // While no conversation is open only the list column takes the pointer: a window beside
    // the panel (the settings window) stays usable up to the column's edge.
    void updatePointerRegion();

    PresenterServices m_services;
    const QLoggingCategory& m_log;
    NotificationPanel m_panel;
    std::unique_ptr<PanelRootModel> m_root;
    std::unique_ptr<WindowFrameAnimator> m_animator;
    QMetaObject::Connection m_externalClicks;
    bool m_monitorsInstalled = false;
    bool m_isVisible = false;
    std::optional<Date> m_lastHiddenAt;
    VisibilityCallback m_onVisibilityChange;
};

// The side-panel layouts: the list column, the rightmost 420 pt, always counts as the panel.
class PanelController final : public SlidingPanelPresenter {
    Q_OBJECT
public:
    explicit PanelController(const PresenterServices& services, QObject* parent = nullptr);

protected:
    QRectF panelRegion(const QRectF& frame) override;
    void emptyRoomClicked(QPointF) override {}
};

// The floating layouts: the cards' published area counts as the panel (the list column
// until the view publishes one), and a click on the empty room hides the panel.
class FloatingNotificationsController final : public SlidingPanelPresenter {
    Q_OBJECT
public:
    explicit FloatingNotificationsController(const PresenterServices& services, QObject* parent = nullptr);

protected:
    QRectF panelRegion(const QRectF& frame) override;
    void emptyRoomClicked(QPointF bottomLeftPoint) override;
};
