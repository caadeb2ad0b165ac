#pragma once

#include <QString>

// The simulated machine of a sample home: its "sample-system.json" (Full Disk Access and
// Accessibility granted, Automation and the microphone undecided, speech recognition denied,
// Bluetooth allowed, the system's trackpad gesture on, prompts answered "allow"), and the
// onboarding marked as seen so the panel opens straight away.
namespace SampleSystemFixture {

void write(const QString& root);

}
