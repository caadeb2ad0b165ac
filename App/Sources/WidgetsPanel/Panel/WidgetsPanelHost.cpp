#include "WidgetsPanel/Panel/WidgetsPanelHost.h"

#include "Defaults/UserDefaults.h"
#include "Edge/EdgeHoverTrigger.h"
#include "Edge/WidgetsPanelTrackpadSwipe.h"
#include "EventMonitors/GlobalEventMonitor.h"
#include "Panel/WindowFrameAnimator.h"
#include "System/GlobalHotKey.h"
#include "WidgetsPanel/Panel/WidgetsPanelSettings.h"
#include "WidgetsPanel/Store/WidgetStore.h"

#include <QPointer>

WidgetsPanelHost::WidgetsPanelHost(WidgetsPanelEnvironment environment, HotKeyCenter& hotKeys, MainQueue& queue,
                                   WidgetsPanelTrackpadSwipe& swipe, QObject* parent)
    : WidgetsPanelCoordinator(parent)
    , m_environment(environment)
    , m_hotKeys(hotKeys)
    , m_swipe(swipe)
    , m_controller(std::move(environment))
    , m_hover(std::make_unique<EdgeHoverTrigger>(m_environment.screens, m_environment.events, queue))
{
    WidgetsPanelSettings& settings = m_environment.settings;
    for (auto signal : { &WidgetsPanelSettings::isEnabledChanged, &WidgetsPanelSettings::showsEdgeHandleChanged,
                         &WidgetsPanelSettings::edgeHandlePositionChanged })
        connect(&settings, signal, this, &WidgetsPanelCoordinator::settingsChanged);
}

WidgetsPanelHost::~WidgetsPanelHost()
{
    m_swipe.onEvent = nullptr;
    if (m_hotKey)
        m_hotKey->unregister();
}

bool WidgetsPanelHost::isEnabled() const
{
    return m_environment.settings.isEnabled();
}

bool WidgetsPanelHost::showsEdgeHandle() const
{
    return m_environment.settings.showsEdgeHandle();
}

EdgeHandlePosition WidgetsPanelHost::edgeHandlePosition() const
{
    return m_environment.settings.edgeHandlePosition();
}

bool WidgetsPanelHost::hasSeenOnboarding() const
{
    return m_environment.defaults.boolValue(hasSeenOnboardingKey).value_or(false);
}

void WidgetsPanelHost::setHasSeenOnboarding(bool seen)
{
    m_environment.defaults.setValue(hasSeenOnboardingKey, seen);
}

void WidgetsPanelHost::setAppMenu(const PanelAppMenu& appMenu)
{
    m_controller.widgets().setAppMenu(appMenu);
}

void WidgetsPanelHost::start()
{
    if (m_started)
        return;
    m_started = true;
    QPointer<WidgetsPanelHost> self(this);
    m_controller.onVisibilityChange = [self](bool visible) {
        if (!self)
            return;
        self->m_swipe.setPanelOpen(visible);
        if (!visible)
            self->m_swipe.setPointerOverSidewaysScroller(false);
        self->m_hover->isPanelOpen = visible;
        if (self->onVisibilityChange)
            self->onVisibilityChange(visible);
        if (self->m_isHandlingSwipe && self->onSwipeVisibilityChange)
            self->onSwipeVisibilityChange(visible);
    };
    m_controller.widgets().onPointerOverSidewaysScroller = [self](bool over) {
        if (self)
            self->m_swipe.setPointerOverSidewaysScroller(over);
    };
    m_controller.widgets().onOpenSettings = [self] {
        if (self && self->onOpenSettings)
            self->onOpenSettings();
    };
    m_swipe.onEvent = [self](const EdgeSwipeEvent& event) {
        if (self)
            self->swipeEvent(event);
    };
    m_swipe.start();
    m_hover->onTrigger = [self] {
        if (self && self->m_environment.settings.isEnabled() && self->m_environment.settings.edgeHover())
            self->show();
    };
    m_hover->start();
    followPointerWhileHoverIsOn();
    applyEnabled();
    // A large calendar takes seconds to read: begun now, it is read by the first opening.
    if (m_environment.settings.isEnabled())
        m_controller.widgets().readCalendarsAhead();
    WidgetsPanelSettings& settings = m_environment.settings;
    connect(&settings, &WidgetsPanelSettings::edgeHoverChanged, this, &WidgetsPanelHost::followPointerWhileHoverIsOn);
    connect(&settings, &WidgetsPanelSettings::isEnabledChanged, this, [this] {
        followPointerWhileHoverIsOn();
        settleStrandedSwipe();
        applyEnabled();
        m_controller.restyle();
    });
    connect(&settings, &WidgetsPanelSettings::layoutChanged, this, [this] { m_controller.restyle(); });
    connect(&settings, &WidgetsPanelSettings::trackpadSwipeChanged, this, [this] {
        if (!m_environment.settings.trackpadSwipe())
            settleStrandedSwipe();
    });
}

void WidgetsPanelHost::followPointerWhileHoverIsOn()
{
    m_environment.events.setReportsPointerMotion(m_environment.settings.isEnabled() && m_environment.settings.edgeHover());
}

void WidgetsPanelHost::swipeEvent(const EdgeSwipeEvent& event)
{
    if (!m_environment.settings.isEnabled() || !m_environment.settings.trackpadSwipe())
        return;
    m_isSwipeTracking = event.kind != EdgeSwipeEvent::Kind::ended;
    m_isHandlingSwipe = true;
    m_controller.handle(event);
    m_isHandlingSwipe = false;
}

void WidgetsPanelHost::settleStrandedSwipe()
{
    // The rest of the swipe will be dropped: settle where its fingers left the panel.
    if (!m_isSwipeTracking)
        return;
    m_isSwipeTracking = false;
    if (m_controller.isWindowVisible() && !m_controller.animator().isAnimating())
        m_controller.settle(m_controller.currentProgress() > 0.5, 0);
}

void WidgetsPanelHost::applyEnabled()
{
    if (m_environment.settings.isEnabled()) {
        if (!m_hotKey) {
            QPointer<WidgetsPanelHost> self(this);
            m_hotKey = std::make_unique<GlobalHotKey>(hotKeyCode, hotKeyModifiers, [self] {
                if (self)
                    self->toggle();
            }, m_hotKeys);
        }
        return;
    }
    if (m_hotKey) {
        m_hotKey->unregister();
        m_hotKey.reset();
    }
    m_controller.close();
}

void WidgetsPanelHost::toggle()
{
    if (!m_environment.settings.isEnabled())
        return;
    if (m_controller.isOpen()) {
        m_controller.settle(false, 0);
        return;
    }
    if (!m_controller.isWindowVisible())
        m_controller.prepare(m_controller.screenUnderMouse());
    m_controller.settle(true, 0);
}

void WidgetsPanelHost::show()
{
    if (!m_environment.settings.isEnabled() || m_controller.isOpen())
        return;
    if (!m_controller.isWindowVisible())
        m_controller.prepare(m_controller.screenUnderMouse());
    m_controller.settle(true, 0);
}

void WidgetsPanelHost::applicationWillTerminate()
{
    m_controller.widgets().applicationWillTerminate();
}

void WidgetsPanelHost::saveEverything()
{
    m_controller.widgets().saveEverything();
}
