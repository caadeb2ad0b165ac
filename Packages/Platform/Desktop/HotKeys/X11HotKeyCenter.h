#pragma once

#include "HotKeys/HotKeyCenter.h"

#include <QAbstractNativeEventFilter>
#include <QHash>

#include <optional>

// Hot keys as passive key grabs on the X11 root window: the X server sends the press to this
// program whichever window has the focus. Control is Control, option is Alt (Mod1), command is
// Super (Mod4), shift is Shift; each grab is also made with Caps Lock and Num Lock on, so the
// key works in either state. A combination another client holds already is refused (and
// logged), never a crash. Outside X11 (offscreen, Wayland) nothing can be registered.
class X11HotKeyCenter final : public HotKeyCenter, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11HotKeyCenter(QObject* parent = nullptr);
    ~X11HotKeyCenter() override;

    std::optional<int> registerHotKey(quint32 keyCode, quint32 modifiers, HotKeyIdentity identity) override;
    void unregisterHotKey(int token) override;

    // The X11 key symbol of a key code (letters and digits); none for other keys.
    static std::optional<quint32> keySymbol(quint32 keyCode);
    // The X11 modifier mask of the modifier bits.
    static quint16 modifierMask(quint32 modifiers);

private:
    struct Grab {
        quint8 keycode;
        quint16 mask;
        HotKeyIdentity identity;
    };

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    void ungrab(const Grab& grab);

    struct xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    QHash<int, Grab> m_grabs;
    int m_nextToken = 1;
};
