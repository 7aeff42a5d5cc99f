// The display options in a real window (skipped without a display; CI runs it under Xvfb): the
// options list the window's display modes and a chosen size resizes the window.

#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Screen.h"
#include "ui/options/DisplayModes.h"
#include "ui/options/IDisplayModes.h"

#include <gtest/gtest.h>

namespace {

// Current() is compared by address in three states: the headless object while no platform is
// current, another one while the window is, and the headless one again afterwards. This needs
// Headless() to return the same object at each call.
TEST(DisplayModesWindow, TheOptionsUseTheWindowsDisplay) {
    if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    Engine::Desktop::WindowOptions options;
    options.settings.width = 300;
    options.settings.height = 200;
    std::string why;
    auto window = Engine::Desktop::DesktopPlatform::Open(options, why);
    ASSERT_NE(window, nullptr) << why;
    EXPECT_EQ(&Qorv::UI::DisplayModes::Current(), &Qorv::UI::DisplayModes::Headless()) << "not current yet";
    Engine::Platform::Platform::SetCurrent(window.get());
    Qorv::UI::IDisplayModes& modes = Qorv::UI::DisplayModes::Current();
    EXPECT_NE(&modes, &Qorv::UI::DisplayModes::Headless());
    const auto listed = modes.Resolutions();
    const auto reported = window->DisplayModes();
    ASSERT_EQ(listed.size(), reported.size());
    // The sizes must match entry by entry, so the order of the window's list is kept too.
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].width, reported[i].width);
        EXPECT_EQ(listed[i].height, reported[i].height);
    }
    // The size differs from the 300 x 200 at opening, so the checks cannot pass without a resize.
    modes.SetResolution(400, 320, false);
    EXPECT_EQ(Engine::UI::Screen::Width(), 400);
    EXPECT_EQ(Engine::UI::Screen::Height(), 320);
    // The current platform is a plain pointer to the window, so it is cleared before the window is
    // destroyed.
    Engine::Platform::Platform::SetCurrent(nullptr);
    window.reset();
    EXPECT_EQ(&Qorv::UI::DisplayModes::Current(), &Qorv::UI::DisplayModes::Headless());
}

} // namespace
