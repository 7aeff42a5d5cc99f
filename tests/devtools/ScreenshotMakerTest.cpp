// The screenshot service on a platform that records what it is asked to capture: its folder, its
// file names, its trigger on a desktop and on a phone, and headless.

#include "tests/core/CoreFixture.h"
#include "tests/engine/platform/TestPlatform.h"

#include "devtools/DevtoolsComponents.h"
#include "devtools/ScreenshotMaker.h"
#include "engine/ComponentRegistry.h"
#include "engine/Files.h"
#include "engine/ManualClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformKind.h"

#include <filesystem>

namespace DevtoolsTest {

using namespace Engine::Platform;
using Qorv::ScreenshotMaker;
namespace fs = std::filesystem;

/// A data folder "<temporary>/data", so that screenshots go to "<temporary>/Screenshots/".
class Screenshots : public QorvTest::CoreFixture {
protected:
    Screenshots() {
        Engine::Files::SetRoot(temporary.Path() / "data");
        Platform::SetCurrent(&platform);
    }
    ~Screenshots() override {
        Platform::SetCurrent(nullptr);
        Platform::Headless().Input().Reset();
    }

    ScreenshotMaker* Maker() {
        ScreenshotMaker* maker = Create<ScreenshotMaker>("Tools");
        Step();
        return maker;
    }

    void Press(KeyCode key) {
        platform.input.KeyDown(key);
        Step();
    }
    void Release(KeyCode key) {
        platform.input.KeyUp(key);
        Step();
    }

    Engine::TempDataFolder temporary;
    PlatformTest::TestPlatform platform;
};

TEST_F(Screenshots, TheFolderIsBesideTheDataFolderAndMadeWhenTheServiceStarts) {
    const fs::path expected = temporary.Path() / "Screenshots";
    EXPECT_FALSE(fs::exists(expected));
    ScreenshotMaker* maker = Maker();
    EXPECT_EQ(maker->Path(), expected.string() + "/");
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(Qorv::ExtensionsBase::Instance<ScreenshotMaker>(Qorv::StaticType::ScreenshotMaker), maker);

    // A data folder given with a closing slash has the same neighbour.
    Engine::Files::SetRoot(temporary.Path().string() + "/data/");
    EXPECT_EQ(ScreenshotMaker::ScreenshotFolder(), expected.string() + "/");
}

TEST_F(Screenshots, OnADesktopEachPressOfTheKeySavesOneScreenshot) {
    Engine::ManualClock clock(1'700'000'000.25);
    ScreenshotMaker* maker = Maker();
    Press(KeyCode::F3);
    ASSERT_EQ(platform.captures.size(), 1u);
    const std::string first = maker->Path() + "Screen_1700000000.25.png";
    EXPECT_EQ(platform.captures[0].file.string(), first);
    // Said once the file is written, not before.
    EXPECT_FALSE(log.Contains("Screenshot saved"));
    platform.Complete(true);
    EXPECT_TRUE(log.Contains("Screenshot saved: " + first, Engine::LogLevel::Info));

    // Held: no more; released and pressed again: one more, named by the clock of its frame (whole
    // seconds without an exponent).
    Step(5);
    Release(KeyCode::F3);
    EXPECT_EQ(platform.captures.size(), 1u);
    clock.Set(1'700'000'100.0);
    Press(KeyCode::F3);
    ASSERT_EQ(platform.captures.size(), 2u);
    EXPECT_EQ(platform.captures[1].file.filename(), "Screen_1700000100.png");
    log.Clear();
    platform.Complete(false);
    EXPECT_FALSE(log.Contains("Screenshot saved"));

    // Another key, and the key of its designer field.
    Release(KeyCode::F3);
    Press(KeyCode::F4);
    EXPECT_EQ(platform.captures.size(), 2u);
    maker->SetKeyCode(KeyCode::F4);
    Release(KeyCode::F4);
    Press(KeyCode::F4);
    EXPECT_EQ(platform.captures.size(), 3u);
}

TEST_F(Screenshots, OnAPhoneFiveFingersOneOfThemNewSaveOne) {
    platform.kind = PlatformKind::Mobile;
    Maker();
    const auto touch = [&](int64_t finger) { platform.input.TouchDown(finger, {10.0f * static_cast<float>(finger), 10.0f}); };
    for (int64_t f = 1; f <= 4; ++f) touch(f);
    Step();
    Step();
    EXPECT_TRUE(platform.captures.empty()); // four fingers save nothing
    // On a phone the key does nothing.
    Press(KeyCode::F3);
    EXPECT_TRUE(platform.captures.empty());

    touch(5);
    Step();
    EXPECT_EQ(platform.captures.size(), 1u);
    Step(3); // five fingers that stay
    EXPECT_EQ(platform.captures.size(), 1u);

    // One lifts (it still counts in the frame it lifts, as ended) and touches again.
    platform.input.TouchUp(5, {50.0f, 10.0f});
    Step(2);
    touch(5);
    Step();
    EXPECT_EQ(platform.captures.size(), 2u);
    // Six fingers are not five.
    touch(6);
    Step();
    EXPECT_EQ(platform.captures.size(), 2u);
}

TEST_F(Screenshots, HeadlessNothingIsCapturedAndNothingClaimsToBe) {
    Platform::SetCurrent(nullptr);
    ScreenshotMaker* maker = Maker();
    Platform::Headless().Input().KeyDown(KeyCode::F3);
    Step();
    EXPECT_TRUE(log.Contains("nothing to capture", Engine::LogLevel::Warning));
    EXPECT_FALSE(log.Contains("Screenshot saved"));
    EXPECT_TRUE(fs::is_empty(maker->Path()));
}

TEST_F(Screenshots, TheToolsAreRegisteredForScenes) {
    Qorv::RegisterDevtoolsComponents();
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("ScreenshotMaker"));
    EXPECT_TRUE(Engine::ComponentRegistry::IsRegistered("AutoCapturer"));
    auto made = Engine::ComponentRegistry::Create("ScreenshotMaker");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<ScreenshotMaker*>(made.get())->KeyCode(), KeyCode::F3);
    EXPECT_EQ(static_cast<ScreenshotMaker*>(made.get())->TouchesCount(), 5);
}

} // namespace DevtoolsTest
