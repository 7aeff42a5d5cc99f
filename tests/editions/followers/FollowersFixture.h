#pragma once

// A follower-gathering world for the edition's tests: the file store, the edition's designer-data
// container read from a designer text in the field form, and its profile, loaded over a temporary
// data folder and stepped 1/60 s a frame.

#include "editions/followers/ProfileMabbex.h"
#include "editions/followers/ReferencesContainerMabbex.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace FollowersTest {

/// Skins: a neutral one, a default one, one priced 100 coins, one of price 0 and one locked
/// behind a quest. Effects: two recruit effects and two permanent ones, the first of each group
/// default. The player starts with 150 coins.
extern const char* const SmallDesign;

/// A random source that gives the scripted whole numbers in turn (held to the asked range), and
/// the middle of a float range.
class ScriptedRandom : public Engine::IRandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values);
    ~ScriptedRandom() override;
    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::vector<int> values;
    size_t next = 0;
    Engine::IRandomSource* previous = nullptr;
};

class FollowersWorld : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    FollowersWorld();
    ~FollowersWorld() override;

    /// A new world with the design (field-form JSON of the container's collections); frames run
    /// until the profile has loaded.
    void Build(const std::string& design = SmallDesign);
    /// The world again over the same data folder, as the next run of the game.
    void Restart();
    void Step(int frames = 1);
    void Seconds(double seconds);

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    std::unique_ptr<Engine::World> world;
    Qorv::MABBEX::ProfileMabbex* profile = nullptr;
    Qorv::MABBEX::ReferencesContainerMabbex* container = nullptr;

private:
    std::string design;
};

} // namespace FollowersTest
