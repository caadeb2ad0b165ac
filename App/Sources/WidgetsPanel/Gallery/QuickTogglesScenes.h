#pragma once

// The gallery's scenes of the quick toggles: the card with every toggle off, with switches on
// and with Empty Trash asking for its second click, and the detail, light and dark.
namespace QuickTogglesScenes {

void add();

}
