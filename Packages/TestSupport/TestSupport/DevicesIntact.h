#pragma once

#include <gtest/gtest.h>

// After every test, checks that the system's devices the tests plant links to (/dev/zero,
// /dev/null) are still character devices: CI runs as root, where a writer that followed such
// a link would replace the device for the whole machine. Such a test fails by name; as root
// on Linux the device is then made again, so the tests after it and the machine still have it.
class DevicesIntact : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override;
};
