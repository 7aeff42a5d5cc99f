/*
 * Loads the listed sounds from the source tree's assets folder and checks the format and length of
 * each against a table. The asset root is global, so the test points it at that folder and puts
 * the former root back at the end.
 */
#include "engine/Assets.h"
#include "engine/LogCapture.h"
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "tests/support/SourceDir.h"

using Engine::Audio::AudioClip;

namespace {

// The sounds the game ships load as mono clips of a sensible length, the music long enough to loop.
TEST(ShippedSounds, EveryShippedSoundLoads) {
    // Captures from before the first load, so the check at the end also catches a clip that loads
    // but logs something.
    Engine::LogCapture log;
    const std::filesystem::path previous = Engine::Assets::Root();
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    struct Case {
        const char* path;
        double shortest;
        double longest;
    };
    const Case cases[] = {
        {"Sounds/UI/click", 0.01, 1.0},         {"Sounds/UI/open", 0.01, 1.0},
        {"Sounds/UI/close", 0.01, 1.0},         {"Sounds/UI/error", 0.01, 1.0},
        {"Sounds/Game/box_land", 0.01, 2.0},    {"Sounds/Game/box_open", 0.01, 2.0},
        {"Sounds/Game/merge", 0.01, 2.0},       {"Sounds/Game/coins", 0.01, 2.0},
        {"Sounds/Game/level_up", 0.01, 3.0},    {"Sounds/Game/reward", 0.01, 3.0},
        {"Sounds/Game/ship_send", 0.01, 3.0},   {"Sounds/Game/ship_return", 0.01, 3.0},
        {"Sounds/Music/menu", 8.0, 20.0},       {"Sounds/Music/slow", 8.0, 20.0},
        {"Sounds/Music/fast", 8.0, 20.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = AudioClip::Load(c.path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->Frequency(), 22050);
        // At 22050 Hz the shortest effect of 0.01 s needs at least 221 frames, and the 8 s of a
        // music clip are 176400.
        EXPECT_GE(clip->Length(), c.shortest);
        // The tiny slack lets a clip of exactly the longest length pass despite rounding.
        EXPECT_LE(clip->Length(), c.longest + 1e-9);
    }
    EXPECT_TRUE(log.Entries().empty());
    Engine::Assets::SetRoot(previous);
}

} // namespace
