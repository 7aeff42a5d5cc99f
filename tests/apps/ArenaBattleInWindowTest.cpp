// The Arena's battle in the window build (under Xvfb): a few seconds played through SDL's own key
// and mouse events (W walks, the mouse's movement turns, its left button fires), photographed in
// the battle and on the result table, and checked by pixels where the picture must show something.

#include "tests/support/ThreeDView.h"
#include "tests/apps/ScreenshotPixels.h"
#include "tests/apps/SessionDriver.h"
#include "tests/apps/WindowEvents.h"

#include "action/match/room/OfflineSync.h"
#include "action/match/rules/GameRules.h"
#include "action/match/rules/GameRulesBase.h"
#include "apps/tessarks/GameSession.h"
#include "core/registry/ExtensionsBase.h"
#include "editions/shooter/match/ArenaMatch.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/ManualClock.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/SourceDir.h"

namespace {

using QorvSessionTest::SessionDriver;
using QorvWindowTest::PixelAt;

bool Shown(std::string_view path) {
    Engine::SceneObject* object = SessionDriver::At(path);
    return object && object->ActiveInHierarchy();
}

Qorv::ArenaMatch* Match() {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* object = world ? world->FindByName("Match") : nullptr;
    return object ? object->GetComponent<Qorv::ArenaMatch>() : nullptr;
}

Qorv::GameRulesBase* Rules() {
    auto* rules = Qorv::ExtensionsBase::Exists(Qorv::StaticType::GameRules)
                      ? dynamic_cast<Qorv::GameRules*>(Qorv::ExtensionsBase::Instance(Qorv::StaticType::GameRules))
                      : nullptr;
    return rules ? dynamic_cast<Qorv::GameRulesBase*>(rules->Processor()) : nullptr;
}

// The mouse moved by (dx, dy) pixels, as a person moves it.
bool PushMouseMove(uint32_t windowId, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId;
    e.motion.x = 270;
    e.motion.y = 480;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return SDL_PushEvent(&e) == 1;
}

class ArenaBattleInWindow : public ::testing::Test {
protected:
    ArenaBattleInWindow() : driver(folder.Path() / "data", clock) {
        driver.scene = "Arena";
        driver.window = true;
    }

    void TypeInto(std::string_view path, std::string_view text) {
        ASSERT_TRUE(driver.Tap(path));
        driver.Session()->Window()->Input().Text(text);
        driver.Frame();
    }

    std::filesystem::path Photograph(const std::string& name) {
        const std::filesystem::path file = shots / ("Arena" + name + ".png");
        bool written = false;
        driver.Session()->Window()->CaptureScreenshot(file, [&](bool saved) { written = saved; });
        driver.Frame();
        driver.Frame();
        EXPECT_TRUE(written) << name;
        return file;
    }

    uint32_t WindowId() const { return driver.Session()->Window()->WindowId(); }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    SessionDriver driver;
    std::filesystem::path shots;
};

TEST_F(ArenaBattleInWindow, AFewSecondsOfWalkingTurningAndFiringThenTheResultTable) {
    if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    if (const std::string missing = Qorv::Testing::ThreeDViewMissing(); !missing.empty()) GTEST_SKIP() << missing;
    shots = QorvWindowTest::ScreenshotsCopyFolder();
    if (shots.empty()) {
        shots = folder.Path() / "shots";
    }
    std::filesystem::create_directories(shots);

    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.StepUntil([] { return Shown("Login/Panel"); }, 2.0));
    TypeInto("Login/Panel/Name", "Sniper");
    TypeInto("Login/Panel/Password", "secret");
    ASSERT_TRUE(driver.Tap("Login/Panel/SignIn"));
    ASSERT_TRUE(driver.Tap("Lobby/ToMaps"));
    // A short match, so that the result table comes within the test.
    ASSERT_NE(Match(), nullptr);
    Match()->gameTime = 12;
    ASSERT_TRUE(driver.Tap("Maps/ToBattle"));
    ASSERT_TRUE(driver.StepUntil([] { return Match()->Player() && Rules(); }, 2.0));
    Engine::SceneObject* player = Match()->Player();
    const glm::vec3 start = player->Position();
    const glm::vec3 facing = player->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);

    // Walk a second and a half with W held, turning right with the mouse and back most of the way,
    // then fire a burst towards the rivals' end of the field.
    glm::vec3 turnedRight = facing;
    ASSERT_TRUE(QorvWindowTest::PushKey(WindowId(), SDL_KEYDOWN, SDLK_w));
    for (int i = 0; i < 90; ++i) {
        if (i < 30) {
            ASSERT_TRUE(PushMouseMove(WindowId(), 6, 0));
        } else if (i < 55) {
            ASSERT_TRUE(PushMouseMove(WindowId(), -6, 0));
        }
        driver.Frame();
        if (i == 30) turnedRight = player->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    }
    ASSERT_TRUE(QorvWindowTest::PushKey(WindowId(), SDL_KEYUP, SDLK_w));
    Engine::SceneObject* crosshair = SessionDriver::At("Battle/BattleHud/Crosshair");
    ASSERT_NE(crosshair, nullptr) << "the HUD's crosshair";
    const glm::ivec2 middle = QorvWindowTest::WindowPoint(crosshair);
    ASSERT_TRUE(QorvWindowTest::PushMouse(WindowId(), SDL_MOUSEBUTTONDOWN, middle, false));
    driver.Step(1.0);
    ASSERT_TRUE(QorvWindowTest::PushMouse(WindowId(), SDL_MOUSEBUTTONUP, middle, false));
    driver.Frame();
    const glm::vec3 walked = player->Position() - start;
    EXPECT_GT(glm::length(glm::vec2(walked.x, walked.z)), 2.0f) << "W walked the player";
    // Turned right: clockwise seen from above, from +z towards +x.
    EXPECT_LT(glm::dot(glm::vec2(turnedRight.x, turnedRight.z), glm::vec2(facing.x, facing.z)), 0.95f) << "the mouse turned it";
    EXPECT_GT(facing.z * turnedRight.x - facing.x * turnedRight.z, 0.1f) << "to the right";

    // The battle once the fight is on: the ground under the horizon, the sky above it.
    ASSERT_TRUE(driver.StepUntil([] { return Rules()->Phase() == Qorv::GamePhase::Game; }, 5.0));
    driver.Step(0.5);
    const std::filesystem::path battle = Photograph("Battle");
    const SDL_Color ground = PixelAt(battle, 0.5f, 0.92f);
    const SDL_Color sky = PixelAt(battle, 0.5f, 0.08f);
    EXPECT_NE(ground.r + ground.g + ground.b, sky.r + sky.g + sky.b) << "the floor is drawn";
    EXPECT_GT(ground.g, ground.b) << "the ground's olive";
    EXPECT_GT(sky.b, sky.r + 30) << "the sky's blue";

    // The result table when the match ends: its title and the way back.
    ASSERT_TRUE(driver.StepUntil([] { return Shown("Result") && !Shown("Result/Respawn") &&
                                             Rules() && Rules()->Phase() == Qorv::GamePhase::Result; }, 40.0));
    driver.Step(0.5);
    const std::filesystem::path result = Photograph("Result");
    const glm::vec2 leave = SessionDriver::Centre(SessionDriver::At("Result/Leave"));
    const SDL_Color button = PixelAt(result, leave.x / static_cast<float>(Engine::UI::Screen::Width()),
                                     1.0f - leave.y / static_cast<float>(Engine::UI::Screen::Height()) - 0.02f);
    EXPECT_GT(button.b, button.r + 30) << "the blue way back";
    ASSERT_TRUE(driver.Tap("Result/Leave"));
    driver.Frame();
    EXPECT_TRUE(Shown("Lobby"));
    driver.Quit();
}

} // namespace
