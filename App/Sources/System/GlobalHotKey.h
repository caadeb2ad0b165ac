#pragma once

#include "HotKeys/HotKeyCenter.h"

#include <QObject>

#include <functional>
#include <optional>

// One system-wide key combination that runs an action on the main thread, tagged "KSTV" and a
// number no other hot key of this process ever had. Each hot key installs its own handler,
// which claims only presses of its own number and passes every other press on. Unregister it
// before dropping it; the program's Control-Option-N lives as long as the process. One the
// system refused tries again when the center says the keys held elsewhere may be free.
class GlobalHotKey {
public:
    static constexpr quint32 signature = fourCharCode("KSTV");

    GlobalHotKey(quint32 keyCode, quint32 modifiers, std::function<void()> action,
                 HotKeyCenter& center = HotKeyCenter::shared());
    ~GlobalHotKey();
    GlobalHotKey(const GlobalHotKey&) = delete;
    GlobalHotKey& operator=(const GlobalHotKey&) = delete;

    quint32 id() const { return m_id; }
    // Whether the combination could be had (not held by another program).
    bool isRegistered() const { return m_registration.has_value(); }
    void unregister();

    // The handler's answer for one press: handled (and the action run) for this hot key's
    // own identity, eventNotHandled for anything else.
    int handle(const std::optional<HotKeyIdentity>& pressed);

private:
    static quint32 s_nextID;

    HotKeyCenter& m_center;
    quint32 m_keyCode;
    quint32 m_modifiers;
    quint32 m_id;
    std::function<void()> m_action;
    std::optional<int> m_handler;
    std::optional<int> m_registration;
    QMetaObject::Connection m_retry;
};
