#pragma once

// Takes the keyboard from the item that holds it in each of the program's windows, as a
// click elsewhere would: a field that takes its text when left (a working-hours time typed
// without Return) takes it now. Run before the last save, when the program ends.
void finishTypingInEveryWindow();
