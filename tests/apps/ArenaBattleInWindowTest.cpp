// The Arena's battle in the window build (under Xvfb): a few seconds played through SDL's own key
// and mouse events (W walks, the mouse's movement turns, its left button fires), photographed in
// the battle and on the result table, and checked by pixels where the picture must show something;
// and the bots' names and hit-point bars over their heads after the player's first hit.

#include "tests/support/ThreeDView.h"
#include "tests/apps/ScreenshotPixels.h"
#include "tests/apps/SessionDriver.h"
#include "tests/apps/ArenaBattleAim.h"
#include "tests/apps/WindowEvents.h"

#include "action/match/room/OfflineSync.h"
#include "action/weapons/contracts/IHighlightable.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "data/settings/Clamper.h"
#include "editions/shooter/battle/labels/Damage.h"
#include "editions/shooter/login/LoginContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "tests/support/SourceDir.h"

namespace {

using QorvSessionTest::SessionDriver;
using QorvWindowTest::PixelAt;

// A path that leads to no object counts as not shown, just like an object with an inactive
// ancestor, so !Shown(path) also holds when nothing exists there.
bool Shown(std::string_view path) {
    Engine::SceneObject* object = SessionDriver::At(path);
    return object && object->ActiveInHierarchy();
}

std::string TextOf(Engine::SceneObject* object) {
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : std::string("<none>");
}

// Looks the match up in the current world on each call and keeps no pointer. It gives null while
// there is no world, no object called "Match" or no ArenaMatch on it.
Qorv::ArenaMatch* Match() {
    Engine::World* world = Engine::World::Current();
    Engine::SceneObject* object = world ? world->FindByName("Match") : nullptr;
    return object ? object->GetComponent<Qorv::ArenaMatch>() : nullptr;
}

// Asks Exists before Instance and gives null when a link of the chain is missing, so it can be
// polled while the battle is still being set up.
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
    // The position is the same in each event; the movement is carried by xrel and yrel alone.
    // SDL's y grows downwards, so a negative dy is a move up.
    e.motion.x = 270;
    e.motion.y = 480;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
    // value on error, so a dropped event counts as a failure too.
    return SDL_PushEvent(&e) == 1;
}

// A fraction, where 1 is full: the tests compare it with 0.67 and scale the bar's width by it. The
// unit must carry a HitPointsSystem.
float HitPointsOf(Engine::SceneObject* unit) { return unit->GetComponent<Qorv::HitPointsSystem>()->HitPoints()->Percent(); }

bool Alive(Engine::SceneObject* unit) { return !unit->GetComponent<Qorv::HitPointsSystem>()->HitPoints()->Minimum(); }

// A saved picture's pixels, read by screen rectangles (pixels from the bottom-left corner).
class Picture {
public:
    // When loading or converting fails, width and height stay 0 and there are no pixels. Count
    // then gives 0, and the test's check of the size against the screen fails.
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return;
        // RGBA32 fixes the byte order in memory to r, g, b, a on both endiannesses, which the byte
        // offsets below rely on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return;
        width = rgba->w;
        height = rgba->h;
        for (int y = 0; y < height; ++y) {
            // Rows are stepped by pitch, in bytes, since SDL may pad a row beyond width * 4.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < width; ++x) pixels.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255});
        }
        SDL_FreeSurface(rgba);
    }
    // Counts the rectangle's pixels that pass the test. Its y runs up from the bottom while the
    // rows are stored from the top, so y = 0 reads row height - 1. Edges are cut to whole pixels:
    // XMin 10.6 with width 5 covers x = 10 to 14. Parts outside the picture are skipped.
    template <class Test>
    int Count(const Engine::UI::Rect& rect, Test test) const {
        int n = 0;
        for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMin() + rect.height); ++y)
            for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMin() + rect.width); ++x)
                if (x >= 0 && y >= 0 && x < width && y < height && test(pixels[static_cast<size_t>((height - 1 - y) * width + x)])) ++n;
        return n;
    }
    int width = 0;
    int height = 0;

private:
    // Row by row from the top, so the pixel at column x of row y is at y * width + x.
    std::vector<SDL_Color> pixels;
};

Engine::UI::Rect ScreenRectOf(Engine::SceneObject* object) { return Engine::UI::RectTransform::Of(object)->ScreenRect(); }

// Drives a whole session in a real window on a manual clock. The constructor chooses the scene and
// the window before Start; a test then calls KeepShots before its first Photograph, since that
// sets the folder, and EnterTheBattle before it touches the player or the rules.
class ArenaBattleInWindow : public ::testing::Test {
protected:
    ArenaBattleInWindow() : driver(folder.Path() / "data", clock) {
        driver.scene = "Arena";
        driver.window = true;
    }

    // The tap comes first to give the field the focus, and the frame after the text lets the
    // session take it in. A failed ASSERT leaves this helper alone, not the test that called it.
    void TypeInto(std::string_view path, std::string_view text) {
        ASSERT_TRUE(driver.Tap(path));
        driver.Session()->Window()->Input().Text(text);
        driver.Frame();
    }

    // The callback writes to a local variable, so the capture has to finish within the two frames
    // run here. A picture that was not saved is reported, but the test goes on.
    std::filesystem::path Photograph(const std::string& name) {
        const std::filesystem::path file = shots / ("Arena" + name + ".png");
        bool written = false;
        driver.Session()->Window()->CaptureScreenshot(file, [&](bool saved) { written = saved; });
        driver.Frame();
        driver.Frame();
        EXPECT_TRUE(written) << name;
        return file;
    }

    // Skips the test, rather than failing it, where the machine can't show the picture; a
    // non-empty string from ThreeDViewMissing is the reason given.
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        if (const std::string missing = Qorv::Testing::ThreeDViewMissing(); !missing.empty()) GTEST_SKIP() << missing;
    }

    uint32_t WindowId() const { return driver.Session()->Window()->WindowId(); }

    // Where the pictures go: docs/screenshots when asked for, else the test's folder.
    void KeepShots() {
        shots = QorvWindowTest::ScreenshotsCopyFolder();
        if (shots.empty()) {
            shots = folder.Path() / "shots";
        }
        std::filesystem::create_directories(shots);
    }

    // Signs in and starts a battle of gameTime seconds.
    void EnterTheBattle(int gameTime) {
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(driver.StepUntil([] { return Shown("Login/Panel"); }, 2.0));
        TypeInto("Login/Panel/Name", "Sniper");
        TypeInto("Login/Panel/Password", "secret");
        ASSERT_TRUE(driver.Tap("Login/Panel/SignIn"));
        ASSERT_TRUE(driver.Tap("Lobby/ToMaps"));
        ASSERT_NE(Match(), nullptr);
        // The length is set before the tap that enters the battle, so that the match starts with
        // it.
        Match()->gameTime = gameTime;
        ASSERT_TRUE(driver.Tap("Maps/ToBattle"));
        // Both are awaited because the tests dereference Player() and Rules() straight after this
        // call.
        ASSERT_TRUE(driver.StepUntil([] { return Match()->Player() && Rules(); }, 2.0));
    }

    Engine::LogCapture log;
    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    // Declared after folder and clock, which its constructor takes: members are built in this
    // order and destroyed in reverse, so both outlive the driver.
    SessionDriver driver;
    std::filesystem::path shots;
};

TEST_F(ArenaBattleInWindow, AFewSecondsOfWalkingTurningAndFiringThenTheResultTable) {
    KeepShots();
    // A short match, so that the result table comes within the test.
    EnterTheBattle(12);
    // An ASSERT that fails inside EnterTheBattle returns from that helper only; without this check
    // the test would run on with a null player.
    ASSERT_FALSE(HasFatalFailure());
    Engine::SceneObject* player = Match()->Player();
    const glm::vec3 start = player->Position();
    const glm::vec3 facing = player->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);

    // Walk a second and a half with W held, turning right with the mouse and back most of the way,
    // then fire a burst towards the rivals' end of the field.
    glm::vec3 turnedRight = facing;
    // One key-down is enough for the whole walk; W counts as held until the key-up after the loop.
    ASSERT_TRUE(QorvWindowTest::PushKey(WindowId(), SDL_KEYDOWN, SDLK_w));
    for (int i = 0; i < 90; ++i) {
        // 30 moves of 6 pixels go right and 25 go back: 180 - 150 leaves the view 30 pixels to the
        // right of where it began.
        if (i < 30) {
            ASSERT_TRUE(PushMouseMove(WindowId(), 6, 0));
        } else if (i < 55) {
            ASSERT_TRUE(PushMouseMove(WindowId(), -6, 0));
        }
        driver.Frame();
        // Taken near the furthest turn: frame 30 has already pushed the first move back, so 180 -
        // 6 = 174 pixels are in effect.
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
    // Height is left out, so a fall or a step up can't pass for walking.
    EXPECT_GT(glm::length(glm::vec2(walked.x, walked.z)), 2.0f) << "W walked the player";
    // Turned right: clockwise seen from above, from +z towards +x.
    EXPECT_LT(glm::dot(glm::vec2(turnedRight.x, turnedRight.z), glm::vec2(facing.x, facing.z)), 0.95f) << "the mouse turned it";
    // Facing +z, a turn to x = 0.5 gives 1 * 0.5 - 0 = 0.5; a turn to the left would give a
    // negative value.
    EXPECT_GT(facing.z * turnedRight.x - facing.x * turnedRight.z, 0.1f) << "to the right";

    // The battle once the fight is on: the ground under the horizon, the sky above it. The clock
    // shows the countdown's first second gone (until then it reads the end of the wait's, 00:00).
    ASSERT_TRUE(driver.StepUntil([] { return Rules()->Phase() == Qorv::GamePhase::Game; }, 5.0));
    // Counted from the first frame seen in the Game phase: 12 - 1.2 leaves 10.8 seconds, for which
    // the clock is expected to read 00:11.
    driver.Step(1.2);
    EXPECT_EQ(TextOf(SessionDriver::At("Battle/BattleHud/BattleInfo/Timer")), "00:11");
    const std::filesystem::path battle = Photograph("Battle");
    // PixelAt takes fractions of the picture with y from the top, so 0.92 is near the lower edge
    // and 0.08 near the upper one.
    const SDL_Color ground = PixelAt(battle, 0.5f, 0.92f);
    const SDL_Color sky = PixelAt(battle, 0.5f, 0.08f);
    EXPECT_NE(ground.r + ground.g + ground.b, sky.r + sky.g + sky.b) << "the floor is drawn";
    EXPECT_GT(ground.g, ground.b) << "the ground's olive";
    EXPECT_GT(sky.b, sky.r + 30) << "the sky's blue";

    // Esc pauses: the menu over the battle, its green Resume; a click on Resume goes back.
    ASSERT_TRUE(QorvWindowTest::PushKey(WindowId(), SDL_KEYDOWN, SDLK_ESCAPE));
    driver.Frame();
    ASSERT_TRUE(QorvWindowTest::PushKey(WindowId(), SDL_KEYUP, SDLK_ESCAPE));
    driver.Frame();
    ASSERT_TRUE(Shown("Battle/BattleMenu"));
    const std::filesystem::path pause = Photograph("Pause");
    Engine::SceneObject* resume = SessionDriver::At("Battle/BattleMenu/Panel/Resume");
    const glm::vec2 resumeAt = SessionDriver::Centre(resume);
    // Centre measures y from the bottom, hence 1 - y. The extra 0.02 moves the sample up from the
    // button's middle: a centre at half the height is sampled at 0.48.
    const SDL_Color green = PixelAt(pause, resumeAt.x / static_cast<float>(Engine::UI::Screen::Width()),
                                    1.0f - resumeAt.y / static_cast<float>(Engine::UI::Screen::Height()) - 0.02f);
    EXPECT_GT(green.g, green.r + 30) << "the green Resume";
    EXPECT_GT(green.g, green.b + 30) << "the green Resume";
    // The same point as the ground sample, so the two sums can be compared. The check for some
    // green left tells a shaded battle from a black screen.
    const SDL_Color behind = PixelAt(pause, 0.5f, 0.92f);
    EXPECT_LT(behind.r + behind.g + behind.b, ground.r + ground.g + ground.b) << "the battle shaded behind the menu";
    EXPECT_GT(behind.g, 0) << "the battle still drawn behind the menu";
    const glm::ivec2 click = QorvWindowTest::WindowPoint(resume);
    ASSERT_TRUE(QorvWindowTest::PushMouse(WindowId(), SDL_MOUSEBUTTONDOWN, click, false));
    driver.Frame();
    ASSERT_TRUE(QorvWindowTest::PushMouse(WindowId(), SDL_MOUSEBUTTONUP, click, false));
    driver.Step(0.2);
    EXPECT_FALSE(Shown("Battle/BattleMenu")) << "Resume answered the click";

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

TEST_F(ArenaBattleInWindow, TheBotsWearTheirNamesAndBarsInTheirTeamsColoursOverTheirHeads) {
    KeepShots();
    // Long enough for the aiming loop: 1200 frames at 60 a second are 20 seconds.
    EnterTheBattle(60);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(driver.StepUntil([] { return Rules()->Phase() == Qorv::GamePhase::Game; }, 5.0));
    Engine::SceneObject* eye = Match()->Player()->Find("Eye");
    const Engine::Ref<Engine::SceneObject> rival(Match()->Bots()[0].Get());
    // Team 1 is the one whose names are expected in red further down.
    ASSERT_EQ(rival->GetComponent<Qorv::OfflineSync>()->Team(), 1);
    const glm::ivec2 middle = QorvWindowTest::WindowPoint(SessionDriver::At("Battle/BattleHud/Crosshair"));

    // The mouse turns the eye onto the rival's chest, the button fires until a third of its hit
    // points are gone; the eye stays on it a moment while the last damage number rises.
    bool firing = false;
    // Stays -1 until the rival falls below 0.67, then counts frames; the loop ends at 18, about
    // 0.3 seconds later.
    int afterHit = -1;
    for (int frame = 0; frame < 1200 && afterHit < 18; ++frame) {
        const glm::vec2 error = QorvSessionTest::AimError(*eye, *rival);
        const float yaw = error.x;
        const float pitch = error.y;
        // Two pixels per degree, at most 30 a frame: a yaw of 20 degrees asks for 40 and gets 30,
        // while 0.2 rounds to 0 and sends nothing. The error is measured again each frame, so the
        // aim follows a moving rival. Pitch is negated because the mouse's y grows downwards.
        const int dx = std::clamp(static_cast<int>(std::lround(yaw * 2.0f)), -30, 30);
        const int dy = std::clamp(static_cast<int>(std::lround(-pitch * 2.0f)), -30, 30);
        if (dx || dy) {
            ASSERT_TRUE(PushMouseMove(WindowId(), dx, dy));
        }
        const bool onTarget = std::abs(yaw) < 1.5f && std::abs(pitch) < 2.5f;
        const bool wanted = onTarget && afterHit < 0;
        // Events go out on a change only, so the button stays down while the aim holds. It is let
        // go when the aim slips or the rival has lost enough.
        if (wanted != firing) {
            ASSERT_TRUE(QorvWindowTest::PushMouse(WindowId(), wanted ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, middle, false));
            firing = wanted;
        }
        driver.Frame();
        if (afterHit >= 0) ++afterHit;
        else if (HitPointsOf(rival.Get()) < 0.67f) afterHit = 0;
    }
    // Reached with the button down when the frames run out before the release could be sent.
    if (firing) {
        ASSERT_TRUE(QorvWindowTest::PushMouse(WindowId(), SDL_MOUSEBUTTONUP, middle, false));
    }
    ASSERT_GE(afterHit, 0) << "the rival is hit";
    ASSERT_TRUE(Alive(rival.Get()));
    // Read before Photograph, which runs two more frames; the bars below are compared with hit
    // points read after the picture.
    const float left = HitPointsOf(rival.Get());
    const std::filesystem::path file = Photograph("Labels");
    const Picture shot(file);
    // Equal sizes let screen rectangles index the picture one to one.
    ASSERT_EQ(shot.width, Engine::UI::Screen::Width());
    ASSERT_EQ(shot.height, Engine::UI::Screen::Height());

    const auto blue = [](SDL_Color p) { return p.b > 200 && p.r < 150 && p.g > 110; };
    const auto red = [](SDL_Color p) { return p.r > 200 && p.g < 150 && p.b < 140; };
    // Green must be more than twice the red and the blue: (60, 150, 60) passes, (90, 150, 60) does
    // not, since 150 is under 180.
    const auto green = [](SDL_Color p) { return p.g > 80 && p.g > 2 * p.r && p.g > 2 * p.b; };
    int read = 0;
    for (Qorv::UI::LoginContext* label : SessionDriver::At("Battle/WindowIndicators")->GetComponentsInChildren<Qorv::UI::LoginContext>()) {
        auto* unit = dynamic_cast<Engine::Component*>(label->Highlightable());
        ASSERT_NE(unit, nullptr);
        const int team = unit->Owner()->GetComponent<Qorv::OfflineSync>()->Team();
        SCOPED_TRACE(label->label.Get()->GetText());
        // Labels that are hidden or still faint can't be judged by colour. The count in read makes
        // sure that the loop did not skip them all.
        if (label->HiddenBehind() || label->canvasGroup.Get()->Alpha() < 0.7f) continue;
        ++read;
        // The name in its team's colour, standing over its unit's head.
        Engine::SceneObject* name = label->label.Get()->Owner();
        EXPECT_GT(shot.Count(ScreenRectOf(name), team == 1 ? red : blue), 25) << "the name in its team's colour";
        const glm::vec3 head = label->mainCamera.Get()->WorldToScreenPoint(label->Anchor()->Position());
        const Engine::UI::Rect plate = ScreenRectOf(label->Owner());
        // YMin is the plate's lower edge, so the whole plate has to lie above the head; the next
        // check keeps the head's x within the plate's width.
        EXPECT_GT(plate.YMin(), head.y) << "over the head";
        EXPECT_NEAR(plate.XMin() + plate.width / 2.0f, head.x, plate.width / 2.0f);
        // The bar's green reaches as far as the hit points left.
        const Engine::UI::Rect bar = ScreenRectOf(label->Owner()->Find("Bar/Fill"));
        const float fill = HitPointsOf(unit->Owner());
        Engine::UI::Rect filled = bar;
        // Stops at 80% of the expected fill, clear of its edge: a 100-pixel bar at 0.6 is searched
        // over 48 pixels, half of which must be green.
        filled.width = bar.width * fill * 0.8f;
        EXPECT_GT(shot.Count(filled, green), static_cast<int>(filled.width * bar.height * 0.5f)) << "the filled part";
        if (fill < 0.9f) {
            Engine::UI::Rect empty = bar;
            // Starts 5% of the bar past the fill and ends at the bar's end: at 0.6 it covers 65%
            // to 100%. A fill under 0.9 keeps this strip wider than 5%.
            empty.x = bar.x + bar.width * (fill + 0.05f);
            empty.width = bar.width * (0.95f - fill);
            EXPECT_EQ(shot.Count(empty, green), 0) << "the lost part";
        }
    }
    EXPECT_GE(read, 1) << "a label in view";
    EXPECT_LT(left, 0.67f);
    // The damage number over the rival, in its orange.
    const auto orange = [](SDL_Color p) { return p.r > 200 && p.g > 70 && p.g < 170 && p.b < 110; };
    int numbers = 0;
    for (Qorv::UI::Damage* number : SessionDriver::At("Battle/WindowIndicators")->GetComponentsInChildren<Qorv::UI::Damage>()) {
        // Numbers over other units are passed over, and the count afterwards demands at least one
        // over the rival.
        if (number->Target() != rival.Get()) continue;
        ++numbers;
        EXPECT_GT(shot.Count(ScreenRectOf(number->label.Get()->Owner()), orange), 15) << "the damage number";
    }
    EXPECT_GE(numbers, 1);
    driver.Quit();
}

} // namespace
