/*
 * Keeps up to two presenters, one per layout, and sends each call to the one `m_active` points at.
 * A change of the design mode moves that pointer, hiding the old layout and queueing the show of
 * the new one if the panel was open. Presenters are made lazily and get their visibility callback
 * by copy, so the binding is repeated whenever a presenter may have been added or the callback
 * replaced.
 */
#include "Panel/NotificationCenterCoordinator.h"

#include "NotificationModels/NotificationItem.h"
#include "Panel/SlidingPanelPresenter.h"
#include "Panel/WindowKeyboard.h"
#include "PanelUI/Navigation/PanelNavigation.h"
#include "PanelUI/Preferences/PanelPreferences.h"
#include "System/MainQueue.h"

namespace {
// An open panel switching layouts: the new one slides in this long after the old one starts
// sliding out.
constexpr double switchShowDelay = 0.05;
}

NotificationCenterCoordinator::NotificationCenterCoordinator(const PresenterServices& services, PresenterFactory factory,
                                                             QObject* parent)
    : QObject(parent), m_services(services), m_factory(std::move(factory))
{
    if (!m_factory) {
        // The default factory captures its own copy of the services and so doesn't depend on this
        // object.
        m_factory = [services = m_services](bool floating) -> std::unique_ptr<SlidingPanelPresenter> {
            if (floating)
                return std::make_unique<FloatingNotificationsController>(services);
            return std::make_unique<PanelController>(services);
        };
    }
    // `m_active` is set here and never null afterwards, which is why the forwarding methods use it
    // unchecked.
    m_active = &presenter(m_services.preferences.designMode());
    bindVisibilityForwarding();
    connect(&m_services.preferences, &PanelPreferences::designModeChanged, this,
            [this] { applyDesignMode(m_services.preferences.designMode()); });
}

NotificationCenterCoordinator::~NotificationCenterCoordinator() = default;

SlidingPanelPresenter& NotificationCenterCoordinator::presenter(NotificationDesignMode mode)
{
    const bool floating = NotificationDesignModes::usesFloatingLayout(mode);
    // A reference to the slot itself, so the presenter made below is stored in the member and
    // found there at the next call. Several modes can share one slot.
    std::unique_ptr<SlidingPanelPresenter>& slot = floating ? m_floatingController : m_panelController;
    if (!slot)
        slot = m_factory(floating);
    return *slot;
}

void NotificationCenterCoordinator::applyDesignMode(NotificationDesignMode mode)
{
    SlidingPanelPresenter& next = presenter(mode);
    // Both modes of one layout: the root view follows the mode by itself.
    if (&next == m_active)
        return;
    // Visibility and keyboard are both read before the hide, which may change them.
    const bool wasVisible = m_active->isVisible();
    // The new layout takes the keyboard only from the old one: a mode chosen in the settings
    // leaves it in the settings.
    const bool hadKeyboard = m_active->hasKeyboard();
    if (wasVisible)
        m_active->hide();
    m_active = &next;
    // The new layout's presenter may have been made just above and has no callback yet.
    bindVisibilityForwarding();
    // The action reads `m_active` when it runs, not `next`: if the mode changes again within the
    // 0.05 s, the layout chosen last is the one shown.
    if (wasVisible)
        m_services.queue.after(switchShowDelay, this, [this, hadKeyboard] {
            if (hadKeyboard)
                m_active->show();
            else
                m_active->showWithoutKeyboard();
        });
}

void NotificationCenterCoordinator::setOnVisibilityChange(VisibilityCallback callback)
{
    m_onVisibilityChange = std::move(callback);
    bindVisibilityForwarding();
}

void NotificationCenterCoordinator::bindVisibilityForwarding()
{
    // Both layouts are bound, not just the active one, so the old layout can still report while it
    // slides out after a switch.
    for (SlidingPanelPresenter* presenter : { m_panelController.get(), m_floatingController.get() }) {
        if (!presenter)
            continue;
        // Each presenter holds a copy of the callback, so assigning `m_onVisibilityChange` alone
        // would leave the old one in use. An empty callback is allowed and does nothing.
        presenter->setOnVisibilityChange([callback = m_onVisibilityChange](bool visible) {
            if (callback)
                callback(visible);
        });
    }
}

bool NotificationCenterCoordinator::wasHiddenRecently() const { return m_active->wasHiddenRecently(); }
bool NotificationCenterCoordinator::isVisible() const { return m_active->isVisible(); }
PanelNavigation& NotificationCenterCoordinator::navigation() { return m_active->navigation(); }
void NotificationCenterCoordinator::show() { m_active->show(); }
void NotificationCenterCoordinator::showWithoutKeyboard() { m_active->showWithoutKeyboard(); }
void NotificationCenterCoordinator::hide() { m_active->hide(); }
void NotificationCenterCoordinator::takeKeyboard() { m_active->takeKeyboard(); }

void NotificationCenterCoordinator::ringAStopOnceActive()
{
    // A hidden panel is left alone, so no ring is requested for a window that isn't shown.
    if (m_active->isVisible())
        WindowKeyboard::ringFirstStopWhenActive(m_active->window());
}

void NotificationCenterCoordinator::showReply(const NotificationItem& item, bool isLoading)
{
    // The selection is set before the panel is shown, so it opens on the reply. Both steps use the
    // active layout's navigation.
    PanelNavigation& nav = m_active->navigation();
    if (isLoading)
        nav.beginPendingReply(item);
    else
        nav.showReply(item.id());
    m_active->show();
}

void NotificationCenterCoordinator::cancelPendingReply(const QString& id)
{
    PanelNavigation& nav = m_active->navigation();
    // The ids are compared so that a late cancel for one item leaves a pending reply to another
    // untouched.
    if (nav.pendingReply() && nav.pendingReply()->id() == id)
        nav.clearSelection();
}
