#pragma once

// The sound settings' gallery scenes: sounds-card and sound-app-picker, over sample tones
// and apps written into the gallery's home.
namespace SoundsScenes {
void add();
}
