/*
 * Posts keyboard and mouse events to the shared window server, reusing one InputEvent for each
 * down and up pair so that the two differ in their type alone.
 */
#include "AccessibilityKit/SyntheticInput.h"

#include "AccessibilityKit/VisibleText.h"

// 36 gives returnKey and 53 gives escape; other numbers give nullopt, so no Key is made that the
// enum does not name.
std::optional<SyntheticInput::Key> SyntheticInput::keyFromRawValue(quint16 rawValue)
{
    switch (rawValue) {
    case quint16(Key::returnKey):
        return Key::returnKey;
    case quint16(Key::escape):
        return Key::escape;
    default:
        return std::nullopt;
    }
}

void SyntheticInput::press(Key key)
{
    const auto server = WindowServer::shared();
    InputEvent event;
    event.virtualKey = quint16(key);
    event.type = InputEvent::Type::keyDown;
    server->post(event);
    event.type = InputEvent::Type::keyUp;
    server->post(event);
}

void SyntheticInput::type(const QString& text)
{
    const auto server = WindowServer::shared();
    for (const QString& character : VisibleText::graphemes(text)) {
        InputEvent event;
        event.virtualKey = 0;
        event.unicodeText = character;
        event.type = InputEvent::Type::keyDown;
        server->post(event);
        event.type = InputEvent::Type::keyUp;
        server->post(event);
    }
}

void SyntheticInput::click(QPointF point)
{
    const auto server = WindowServer::shared();
    // Read before the click is posted, because the click may move the pointer. Without a reading
    // the pointer is not warped afterwards.
    const std::optional<QPointF> before = server->pointerLocation();
    InputEvent event;
    event.location = point;
    event.userData = marker;
    event.type = InputEvent::Type::leftMouseDown;
    server->post(event);
    event.type = InputEvent::Type::leftMouseUp;
    server->post(event);
    if (before)
        server->warpPointer(*before);
}

bool SyntheticInput::isSynthetic(const InputEvent* event)
{
    // A null event counts as not synthetic.
    return event && event->userData == marker;
}
