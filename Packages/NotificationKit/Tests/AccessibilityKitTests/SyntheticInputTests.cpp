/*
 * Checks what SyntheticInput's typing, key presses and clicks become once the simulated window
 * server has delivered them. Key events arrive as down and up pairs, one pair per character as a
 * reader sees it. Clicks carry the marker that isSynthetic() looks for, while keys and a user's
 * own clicks do not. The last test runs without a simulation and expects the window server to
 * refuse each request.
 */
#include "AccessibilityKit/SyntheticInput.h"
#include "SimulationTest.h"

namespace {

// Keeps the order of delivery, so character i has its key down at index 2i and its key up at 2i +
// 1.
QList<InputEvent> keyEvents(const Sim& s)
{
    QList<InputEvent> keys;
    for (const InputEvent& e : s.deliveredEvents())
        if (e.type == InputEvent::Type::keyDown || e.type == InputEvent::Type::keyUp)
            keys.append(e);
    return keys;
}

}

TEST(SyntheticInputKeys, RawValuesAndTheMarker)
{
    EXPECT_EQ(SyntheticInput::keyFromRawValue(36), SyntheticInput::Key::returnKey);
    EXPECT_EQ(SyntheticInput::keyFromRawValue(53), SyntheticInput::Key::escape);
    EXPECT_FALSE(SyntheticInput::keyFromRawValue(0));
    EXPECT_EQ(SyntheticInput::marker, 0x4B535456);
    EXPECT_FALSE(SyntheticInput::isSynthetic(nullptr));
}

TEST_F(SimulationTest, TypingPostsOneKeyPairPerCharacterAndNothingIsMarked)
{
    Sim& s = install();
    SyntheticInput::type(QString());
    EXPECT_TRUE(keyEvents(s).isEmpty());

    // A family emoji (seven code units), an accented letter written with a combining mark.
    const QString family = QStringLiteral("👨‍👩‍👧");
    SyntheticInput::type(QStringLiteral("🙂") + family + QStringLiteral("e\u0301"));
    const QList<InputEvent> keys = keyEvents(s);
    // Three characters as a reader sees them, each with a down and an up, however many code units
    // each one takes.
    ASSERT_EQ(keys.size(), 6);
    EXPECT_EQ(keys[0].type, InputEvent::Type::keyDown);
    EXPECT_EQ(keys[1].type, InputEvent::Type::keyUp);
    // The first emoji lies outside the 16-bit range, so UTF-16 needs two units for it; both have
    // to travel in one event.
    EXPECT_EQ(keys[0].unicodeText.size(), 2);
    EXPECT_EQ(keys[2].unicodeText, family);
    EXPECT_EQ(keys[4].unicodeText, QStringLiteral("e\u0301"));

    SyntheticInput::press(SyntheticInput::Key::returnKey);
    const QList<InputEvent> all = keyEvents(s);
    // The Return key adds one pair to the six events, so its key down is at index 6.
    ASSERT_EQ(all.size(), 8);
    EXPECT_EQ(all[6].virtualKey, 36);
    for (const InputEvent& e : all)
        EXPECT_FALSE(SyntheticInput::isSynthetic(&e));
}

TEST_F(SimulationTest, ClicksAreMarkedAndThePointerGoesBack)
{
    Sim& s = install();
    s.warpPointer(QPointF(700, 500));
    SyntheticInput::click(QPointF(10, 20));
    const QList<InputEvent> events = s.deliveredEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].type, InputEvent::Type::leftMouseDown);
    EXPECT_EQ(events[1].type, InputEvent::Type::leftMouseUp);
    for (const InputEvent& e : events) {
        EXPECT_TRUE(SyntheticInput::isSynthetic(&e));
        EXPECT_EQ(e.location, QPointF(10, 20));
    }
    EXPECT_EQ(s.pointerLocation(), QPointF(700, 500));

    s.userClick(QPointF(5, 5));
    EXPECT_FALSE(SyntheticInput::isSynthetic(&s.deliveredEvents().last()));
}

TEST_F(SimulationTest, KeystrokesWithoutAFocusedFieldAreNotTakenByTheNotificationCenter)
{
    Sim& s = install();
    SyntheticInput::type(QStringLiteral("hi"));
    // One stray entry per character, although each character is typed as a key down and a key up.
    ASSERT_EQ(s.events().size(), 2);
    EXPECT_EQ(s.events()[0].kind, SimEvent::Kind::strayInput);
    EXPECT_EQ(s.events()[0].detail, QStringLiteral("h"));
}

TEST(SyntheticInputOnLinux, NothingReachesTheDesktop)
{
    const auto server = WindowServer::shared();
    EXPECT_FALSE(server->post(InputEvent()));
    EXPECT_FALSE(server->pointerLocation());
    EXPECT_FALSE(server->createMouseTap([](const InputEvent&) { return true; }));
}
