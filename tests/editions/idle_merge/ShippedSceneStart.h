#pragma once

// What a headless start of the shipped game needs, for the tests and the benchmarks alike (no
// test framework here): the shipped assets, a fresh headless screen and pointer and every layer's
// components registered, as the program has them; and the start scene loaded into a world until
// the profile has loaded.

#include "core/registry/ExtensionsBase.h"
#include "core/registry/StaticType.h"
#include "editions/idle_merge/ProfileTessarks.h"
#include "apps/shipped/ShippedComponents.h"
#include "engine/Assets.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

#include <filesystem>
#include <functional>
#include "tests/support/SourceDir.h"

namespace QorvShippedTest {

/// Frames are 1/60 s.
inline constexpr double Frame = 1.0 / 60.0;

/// The asset root on the shipped assets, the headless screen (1080 x 1920) and pointer reset and
/// the shipped components registered; the screen, the pointer and the asset root are put back
/// when it ends.
class HeadlessStage {
public:
    HeadlessStage() : previousAssets(Engine::Assets::Root()) {
        Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
        Engine::UI::Screen::Headless().Reset();
        Engine::UI::Input::Headless().Reset();
        Qorv::RegisterShippedGameComponents();
    }
    ~HeadlessStage() {
        Engine::UI::Input::Headless().Reset();
        Engine::UI::Screen::Headless().Reset();
        Engine::Assets::SetRoot(previousAssets);
    }
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

private:
    std::filesystem::path previousAssets;
};

/// Loads the start scene into world, runs beforeProfile (services a caller adds before the
/// profile loads), then runs frame until the profile has loaded, two seconds of frames at most.
/// The profile, loaded or not; nullptr when the scene has none.
inline Qorv::ProfileTessarks* LoadShippedScene(Engine::World& world, const std::function<void()>& frame,
                                               const std::function<void()>& beforeProfile = {}) {
    Engine::SceneLoader::LoadScene(world, "scenes/Tessarks.json");
    if (beforeProfile) beforeProfile();
    if (!Qorv::ExtensionsBase::Exists(Qorv::StaticType::ProfileCommon)) return nullptr;
    auto* profile = Qorv::ExtensionsBase::Instance<Qorv::ProfileTessarks>(Qorv::StaticType::ProfileCommon);
    for (int i = 0; i < 120 && profile && !profile->IsLoaded(); ++i) frame();
    return profile;
}

} // namespace QorvShippedTest
