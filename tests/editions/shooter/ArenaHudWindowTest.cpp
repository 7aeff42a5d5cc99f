// The Arena's battle HUD and pause menu, as tools/arena_hud.py lays them out (the fixture
// ArenaHud.json, written by that tool), in a real window (skipped without a display; CI runs it
// under Xvfb): a few seconds of battle messages, then the picture, checked by pixels where it
// matters. With QORV_UPDATE_SCREENSHOTS=<folder> (relative to the source tree, e.g.
// docs/screenshots) the battle picture is kept there as ArenaHud.png.

#include "tests/editions/shooter/ShooterFixture.h"
#include "tests/editions/shooter/BattleDoubles.h"
#include "tests/support/SourceDir.h"

#include "action/match/contracts/GamePhase.h"
#include "action/match/contracts/IBattleRankSystem.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "content/ResourcesLoader.h"
#include "core/bus/SubscriberSender.h"
#include "core/contracts/ILocalization.h"
#include "core/contracts/ISceneManager.h"
#include "core/contracts/IUnit.h"
#include "core/types/Page.h"
#include "data/contracts/IStackController.h"
#include "data/contracts/IWeaponEntity.h"
#include "data/settings/Clamper.h"
#include "data/settings/SettingName.h"
#include "data/settings/Settings.h"
#include "engine/Json.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "flow/game/GameManager.h"
#include "ui/pages/UIMain.h"
#include "ui/tweens/TweenAnimation.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace QorvShooterTest {
namespace {

namespace fs = std::filesystem;
using Qorv::Message;
using Qorv::MessageParameters;

// Localization with three known keys. For any other key TryLocalize returns false and leaves the
// value as it was.
class Texts : public Qorv::StaticBehaviour, public Qorv::UI::ILocalization {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::Localization; }
    bool TryLocalize(std::string_view key, std::string& value) override {
        // The transparent comparator lets find take the string_view directly, without building a
        // string for each lookup.
        static const std::map<std::string, std::string, std::less<>> table{
            {"iLevel", "Level"}, {"iHit", "Hit"}, {"iExitCaption", "Leave the game?"}};
        auto found = table.find(key);
        if (found == table.end()) return false;
        value = found->second;
        return true;
    }
    std::vector<Qorv::SystemLanguage> GetAvailableLanguages() override { return {}; }
    void SetSystemLanguage(Qorv::SystemLanguage) override {}
};

// The colour of a saved picture at a point given in window pixels (y up).
SDL_Color PixelAt(const fs::path& file, glm::vec2 at) {
    // Returned as it is when the picture can't be read or converted. With all channels at 0, a
    // check such as red above green + 30 fails, so a missing picture can't pass for a coloured
    // one.
    SDL_Color out{0, 0, 0, 0};
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return out;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every machine, which the
    // indexing by px * 4 below relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return out;
    const int px = std::clamp(static_cast<int>(at.x), 0, surface->w - 1);
    // Picture rows count downwards and the given y counts upwards: in a picture 960 high, y 0
    // reads row 959 and y 959 reads row 0. Points outside are clamped to the edge.
    const int py = std::clamp(surface->h - 1 - static_cast<int>(at.y), 0, surface->h - 1);
    // The pitch is the length of a row in bytes and can be more than four times the width, so rows
    // are stepped in bytes.
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + py * surface->pitch;
    out = SDL_Color{row[px * 4], row[px * 4 + 1], row[px * 4 + 2], row[px * 4 + 3]};
    SDL_FreeSurface(surface);
    return out;
}

// Puts the HUD into a real window. SetUp opens the window and then builds the world with its
// services, router and HUD; a test sends messages, runs frames and reads either the objects or a
// saved picture. Positions are in window pixels with y up throughout, and are flipped only where a
// picture or an SDL event needs it.
class ArenaHudWindow : public ShooterFixture {
protected:
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::Desktop::WindowOptions options;
        options.title = "Qorv arena HUD";
        options.settings.width = 540;
        options.settings.height = 960;
        std::string why;
        platform = Engine::Desktop::DesktopPlatform::Open(options, why);
        ASSERT_NE(platform, nullptr) << why;
        // The window becomes the current platform before the world exists, so components created
        // in Build already find it.
        Engine::Platform::Platform::SetCurrent(platform.get());
        world = std::make_unique<Engine::World>();
        Build();
    }
    void TearDown() override {
        // The world has to go first, while the platform is still there. The destructors would do
        // it the other way round, because this class's members are destroyed before those of the
        // base fixture.
        world.reset();
        // Null when SetUp skipped the test or the window did not open; TearDown runs in those
        // cases too.
        if (platform) {
            Engine::Platform::Platform::SetCurrent(nullptr);
            platform.reset();
        }
    }

    // The services and the current player come first, then the router, and the HUD last, so the
    // HUD finds everything in place when it is instantiated.
    void Build() {
        MakeService<Texts>(*world, "Texts");
        MakeService<Ladder>(*world, "Ladder")->frags = 5;
        MakeService<Scenes>(*world, "Scenes");
        // The ids 1, 2 and 3 are the ones Armoury knows, as rifle, smg and pistol.
        MakeService<Stack>(*world, "Stack")->base = {Qorv::StackItem(1), Qorv::StackItem(2), Qorv::StackItem(3)};
        MakeService<Armoury>(*world, "Armoury");
        world->CreateObject("Loader")->AddComponent<Qorv::ResourcesLoader>();
        world->CreateObject("Tweens")->AddComponent<Qorv::UI::TweenAnimation>();
        MakeItemsFactory();
        auto* manager = world->CreateObject("GameManager")->AddComponent<Qorv::GameManager>();
        player = MakeUnit(*world, "Player");
        manager->SetCurrent(player);

        canvas = world->CreateObject("UI");
        // Kept inactive until the router's fields are filled, so it first becomes active with its
        // canvas, root and scaler set.
        canvas->SetActive(false);
        canvas->AddComponent<Engine::UI::RectTransform>();
        auto* canvasComponent = canvas->AddComponent<Engine::UI::Canvas>();
        auto* scaler = canvas->AddComponent<Engine::UI::CanvasScaler>();
        auto* router = canvas->AddComponent<Qorv::UI::UIMain>();
        router->pathToLoading = router->pathToBase = router->pathToBattle = router->pathToCommon = "";
        router->canvas = canvasComponent;
        router->root = canvas;
        router->canvasScaler = scaler;
        // Exactly twice the window's 540 by 960, so width and height give the same ratio of 0.5.
        router->referenceResolution = {1080.0f, 1920.0f};
        canvas->SetActive(true);
        router->AddSubscriber(&watcher);

        std::ifstream file(fs::path(Qorv::Testing::SourceDir()) / "tests/editions/shooter/ArenaHud.json");
        std::stringstream content;
        content << file.rdbuf();
        std::string error;
        std::optional<Engine::Value> document = Engine::Json::Parse(content.str(), &error);
        // A failed assertion only leaves Build, with hud still null, but GoogleTest does not run
        // the test body after a fatal failure in SetUp.
        ASSERT_TRUE(document && document->AsDict()) << error;
        hud = Engine::SceneLoader::Instantiate(*world, *document->AsDict(), "tests/editions/shooter/ArenaHud.json", canvas);
        ASSERT_NE(hud, nullptr);
        Frames(2);
    }

    // Events are polled before the step and the picture is presented after it, so an event pushed
    // before this call reaches the world in the first frame and its effect is in that frame's
    // picture.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform->PollEvents();
            world->Step(FrameTime);
            platform->Present(Engine::UI::CanvasSystem::Of(*world).GetDrawList());
        }
    }
    // The capture is only requested at first; the frames after it carry it out and the callback
    // reports the result. The callback writes to a local, so it has to run before this method
    // returns. Pass keep as false for pictures that serve only the pixel checks.
    fs::path Photograph(const std::string& name, bool keep = true) {
        const fs::path file = folder.Path() / (name + ".png");
        bool saved = false;
        EXPECT_TRUE(platform->CaptureScreenshot(file, [&saved](bool ok) { saved = ok; }));
        Frames(2);
        EXPECT_TRUE(saved) << file;
        const char* update = std::getenv("QORV_UPDATE_SCREENSHOTS");
        if (keep && update && *update) {
            fs::path folderKept(update);
            if (!folderKept.is_absolute()) folderKept = fs::path(Qorv::Testing::SourceDir()) / folderKept;
            fs::create_directories(folderKept);
            // Without overwrite_existing the copy would fail as soon as a picture from an earlier
            // run is there.
            fs::copy_file(file, folderKept / (name + ".png"), fs::copy_options::overwrite_existing);
        }
        return file;
    }
    /// The object at a path of child names under the HUD's root ("BattleHud/Ammunition"); a
    /// missing one fails the test and gives the root.
    Engine::SceneObject* Find(const std::string& path) const {
        Engine::SceneObject* at = hud;
        std::stringstream names(path);
        // Goes down one child per name and stops at the first one missing: "BattleHud/Ammunition"
        // takes two steps from the root.
        for (std::string name; at && std::getline(names, name, '/');) at = at->FindChild(name);
        if (!at) ADD_FAILURE() << "no " << path;
        // Giving the root instead of null lets a chained call such as ActiveSelf go on, so the
        // test reports the missing path and doesn't crash.
        return at ? at : hud;
    }
    template <class T>
    T* Get(const std::string& path) const {
        T* found = Find(path)->GetComponent<T>();
        if (!found) ADD_FAILURE() << "nothing of that kind at " << path;
        return found;
    }
    std::string Shown(const std::string& path) const {
        auto* text = Get<Engine::UI::Text>(path);
        return text ? text->GetText() : std::string();
    }
    // In window pixels with y up, the form PixelAt takes. The object must have a RectTransform.
    glm::vec2 Centre(const std::string& path) const {
        auto* rect = Find(path)->GetComponent<Engine::UI::RectTransform>();
        const Engine::UI::Rect r = rect->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }

    /// A left click at the centre of the object, as the window system delivers it.
    void Click(const std::string& path) {
        const glm::vec2 at = Centre(path);
        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.windowID = platform->WindowId();
        down.button.button = SDL_BUTTON_LEFT;
        down.button.state = SDL_PRESSED;
        down.button.x = static_cast<int>(at.x);
        // SDL counts y from the top: in a window 960 high, a centre at y 200 becomes 759.
        down.button.y = Engine::UI::Screen::Height() - 1 - static_cast<int>(at.y);
        // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on an error, so only 1 will do.
        ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
        // One frame between press and release, so the interface sees the button held before it is
        // let go.
        Frames(1);
        SDL_Event up = down;
        up.type = SDL_MOUSEBUTTONUP;
        up.button.state = SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&up), 1) << SDL_GetError();
        // The button's press animation plays before its message goes.
        Frames(40);
    }

    std::unique_ptr<Engine::Desktop::DesktopPlatform> platform;
    // Owned by the world, like the player below: neither pointer may be used once TearDown has
    // dropped the world.
    Engine::SceneObject* hud = nullptr;
    Unit* player = nullptr;
};

// Four stages share one scene: the battle panels, the scope, the pause menu and the click on
// Resume. Each starts from the state the one before left, so they can't be reordered freely.
TEST_F(ArenaHudWindow, ABattleShowsEveryPanelAndThePauseMenuAnswersItsButtons) {
    Send(Message::RequestPage, {Qorv::Page::Battle});
    Frames(2);
    // 272 seconds is 4 * 60 + 32, which the timer must show as 04:32.
    Send(Message::Timer, {272, Qorv::GamePhase::Game});
    Send(Message::SetTeamScore, {0, 12});
    Send(Message::SetTeamScore, {1, 9});
    Send(Message::RankUp, {2, 5});
    Send(Message::FragUp, {1});
    Send(Message::FragUp, {2});
    Send(Message::FragUp, {3});
    // The ammunition message carries a raw pointer to these settings, so the shared pointer is
    // kept for the rest of the test. The two values give the text 24/90.
    const auto magazine = std::make_shared<Qorv::Settings>();
    magazine->Set(Qorv::SettingName::Cage, std::make_shared<Qorv::Clamper>(24.0f));
    magazine->Set(Qorv::SettingName::Ammunition, std::make_shared<Qorv::Clamper>(90.0f));
    // Sent through the weapon's own subscribers and not through the router, so it also checks that
    // the HUD listens to the current player's weapon.
    player->weapon->Event(Message::UpdateAmmo, {magazine.get()});
    Qorv::StackItem smg(2), pistol(3), rifle(1);
    smg.weaponCharge = 0.6f;
    pistol.weaponCharge = 0.3f;
    Send(Message::StackWeaponTaken, {Qorv::WeaponSlot::Primary, 1, std::vector<Qorv::StackItem>{rifle, smg, pistol}});
    Send(Message::BattleInformation, {std::string("Hold the centre")});
    Send(Message::BattleAchieveRequest, {std::string("iHit"), 35});
    Send(Message::ParameterChanged, {Qorv::SettingName::HP, 70.0f, 100.0f});
    Send(Message::Shot);
    Send(Message::Shot);
    // Long enough for the panels to react, yet short enough that the information label, checked
    // below, is still up.
    Frames(75);

    const fs::path battle = Photograph("ArenaHud");
    // The hit-points overlay tints the view red; the stack bar's current cell is framed in gold.
    const SDL_Color middle = PixelAt(battle, Centre("BattleHud/Crosshair") + glm::vec2(0.0f, 120.0f));
    // A margin between channels is compared, not an exact colour, so small differences in
    // rendering don't matter. The point lies 120 pixels above the crosshair's centre.
    EXPECT_GT(middle.r, middle.g + 30) << "the damage overlay";
    EXPECT_EQ(Shown("BattleHud/BattleInfo/Timer"), "04:32");
    EXPECT_EQ(Shown("BattleHud/Ammunition/Shells"), "24/90");
    // The word comes from the key iLevel in Texts, the number from the first value of RankUp.
    EXPECT_EQ(Shown("Frags/Level"), "Level 2");
    EXPECT_EQ(Find("Stack")->ChildCount(), 3u);
    EXPECT_TRUE(Find("Information/Label")->ActiveInHierarchy());
    EXPECT_EQ(Shown("Information/Label"), "Hold the centre");
    EXPECT_FALSE(Find("Camera")->ActiveSelf()) << "shown only when asked for";

    // The scope in place of the crosshair while zoomed: its gold ring around the middle.
    Send(Message::Zoom, {true});
    Frames(2);
    const fs::path zoomed = Photograph("ArenaHudScope", false);
    EXPECT_TRUE(Find("BattleHud/Scope")->ActiveSelf());
    const glm::vec2 ring = Centre("BattleHud/Scope/Ring");
    const float ringEdge = Find("BattleHud/Scope/Ring")->GetComponent<Engine::UI::RectTransform>()->ScreenRect().width;
    // Half the width leads from the centre to the ring's right edge, and 9 pixels back from there
    // lands on its line: for a width of 400 the point is 191 to the right.
    const SDL_Color gold = PixelAt(zoomed, ring + glm::vec2(ringEdge * 0.5f - 9.0f, 0.0f));
    EXPECT_GT(gold.r, gold.b + 40) << "the scope's ring";
    Send(Message::Zoom, {false});
    Frames(2);
    EXPECT_FALSE(Find("BattleHud/Scope")->ActiveSelf());

    Send(Message::RequestPage, {Qorv::Page::ExitMenu});
    Frames(3);
    const fs::path pause = Photograph("ArenaHudPause", false);
    // y counts upwards here, so -20 is a point 20 pixels below the button's centre.
    const SDL_Color resume = PixelAt(pause, Centre("BattleMenu/Panel/Resume") + glm::vec2(0.0f, -20.0f));
    EXPECT_GT(resume.g, resume.r + 30) << "the green resume button";
    EXPECT_TRUE(Find("BattleHud")->ActiveSelf()) << "the HUD stays behind the pause menu";

    // A click on Resume: the router goes back to the battle and the menu locks the cursor.
    watcher.Clear();
    Click("BattleMenu/Panel/Resume");
    // The watcher was cleared just before the click, so the count covers this click alone, and a
    // message sent twice fails as well.
    EXPECT_EQ(watcher.Count(Message::ExitMenuReturn), 1u);
    EXPECT_FALSE(Find("BattleMenu")->ActiveSelf());
    EXPECT_EQ(watcher.Count(Message::LockCursor), 1u);
    // Any line at error level fails the test, including those logged while the scene was built.
    for (const auto& entry : log.Entries())
        if (entry.level == Engine::LogLevel::Error) ADD_FAILURE() << entry.text;
}

} // namespace
} // namespace QorvShooterTest
