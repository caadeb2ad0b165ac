#pragma once

// No test waits for a person. Every test program stops the real dialogs its code opens: a
// dialog (a file chooser, a message box, any QDialog) or another modal window shown while
// tests run fails the running test, naming what it asked, and is rejected on the first turn
// of its own event loop, so the code under test goes on as if the person cancelled. Dialogs
// are never the desktop's own, which no program can close: those would wait outside Qt.
// A test answers a chooser through the code's own hook instead (its fixture sets one).
namespace RealDialogs {

// Installs the guard on the application for the rest of the process (the test main does).
void stopEveryOne();

}
