// The follower-gathering edition's screens in a window, as a player goes through them: at launch
// a new player's daily bonus over the base page, the base page, a round with its HUD, the labels
// over the bands and the pointer to the nearest bonus, the result page, and back to the base page,
// where the round's pop-ups come one at a time (the rank it reached, the skin it unlocked, the
// rating prompt of a won round), each closed by its button, and the base page is left whole and
// answers. Each is photographed and checked as a player would read it (contrast, texts that fit,
// pictures that exist, nothing over the window). The round is seeded: it plays the same every run.
// With QORV_UPDATE_SCREENSHOTS set (a folder, relative to the source tree, e.g. docs/screenshots)
// the pictures are kept there as Mabbex<Screen>.png.

#include "apps/tessarks/GameSession.h"
#include "core/bus/Message.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "devtools/ScreenCheck.h"
#include "devtools/PictureColours.h"
#include "editions/followers/GameManagerMabbex.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/base/WindowResult.h"
#include "editions/followers/data/DataObjectMabbex.h"
#include "editions/followers/labels/ItemContextPlayer.h"
#include "editions/followers/labels/ItemNearBonus.h"
#include "editions/followers/labels/PanelContextPlayers.h"
#include "editions/followers/shop/WindowSkinUnlocked.h"
#include "editions/followers/windows/WindowRankUp.h"
#include "editions/followers/windows/WindowDailyBonusCommon.h"
#include "data/player/DataResource.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/SceneObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/dialogs/WindowRateUs.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/apps/WindowEvents.h"

namespace {

namespace fs = std::filesystem;
constexpr double Step = 1.0 / 60.0;

using Qorv::MABBEX::GameManagerMabbex;
using Qorv::MABBEX::PlayerMabbex;

// The colour of a saved picture at a point of the screen (pixels, y up).
SDL_Color PixelAt(const fs::path& file, glm::vec2 screen) {
    SDL_Color out{0, 0, 0, 0};
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return out;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return out;
    const float sx = static_cast<float>(surface->w) / Engine::UI::Screen::Width();
    const float sy = static_cast<float>(surface->h) / Engine::UI::Screen::Height();
    const int px = std::clamp(static_cast<int>(screen.x * sx), 0, surface->w - 1);
    const int py = std::clamp(static_cast<int>((Engine::UI::Screen::Height() - screen.y) * sy), 0, surface->h - 1);
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + py * surface->pitch;
    out = SDL_Color{row[px * 4], row[px * 4 + 1], row[px * 4 + 2], row[px * 4 + 3]};
    SDL_FreeSurface(surface);
    return out;
}

class MabbexScreensInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::Random::Seed(20261229);
        shots = QorvWindowTest::ScreenshotsCopyFolder();
        if (shots.empty()) shots = folder.Path() / "shots";
        fs::create_directories(shots);
        session = std::make_unique<Qorv::GameSession>(QorvWindowTest::SceneInWindow(folder.Path() / "data", "Mabbex", Step));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(Step);
            ASSERT_TRUE(session->Step());
        }
    }
    Engine::SceneObject* At(const std::string& path) const { return session->World()->FindByPath(path); }
    /// Frames, up to seconds of game time, until the condition holds; whether it does.
    template <class Condition>
    bool WaitFor(Condition condition, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / Step) && !condition(); ++frame) Frames(1);
        return condition();
    }
    void Click(Engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->Name();
        const glm::ivec2 at = QorvWindowTest::WindowPoint(object);
        const uint32_t id = session->Window()->WindowId();
        QorvWindowTest::PushMouse(id, SDL_MOUSEMOTION, at, false);
        QorvWindowTest::PushMouse(id, SDL_MOUSEBUTTONDOWN, at, true);
        Frames(1);
        QorvWindowTest::PushMouse(id, SDL_MOUSEBUTTONUP, at, true);
        Frames(30);
    }
    /// The screen photographed as Mabbex<name>.png, after the screen check of the window shown.
    fs::path Shoot(const std::string& name, Engine::SceneObject* window) {
        static Qorv::PictureColours pictures;
        Engine::UI::CanvasSystem* canvases = Engine::UI::CanvasSystem::Current();
        if (!canvases) {
            ADD_FAILURE() << "no canvas";
            return {};
        }
        Qorv::ScreenCheckScope scope;
        scope.window = name;
        scope.windowRoot = window;
        scope.raycastTop = [canvases](glm::vec2 at) { return canvases->RaycastTop(at).object.Get(); };
        scope.screen = glm::vec2(Engine::UI::Screen::Width(), Engine::UI::Screen::Height());
        for (const Qorv::ScreenFinding& finding : Qorv::CheckScreen(canvases->GetDrawList(), scope, pictures))
            ADD_FAILURE() << finding.ToString();
        const fs::path file = shots / ("Mabbex" + name + ".png");
        bool written = false;
        session->Window()->CaptureScreenshot(file, [&](bool saved) { written = saved; });
        Frames(2);
        EXPECT_TRUE(written) << name;
        return file;
    }
    static glm::vec2 Centre(Engine::SceneObject* object) {
        return Engine::UI::RectTransform::Of(object)->ScreenRect().Center();
    }

    Engine::TempDataFolder folder;
    Engine::ManualClock clock;
    Engine::LogCapture log;
    fs::path shots;
    std::unique_ptr<Qorv::GameSession> session;
};

TEST_F(MabbexScreensInWindow, TheBasePageARoundWithItsHudAndTheResultPage) {
    ASSERT_TRUE(session->Start());
    ASSERT_NE(session->Window(), nullptr) << "the window did not open";
    Frames(90);
    GameManagerMabbex* manager = GameManagerMabbex::Find();
    ASSERT_NE(manager, nullptr);

    // At launch the base page opens, and a new player's daily bonus over it: the first day's coins.
    auto* unlocked = At("UI/WindowSkinUnlocked")->GetComponent<Qorv::MABBEX::WindowSkinUnlocked>();
    ASSERT_NE(unlocked, nullptr);
    EXPECT_FALSE(unlocked->OnScreen()) << "no skin is new at launch";
    auto* daily = At("UI/WindowDailyBonusCommon")->GetComponent<Qorv::UI::WindowDailyBonusCommon>();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->OnScreen()) << "the first daily bonus at launch";
    ASSERT_EQ(daily->Items().size(), 7u);
    const fs::path dailyShot = Shoot("Daily", At("UI/WindowDailyBonusCommon"));
    Engine::SceneObject* get = At("UI/WindowDailyBonusCommon/Panel/Get");
    const SDL_Color getFace = PixelAt(dailyShot, Centre(get) + glm::vec2(0.0f, 20.0f));
    EXPECT_GT(getFace.g, getFace.r + 30) << "the get button is green";
    auto* coins = Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.coins");
    ASSERT_NE(coins, nullptr);
    const double before = coins->Value();
    Click(get);
    Frames(30);
    EXPECT_FALSE(daily->OnScreen());
    EXPECT_DOUBLE_EQ(coins->Value(), before + 50.0) << "the first day's coins";

    Engine::SceneObject* play = At("UI/Base/Play");
    ASSERT_NE(play, nullptr);
    const fs::path base = Shoot("Base", At("UI/Base"));
    const SDL_Color green = PixelAt(base, Centre(play) + glm::vec2(0.0f, 20.0f));
    EXPECT_GT(green.g, green.r + 30) << "the play button is green";

    // Bonuses every second, so that the pointer has one to show soon.
    manager->bonusesTimer = 1.0f;
    Click(play);
    Frames(60 * 5);
    ASSERT_TRUE(manager->InRound()) << "the play button starts a round";
    Engine::SceneObject* timer = At("UI/RoundHud/Timer");
    ASSERT_TRUE(timer && timer->ActiveInHierarchy()) << "the round's HUD shows";
    auto* labels = At("UI/PanelContextPlayers")->GetComponent<Qorv::MABBEX::PanelContextPlayers>();
    ASSERT_NE(labels, nullptr);
    auto* own = dynamic_cast<Qorv::MABBEX::ItemContextPlayer*>(labels->Label(0));
    ASSERT_NE(own, nullptr) << "the own band's label";
    EXPECT_TRUE(own->OnScreen()) << "the camera follows the own leader";
    ASSERT_NE(labels->Pointer(), nullptr);
    EXPECT_NE(labels->Pointer()->CurrentBonus(), nullptr) << "the pointer found a bonus";
    int rivals = 0;
    for (int team = 1; team <= 9; ++team) rivals += labels->Label(team) ? 1 : 0;
    EXPECT_EQ(rivals, 9) << "a label for every rival band";
    const fs::path round = Shoot("Round", At("UI/RoundHud"));
    const SDL_Color badge = PixelAt(round, Centre(timer) + glm::vec2(50.0f, 0.0f));
    EXPECT_LT(badge.r + badge.g + badge.b, 200) << "the timer's dark badge";
    // The own label's size stands on the band's blue.
    const Engine::UI::Rect size = Engine::UI::RectTransform::Of(own->pointsBG->Owner())->ScreenRect();
    const SDL_Color back = PixelAt(round, size.Center() + glm::vec2(-0.3f * size.width, 0.0f));
    EXPECT_GT(back.b, back.r + 60) << "the own band's colour behind its size";

    // The round as its timer ends it: every band ranked, then the result page with them.
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, Qorv::Message::RequestPage,
                                   {Qorv::Page::Result, manager->RankPlayers()});
    Frames(30);
    auto* result = At("UI/Result")->GetComponent<Qorv::MABBEX::WindowResult>();
    ASSERT_TRUE(result->OnScreen());
    ASSERT_FALSE(result->Members().empty());
    const fs::path page = Shoot("Result", At("UI/Result"));
    Engine::SceneObject* single = At("UI/Result/Panel/SingleReward");
    const SDL_Color blue = PixelAt(page, Centre(single) + glm::vec2(0.0f, 20.0f));
    EXPECT_GT(blue.b, blue.r + 30) << "the single reward's button is blue";

    Click(single);
    Frames(30);
    EXPECT_FALSE(result->OnScreen());
    EXPECT_TRUE(At("UI/Base/Play")->ActiveInHierarchy()) << "back on the base page";
    EXPECT_FALSE(manager->InRound());

    // Back on the base page the round's pop-ups come one at a time, as the round asked for them:
    // the rank it reached first.
    ASSERT_TRUE(At("UI/WindowRankUp") && At("UI/WindowRateUs")) << "the base page's pop-ups";
    auto* rankUp = At("UI/WindowRankUp")->GetComponent<Qorv::MABBEX::WindowRankUp>();
    auto* rating = At("UI/WindowRateUs")->GetComponent<Qorv::UI::WindowRateUs>();
    ASSERT_TRUE(rankUp && rating);
    ASSERT_TRUE(WaitFor([&] { return rankUp->OnScreen(); }, 2.0)) << "the rank the round reached";
    EXPECT_FALSE(unlocked->OnScreen()) << "one pop-up at a time";
    Click(At("UI/WindowRankUp/Panel/Ok"));
    EXPECT_FALSE(rankUp->OnScreen());

    // Then the skin the first round unlocked, once.
    ASSERT_TRUE(WaitFor([&] { return unlocked->OnScreen(); }, 2.0)) << "the skin the first round unlocked";
    ASSERT_NE(unlocked->Skin(), nullptr);
    EXPECT_EQ(unlocked->Skin()->ReferenceId(), "unit.red");
    const fs::path skinShot = Shoot("SkinUnlocked", At("UI/WindowSkinUnlocked"));
    Engine::SceneObject* skinIcon = At("UI/WindowSkinUnlocked/Panel/SkinIcon");
    const SDL_Color face = PixelAt(skinShot, Centre(skinIcon));
    EXPECT_GT(face.r + face.g + face.b, 150) << "the skin's picture";
    Click(At("UI/WindowSkinUnlocked/Panel/Ok"));
    EXPECT_FALSE(unlocked->OnScreen()) << "one skin, one pop-up";

    // Then, the round won, the rating prompt; its close button goes back to the base page.
    ASSERT_TRUE(WaitFor([&] { return rating->OnScreen(); }, 2.0)) << "the rating prompt of a won round";
    EXPECT_TRUE(At("UI/Base")->ActiveInHierarchy()) << "the base page under the prompt";
    Shoot("RateUs", At("UI/WindowRateUs"));
    Click(At("UI/WindowRateUs/Panel/Close"));
    EXPECT_FALSE(rating->OnScreen());

    // The base page, whole and alone, and it answers: its play button starts the next round.
    Frames(60);
    for (auto* popUp : std::vector<Qorv::UI::Window*>{rankUp, unlocked, rating, daily})
        EXPECT_FALSE(popUp->OnScreen()) << popUp->Owner()->Name() << " after the pop-ups";
    ASSERT_TRUE(At("UI/Base")->ActiveInHierarchy()) << "the base page after the pop-ups";
    const fs::path after = Shoot("BaseAfterRound", At("UI/Base"));
    const SDL_Color playFace = PixelAt(after, Centre(play) + glm::vec2(0.0f, 20.0f));
    EXPECT_GT(playFace.g, playFace.r + 30) << "the play button is green";
    Click(play);
    EXPECT_TRUE(WaitFor([&] { return manager->InRound(); }, 2.0)) << "the play button starts the next round";
    EXPECT_TRUE(timer->ActiveInHierarchy()) << "with its HUD";
    session->Quit();
}

} // namespace
