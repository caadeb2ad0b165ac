#include "HotKeys/HotKeyCenter.h"
#include "HotKeys/X11HotKeyCenter.h"

#include <QGuiApplication>
#include <QTimer>

namespace {
HotKeyCenter* g_hotKeyCenterOverride = nullptr;
}

HotKeyCenter& HotKeyCenter::shared()
{
    if (g_hotKeyCenterOverride)
        return *g_hotKeyCenterOverride;
    static X11HotKeyCenter* system = new X11HotKeyCenter(qApp);
    return *system;
}

void HotKeyCenter::setShared(HotKeyCenter* center)
{
    g_hotKeyCenterOverride = center;
}

int HotKeyCenter::installHandler(Handler handler)
{
    const int token = m_nextHandlerToken++;
    m_handlers.append({ token, std::move(handler) });
    return token;
}

void HotKeyCenter::removeHandler(int token)
{
    m_handlers.removeIf([token](const InstalledHandler& installed) { return installed.token == token; });
}

int HotKeyCenter::dispatch(const std::optional<HotKeyIdentity>& pressed)
{
    // A copy: a handler may install or remove handlers while it runs.
    const QList<InstalledHandler> handlers = m_handlers;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        const int answer = it->handler(pressed);
        if (answer != eventNotHandled)
            return answer;
    }
    return eventNotHandled;
}

std::optional<int> ScriptedHotKeyCenter::registerHotKey(quint32 keyCode, quint32 modifiers, HotKeyIdentity identity)
{
    const int token = m_nextToken++;
    m_registrations.append({ token, keyCode, modifiers, identity });
    return token;
}

void ScriptedHotKeyCenter::unregisterHotKey(int token)
{
    m_registrations.removeIf([token](const Registration& registration) { return registration.token == token; });
}

int ScriptedHotKeyCenter::press(quint32 keyCode, quint32 modifiers)
{
    for (const Registration& registration : m_registrations)
        if (registration.keyCode == keyCode && registration.modifiers == modifiers)
            return dispatch(registration.identity);
    return eventNotHandled;
}

void HotKeyCenter::registerRefusedAgain()
{
    emit refusedMayBeFree();
    // A key that is had meanwhile ignores the later tries.
    for (const int ms : { 100, 300, 700, 1500, 3100 })
        QTimer::singleShot(ms, this, &HotKeyCenter::refusedMayBeFree);
}
