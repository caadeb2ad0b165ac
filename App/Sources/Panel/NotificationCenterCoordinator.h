#pragma once

#include "Panel/NotificationPresenter.h"
#include "Panel/PresenterServices.h"
#include "PanelUI/Preferences/NotificationDesignMode.h"

#include <QObject>

#include <memory>

class SlidingPanelPresenter;
struct NotificationItem;

// The one object the rest of the program talks to about the notification panel. It keeps
// the presenter that fits the design mode ("panel.designMode"), creating each layout's
// presenter on first need and keeping it, switches when the mode changes (an open panel
// slides out and the other layout slides in 0.05 s later) and forwards every operation.
class NotificationCenterCoordinator final : public QObject, public NotificationPresenter {
    Q_OBJECT
public:
    // Makes the presenter of one layout; the program's makes the real ones.
    using PresenterFactory = std::function<std::unique_ptr<SlidingPanelPresenter>(bool floating)>;

    explicit NotificationCenterCoordinator(const PresenterServices& services, PresenterFactory factory = {},
                                           QObject* parent = nullptr);
    ~NotificationCenterCoordinator() override;

    // Rebinds both presenters to this callback.
    void setOnVisibilityChange(VisibilityCallback callback) override;
    bool wasHiddenRecently() const override;
    bool isVisible() const override;
    PanelNavigation& navigation() override;
    void show() override;
    void hide() override;
    // Shows the panel leaving the keyboard where it is: beside the settings, as a preview.
    void showWithoutKeyboard();
    // Gives the shown panel the keyboard again: the window that lay over it closed.
    void takeKeyboard();
    // With the keyboard in use, the shown panel's first stop takes the keyboard with its ring
    // once the panel has it, unless a stop of the panel holds it already.
    void ringAStopOnceActive();

    // Opens the panel with `item` selected for a reply; while the feed does not have the item
    // yet (`isLoading`) it is held as the pending reply.
    void showReply(const NotificationItem& item, bool isLoading);
    // Drops the pending reply when it is the item `id`.
    void cancelPendingReply(const QString& id);

    SlidingPanelPresenter& active() { return *m_active; }
    SlidingPanelPresenter* panelController() { return m_panelController.get(); }
    SlidingPanelPresenter* floatingController() { return m_floatingController.get(); }

private:
    SlidingPanelPresenter& presenter(NotificationDesignMode mode);
    void applyDesignMode(NotificationDesignMode mode);
    void bindVisibilityForwarding();

    PresenterServices m_services;
    PresenterFactory m_factory;
    std::unique_ptr<SlidingPanelPresenter> m_panelController;
    std::unique_ptr<SlidingPanelPresenter> m_floatingController;
    SlidingPanelPresenter* m_active = nullptr;
    VisibilityCallback m_onVisibilityChange;
};
