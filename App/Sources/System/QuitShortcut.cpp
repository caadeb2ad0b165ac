#include "System/QuitShortcut.h"

#include <QApplication>
#include <QKeyEvent>

void ProgramQuit::request()
{
    QApplication::quit();
}

QuitShortcut::QuitShortcut(std::function<void()> quit, QObject* parent) : QObject(parent), m_quit(std::move(quit))
{
    qApp->installEventFilter(this);
}

QuitShortcut::~QuitShortcut()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool QuitShortcut::isQuitKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return event.key() == Qt::Key_Q && modifiers == Qt::ControlModifier;
}

bool QuitShortcut::eventFilter(QObject* watched, QEvent* event)
{
    // A key comes to its window first and then to the item or widget with the focus: taken
    // at the window, it reaches no field, so it types nothing on the way out.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isQuitKey(*key))
        return false;
    // Held down, the key repeats: one quit.
    if (!key->isAutoRepeat() && m_quit)
        m_quit();
    return true;
}
