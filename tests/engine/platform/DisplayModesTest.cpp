// The display modes of a real window (skipped without a display; CI runs it under Xvfb): they are
// listed, a windowed size is taken and the canvas follows it.

#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace PlatformTest {

using Engine::Desktop::DesktopPlatform;
using Engine::Desktop::WindowOptions;

TEST(DesktopDisplayModesWindow, AreListedAndAWindowedSizeIsTaken) {
    if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    WindowOptions options;
    options.settings.width = 300;
    options.settings.height = 200;
    std::string why;
    auto platform = DesktopPlatform::Open(options, why);
    ASSERT_NE(platform, nullptr) << why;
    const auto modes = platform->DisplayModes();
    ASSERT_FALSE(modes.empty()) << "every display has its current mode";
    for (const auto& mode : modes) {
        EXPECT_GT(mode.width, 0);
        EXPECT_GT(mode.height, 0);
    }
    EXPECT_TRUE(platform->SetDisplayMode(360, 480, false));
    EXPECT_EQ(platform->Screen().Width(), 360);
    EXPECT_EQ(platform->Screen().Height(), 480);
    EXPECT_FALSE(platform->SetDisplayMode(0, 480, false)) << "a size of nothing is refused";
}

} // namespace PlatformTest
