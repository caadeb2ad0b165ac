#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

// A system-wide hot key: a key code and modifier bits in the convention the program stores
// them in (the ANSI virtual key codes, e.g. 45 for N, and the modifier bits control 4096,
// option 2048, shift 512, command 256), tagged with a four-character signature and a number.
struct HotKeyIdentity {
    quint32 signature = 0;
    quint32 id = 0;
    friend bool operator==(const HotKeyIdentity&, const HotKeyIdentity&) = default;
};

namespace HotKeyModifiers {
constexpr quint32 command = 256;
constexpr quint32 shift = 512;
constexpr quint32 option = 2048;
constexpr quint32 control = 4096;
}

// The four ASCII bytes of `code` as one number, the first in the most significant byte.
constexpr quint32 fourCharCode(const char (&code)[5])
{
    return (quint32(quint8(code[0])) << 24) | (quint32(quint8(code[1])) << 16) | (quint32(quint8(code[2])) << 8)
        | quint32(quint8(code[3]));
}

// Registers hot keys and hands each press to the installed handlers, newest first, until one
// answers `handled`. A handler answers `eventNotHandled` for a press that is not its own.
class HotKeyCenter : public QObject {
    Q_OBJECT
public:
    static constexpr int handled = 0;
    static constexpr int eventNotHandled = -9874;

    // A press's identity, or none when the event carried none.
    using Handler = std::function<int(const std::optional<HotKeyIdentity>& pressed)>;

    // The instance the program uses (the one given to setShared(), else the X11 one).
    static HotKeyCenter& shared();
    static void setShared(HotKeyCenter* center);

    // Returns a token for removeHandler().
    int installHandler(Handler handler);
    void removeHandler(int token);

    // Registers the combination; returns a token for unregisterHotKey(), or none when the
    // combination cannot be had (already held by another program, or unknown key code).
    virtual std::optional<int> registerHotKey(quint32 keyCode, quint32 modifiers, HotKeyIdentity identity) = 0;
    virtual void unregisterHotKey(int token) = 0;

    // Runs the handler chain for one press; the answer of the handler that took it, else
    // eventNotHandled.
    int dispatch(const std::optional<HotKeyIdentity>& pressed);

    // Every hot key refused before because another program held it tries again: that program
    // may be gone (refusedMayBeFree()). The display lets go of a program's keys only once it
    // has seen its connection close, a moment after the program's end, so the keys still
    // refused try again a few times over the next seconds.
    void registerRefusedAgain();

signals:
    void refusedMayBeFree();

protected:
    using QObject::QObject;

private:
    struct InstalledHandler {
        int token;
        Handler handler;
    };
    QList<InstalledHandler> m_handlers;
    int m_nextHandlerToken = 1;
};

// Registrations kept in memory; tests press keys by identity (or send foreign events).
class ScriptedHotKeyCenter final : public HotKeyCenter {
    Q_OBJECT
public:
    struct Registration {
        int token;
        quint32 keyCode;
        quint32 modifiers;
        HotKeyIdentity identity;
    };

    using HotKeyCenter::HotKeyCenter;

    std::optional<int> registerHotKey(quint32 keyCode, quint32 modifiers, HotKeyIdentity identity) override;
    void unregisterHotKey(int token) override;

    const QList<Registration>& registrations() const { return m_registrations; }
    // Presses a registered combination: dispatches its identity. eventNotHandled when none.
    int press(quint32 keyCode, quint32 modifiers);

private:
    QList<Registration> m_registrations;
    int m_nextToken = 1;
};
