#pragma once

// Gallery scenes of the permissions setup window and the permission guide.
namespace OnboardingScenes {
void add();
}
