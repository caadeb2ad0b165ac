#include "HotKeys/X11HotKeyCenter.h"
#include "System/GlobalHotKey.h"

#include <gtest/gtest.h>

namespace {
constexpr quint32 controlOption = HotKeyModifiers::control | HotKeyModifiers::option;
constexpr quint32 keyN = 45;
constexpr quint32 keyG = 5;
}

TEST(GlobalHotKey, EachKeyRunsOnlyItsOwnActionThroughTheHandlerChain)
{
    ScriptedHotKeyCenter center;
    int notifications = 0;
    int widgets = 0;
    GlobalHotKey panel(keyN, controlOption, [&] { ++notifications; }, center);
    auto widgetsKey = std::make_unique<GlobalHotKey>(keyG, controlOption, [&] { ++widgets; }, center);
    ASSERT_EQ(center.registrations().size(), 2);
    EXPECT_EQ(center.registrations()[0].identity, (HotKeyIdentity{ fourCharCode("KSTV"), panel.id() }));
    EXPECT_EQ(fourCharCode("KSTV"), 0x4B535456u);
    EXPECT_EQ(center.registrations()[0].modifiers, 6144u);

    // The newest handler (the widgets key) sees Control-Option-N first and passes it on.
    EXPECT_EQ(center.press(keyN, controlOption), HotKeyCenter::handled);
    EXPECT_EQ(center.press(keyG, controlOption), HotKeyCenter::handled);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(widgets, 1);

    // Presses that are nobody's: a foreign signature, no identity, an unknown number.
    struct Case { const char* name; std::optional<HotKeyIdentity> pressed; };
    const Case foreign[] = {
        { "foreign signature", HotKeyIdentity{ fourCharCode("ABCD"), panel.id() } },
        { "no identity", std::nullopt },
        { "unknown id", HotKeyIdentity{ fourCharCode("KSTV"), 9999 } },
    };
    for (const Case& c : foreign)
        EXPECT_EQ(center.dispatch(c.pressed), HotKeyCenter::eventNotHandled) << c.name;
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(widgets, 1);

    // Switching the widgets panel off unregisters its key; on again gives a new number.
    const quint32 oldID = widgetsKey->id();
    widgetsKey->unregister();
    EXPECT_EQ(center.press(keyG, controlOption), HotKeyCenter::eventNotHandled);
    widgetsKey = std::make_unique<GlobalHotKey>(keyG, controlOption, [&] { ++widgets; }, center);
    EXPECT_GT(widgetsKey->id(), oldID);
    EXPECT_NE(widgetsKey->id(), panel.id());
    EXPECT_EQ(center.dispatch(HotKeyIdentity{ fourCharCode("KSTV"), oldID }), HotKeyCenter::eventNotHandled);
    EXPECT_EQ(center.press(keyG, controlOption), HotKeyCenter::handled);
    EXPECT_EQ(widgets, 2);
    EXPECT_EQ(center.press(keyN, controlOption), HotKeyCenter::handled);
    EXPECT_EQ(notifications, 2);
}

TEST(X11HotKeys, KeyCodesAndModifiersMapToTheX11Keyboard)
{
    EXPECT_EQ(X11HotKeyCenter::keySymbol(45), std::optional<quint32>('n'));
    EXPECT_EQ(X11HotKeyCenter::keySymbol(5), std::optional<quint32>('g'));
    EXPECT_EQ(X11HotKeyCenter::keySymbol(29), std::optional<quint32>('0'));
    EXPECT_FALSE(X11HotKeyCenter::keySymbol(53).has_value()); // Escape is no hot key here
    EXPECT_EQ(X11HotKeyCenter::modifierMask(6144), quint16(4 | 8)); // Control, Mod1 (Alt)
    EXPECT_EQ(X11HotKeyCenter::modifierMask(HotKeyModifiers::command | HotKeyModifiers::shift), quint16(64 | 1));
}

TEST(X11HotKeys, WithoutAnX11DisplayNothingRegistersAndNothingCrashes)
{
    // Tests run offscreen: there is no X server to grab keys on.
    X11HotKeyCenter center;
    GlobalHotKey key(keyN, controlOption, [] {}, center);
    EXPECT_FALSE(key.isRegistered());
}
