#pragma once

// Events pushed into SDL's queue as a person's mouse and keys would make them, for the tests that
// play the game in a real window.

#include <SDL.h>
#include <glm/glm.hpp>

#include <filesystem>
#include <string>

namespace Qorv {
struct GameOptions;
}

namespace Engine {
class SceneObject;
}

namespace QorvWindowTest {

/// A point of the screen (pixels, y up) in window coordinates (y down).
glm::ivec2 WindowPoint(glm::vec2 screen);
/// An object's centre in window coordinates, where a person would click it.
glm::ivec2 WindowPoint(Engine::SceneObject* object);
/// A mouse motion (with the left button held or not) or a left button down or up at a point; false
/// (with SDL's error in the test's output) when SDL refused it.
bool PushMouse(uint32_t windowId, Uint32 type, glm::ivec2 at, bool held);
/// The folder named by QORV_UPDATE_SCREENSHOTS (relative to the source tree unless absolute),
/// made when missing, where the tests copy their screenshots under stable names; empty when unset.
std::filesystem::path ScreenshotsCopyFolder();
/// A key down or up.
bool PushKey(uint32_t windowId, Uint32 type, SDL_Keycode key);
/// The options of a run of a shipped scene in a window over a data folder, on the source tree's
/// assets, with a fixed frame step.
Qorv::GameOptions SceneInWindow(const std::filesystem::path& dataDir, std::string scene, double step);

} // namespace QorvWindowTest
