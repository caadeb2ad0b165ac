#pragma once

// Gallery scenes of the gesture tutorial.
namespace GestureTutorialScenes {
void add();
}
