/*
 * Builds the mouse, key and option data with which tests play the game in a window. Points become
 * window coordinates first, then go into SDL events for one window id. Each push reports its
 * outcome both as a test expectation and as a return value, so a caller can stop early.
 */
#include "tests/apps/WindowEvents.h"

#include "apps/tessarks/GameSession.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/SourceDir.h"

namespace QorvWindowTest {

glm::ivec2 WindowPoint(glm::vec2 screen) {
    // The fraction is cut before the flip, so with a height of 720, y 0.0 gives row 719 and y
    // 719.9 gives row 0.
    return {static_cast<int>(screen.x), Engine::UI::Screen::Height() - 1 - static_cast<int>(screen.y)};
}

glm::ivec2 WindowPoint(Engine::SceneObject* object) {
    return WindowPoint(Engine::UI::RectTransform::Of(object)->ScreenRect().Center());
}

bool PushMouse(uint32_t windowId, Uint32 type, glm::ivec2 at, bool held) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = windowId;
        e.motion.x = at.x;
        e.motion.y = at.y;
        e.motion.state = held ? SDL_BUTTON_LMASK : 0;
    } else {
        e.button.windowID = windowId;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
    }
    // SDL returns 0 for an event dropped by a filter and a negative number on error; both count as
    // a failure here.
    const bool pushed = SDL_PushEvent(&e) == 1;
    EXPECT_TRUE(pushed) << SDL_GetError();
    return pushed;
}

std::filesystem::path ScreenshotsCopyFolder() {
    const char* update = std::getenv("QORV_UPDATE_SCREENSHOTS");
    // Unset and empty are treated alike, and leave before any folder is created.
    if (!update || !*update) return {};
    std::filesystem::path folder(update);
    if (!folder.is_absolute()) folder = std::filesystem::path(Qorv::Testing::SourceDir()) / folder;
    std::filesystem::create_directories(folder);
    return folder;
}

bool PushKey(uint32_t windowId, Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = windowId;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    const bool pushed = SDL_PushEvent(&e) == 1;
    EXPECT_TRUE(pushed) << SDL_GetError();
    return pushed;
}

Qorv::GameOptions SceneInWindow(const std::filesystem::path& dataDir, std::string scene, double step) {
    Qorv::GameOptions options;
    options.dataDir = dataDir.string();
    options.assetDir = std::string(Qorv::Testing::SourceDir()) + "/assets";
    options.scene = std::move(scene);
    options.window = true;
    options.stepGiven = true;
    options.step = step;
    return options;
}

} // namespace QorvWindowTest
