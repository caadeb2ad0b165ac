#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

// The one way the user quits: "Quit Kestovan" in the status menu and in the panel's menu,
// and Control-Q. The application's own quit, whose end runs the quit sequence that saves
// everything first.
namespace ProgramQuit {
void request();
}

// Control-Q in any window of the program (the notification and widgets panels, the settings
// window) quits as "Quit Kestovan" does. The status menu's shortcut only works while that
// menu is open, and the panels are Qt Quick windows that no widget shortcut reaches: so one
// filter on the application sees the key before any window does. GUI thread.
class QuitShortcut final : public QObject {
public:
    explicit QuitShortcut(std::function<void()> quit = ProgramQuit::request, QObject* parent = nullptr);
    ~QuitShortcut() override;

    // Control-Q, Caps Lock or not, with no other modifier.
    static bool isQuitKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_quit;
};
