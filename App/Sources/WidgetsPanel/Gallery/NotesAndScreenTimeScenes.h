#pragma once

// The gallery's scene of the notes and screen-time cards: a note and no note, a day of use
// and none yet, light and dark.
namespace NotesAndScreenTimeScenes {

void add();

}
