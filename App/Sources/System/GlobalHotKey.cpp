/*
 * Ties one key combination to an action through a HotKeyCenter, from registration to removal.
 */
#include "System/GlobalHotKey.h"

#include <utility>

quint32 GlobalHotKey::s_nextID = 1;

GlobalHotKey::GlobalHotKey(quint32 keyCode, quint32 modifiers, std::function<void()> action, HotKeyCenter& center)
    : m_center(center), m_keyCode(keyCode), m_modifiers(modifiers), m_id(s_nextID++), m_action(std::move(action))
{
    // The handler captures this, so it must be removed before the object goes.
    m_handler = m_center.installHandler([this](const std::optional<HotKeyIdentity>& pressed) { return handle(pressed); });
    m_registration = m_center.registerHotKey(keyCode, modifiers, { signature, m_id });
    m_retry = QObject::connect(&m_center, &HotKeyCenter::refusedMayBeFree, &m_center, [this] {
        // Skipped while a registration is held, so the combination is never registered twice.
        if (!m_registration)
            m_registration = m_center.registerHotKey(m_keyCode, m_modifiers, { signature, m_id });
    });
}

GlobalHotKey::~GlobalHotKey()
{
    unregister();
}

void GlobalHotKey::unregister()
{
    // The retry goes first, so nothing registers again during the teardown. Each exchange empties
    // its member, which makes the destructor's call harmless after an explicit one.
    QObject::disconnect(std::exchange(m_retry, {}));
    if (m_registration)
        m_center.unregisterHotKey(*std::exchange(m_registration, std::nullopt));
    if (m_handler)
        m_center.removeHandler(*std::exchange(m_handler, std::nullopt));
}

int GlobalHotKey::handle(const std::optional<HotKeyIdentity>& pressed)
{
    if (!pressed || pressed->signature != signature || pressed->id != m_id)
        return HotKeyCenter::eventNotHandled;
    m_action();
    return HotKeyCenter::handled;
}
