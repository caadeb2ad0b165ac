#pragma once

// The media widgets' gallery scenes: the Music card playing, paused and with nothing
// playing; the lyrics panel synced, plain, instrumental, without lyrics and with nothing
// playing; the audio output panel with outputs and without. Light and dark, over providers
// fed by hand.
namespace MediaScenes {
void add();
}
