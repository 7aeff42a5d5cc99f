// The cursor in a real window (skipped without a display; the test script runs it under Xvfb):
// the input system's lock and visibility reach the window through the platform's device.

#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/World.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace {

using Engine::Input::CursorLockMode;

TEST(CursorWindow, LockConfineAndVisibilityReachTheWindow) {
    if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    Engine::LogCapture log;
    Engine::Desktop::WindowOptions options;
    options.title = "cursor test";
    options.settings.width = 200;
    options.settings.height = 100;
    std::string why;
    auto platform = Engine::Desktop::DesktopPlatform::Open(options, why);
    ASSERT_NE(platform, nullptr) << why;
    Engine::Platform::Platform::SetCurrent(platform.get());
    {
        Engine::World world;
        auto& input = Engine::Input::InputSystem::Of(world);
        SDL_Window* window = SDL_GetWindowFromID(platform->WindowId());
        ASSERT_NE(window, nullptr);

        input.SetCursorLock(CursorLockMode::Confined);
        EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_GRABBED, 0u);
        EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
        input.SetCursorVisible(false);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

        // Locked: relative mode where the display allows it, else a warning and a free pointer.
        input.SetCursorLock(CursorLockMode::Locked);
        EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_GRABBED, 0u);
        EXPECT_TRUE(SDL_GetRelativeMouseMode() == SDL_TRUE || log.Contains("cannot be locked", Engine::LogLevel::Warning));

        input.SetCursorLock(CursorLockMode::None);
        input.SetCursorVisible(true);
        EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
        EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_GRABBED, 0u);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    }
    Engine::Platform::Platform::SetCurrent(nullptr);
}

} // namespace
