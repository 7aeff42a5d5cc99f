// The device's memory: the system's own figure, and a stand-in figure a test sets and clears.

#include "engine/platform/DeviceMemory.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceMemory, TheSystemFigureIsThereAndAStandInReplacesItUntilCleared) {
    const int own = Engine::Platform::SystemMemoryMB();
    // Linux always tells its memory; a machine that runs the tests has some.
    EXPECT_GT(own, 0);
    Engine::Platform::SetSystemMemoryMB(1536);
    EXPECT_EQ(Engine::Platform::SystemMemoryMB(), 1536);
    Engine::Platform::SetSystemMemoryMB(0);
    EXPECT_EQ(Engine::Platform::SystemMemoryMB(), 0);
    Engine::Platform::SetSystemMemoryMB(-1);
    EXPECT_EQ(Engine::Platform::SystemMemoryMB(), own);
}

} // namespace
