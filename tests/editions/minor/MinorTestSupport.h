#pragma once

// Small helpers of the minor editions' tests, and the fixture that runs an edition's scene
// headless as the program runs it with --scene NAME.

#include "engine/Files.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/input/ScriptedInputDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace QorvMinorTest {

/// A dictionary from JSON text; the fixture's own text must parse.
Engine::ValueDict Dict(std::string_view json);

/// Registers every component a minor edition's scene names: the engine's, the shared layers' and
/// the minor editions'.
void RegisterSceneComponents();

/// An edition's scene from assets/scenes/, loaded into a world of its own over a temporary data
/// folder, on a headless screen of 1920 x 1080 with a scripted input device, stepped 1/60 s a frame
/// until the profile has loaded.
class EditionScene : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    EditionScene();
    ~EditionScene() override;

    /// Loads scenes/<name>.json and steps until the profile has loaded (at most two seconds).
    void Start(const std::string& name);
    void Step(int frames = 1);
    /// Rests the pointer a frame at the screen point (pixels from the bottom left), then presses
    /// and releases the primary button there.
    void Click(glm::vec2 at);
    /// The first object of that name under the world's roots, inactive ones too, or nullptr.
    Engine::SceneObject* Find(const std::string& name) const;

    Engine::TempDataFolder folder;
    std::unique_ptr<Engine::World> world;
    std::shared_ptr<Engine::Input::ScriptedInputDevice> device =
        std::make_shared<Engine::Input::ScriptedInputDevice>();

private:
    std::filesystem::path previousAssets;
};

} // namespace QorvMinorTest
