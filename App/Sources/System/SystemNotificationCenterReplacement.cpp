/*
 * Creates a watcher and a click interceptor on request, each at most once; a repeated start call
 * returns early and drops its new callback.
 */
#include "System/SystemNotificationCenterReplacement.h"

#include "AccessibilityKit/ClockClickInterceptor.h"
#include "AccessibilityKit/SystemNotificationCenterWatcher.h"
#include "Screens/Screens.h"

SystemNotificationCenterReplacement::SystemNotificationCenterReplacement(Screens& screens)
    : m_screens(screens)
{
}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete.
SystemNotificationCenterReplacement::~SystemNotificationCenterReplacement() = default;

void SystemNotificationCenterReplacement::startWatcher(std::function<void()> onOpen)
{
    if (m_watcher)
        return;
    Screens* screens = &m_screens;
    // The screens are read anew at each call, so the watcher gets the current layout.
    m_watcher = std::make_unique<SystemNotificationCenterWatcher>(std::move(onOpen), [screens] {
        QList<SystemNotificationCenterWatcher::Screen> result;
        for (const ScreenInfo& screen : screens->screens())
            result.append({ screen.frame, screen.visibleFrame });
        return result;
    });
    m_watcher->start();
}

void SystemNotificationCenterReplacement::startClockInterceptor(std::function<void()> onClick)
{
    if (m_clockInterceptor)
        return;
    m_clockInterceptor = std::make_unique<ClockClickInterceptor>(std::move(onClick));
    // Connected before start(), so no screen change after it is missed.
    QObject::connect(&m_screens, &Screens::screensChanged, m_clockInterceptor.get(), &ClockClickInterceptor::displaysChanged);
    m_clockInterceptor->start();
}

void SystemNotificationCenterReplacement::expectPanel()
{
    if (m_watcher)
        m_watcher->expectPanel();
}
