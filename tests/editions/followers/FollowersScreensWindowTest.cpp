// The edition's screens painted in a window (under Xvfb): the skins shop on the base model, and a
// round with the labels over the bands, one of them held at the screen's edge, the pointer to the
// nearest bonus and the running bonuses. With QORV_UPDATE_SCREENSHOTS=<folder> (relative to the
// source tree) the pictures go there as MabbexShop.png and MabbexLabels.png, else into the test's
// data folder; the test checks that each was written and reads back the pixels that matter.

#include "core/contracts/IMainCamera.h"
#include "core/registry/StaticBehaviour.h"
#include "content/ObjectTemplate.h"
#include "action/weapons/damage/ColliderInfo.h"
#include "content/ResourcesLoader.h"
#include "core/registry/ExtensionsBase.h"
#include "data/player/DataResource.h"
#include "editions/followers/band/PlayerMabbex.h"
#include "editions/followers/labels/ItemContextPlayer.h"
#include "editions/followers/labels/ItemNearBonus.h"
#include "editions/followers/labels/PanelBonuses.h"
#include "editions/followers/labels/PanelContextPlayers.h"
#include "editions/followers/shop/ItemObjectMabbex.h"
#include "editions/followers/shop/WindowObjectsMabbexShop.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "engine/cameras/Camera.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/desktop/WindowOptions.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SelectableComponents.h"
#include "tests/editions/followers/FollowersFixture.h"
#include "tests/support/SourceDir.h"
#include "ui/UIComponents.h"
#include "ui/localization/Localization.h"
#include "engine/Assets.h"
#include "ui/items/ItemsFactory.h"

#include <SDL_image.h>
#include <glm/gtc/quaternion.hpp>

#include <cstdlib>
#include <filesystem>

namespace FollowersTest {
namespace {

namespace fs = std::filesystem;
using Qorv::MABBEX::PlayerMabbex;

/// The main camera of the window: the scene's view of the floor from behind and above.
class WindowCamera : public Qorv::StaticBehaviour, public Qorv::IMainCamera {
public:
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::MainCamera; }
    Engine::Camera* Camera() const override { return view.Get(); }
    Engine::Ref<Engine::Camera> view;
};

/// The share of the pixels of a box of a PNG file (centre and half size in pixels, y down) that
/// are within 60 of a colour (0 to 255 a channel); 0 when the file cannot be read.
float ShareOf(const fs::path& file, glm::ivec2 centre, glm::ivec2 half, glm::vec3 colour) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return 0.0f;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 0.0f;
    int near = 0;
    int all = 0;
    for (int y = centre.y - half.y; y <= centre.y + half.y; ++y)
        for (int x = centre.x - half.x; x <= centre.x + half.x; ++x) {
            if (x < 0 || y < 0 || x >= rgba->w || y >= rgba->h) continue;
            const auto* pixel = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            ++all;
            if (glm::length(glm::vec3(pixel[0], pixel[1], pixel[2]) - colour) < 60.0f) ++near;
        }
    SDL_FreeSurface(rgba);
    return all ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
}

class FollowersScreensWindow : public RoundWorld {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    FollowersScreensWindow() {
        Engine::UI::RegisterCanvasComponents();
        Engine::UI::RegisterSelectableComponents();
        Qorv::UI::RegisterUIComponents();
    }
    void SetUp() override {
        if (!Engine::Platform::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        Engine::Desktop::WindowOptions options;
        options.title = "Mabbex";
        options.settings.width = Width;
        options.settings.height = Height;
        std::string why;
        window = Engine::Desktop::DesktopPlatform::Open(options, why);
        ASSERT_NE(window, nullptr) << why;
        Engine::Platform::Platform::SetCurrent(window.get());
        RoundWorld::SetUp();
        const char* update = std::getenv("QORV_UPDATE_SCREENSHOTS");
        shots = update && *update ? fs::path(Qorv::Testing::SourceDir()) / update : folder.Path() / "shots";
        fs::create_directories(shots);
        world->CreateObject("Dispatcher")->AddComponent<RecordingDispatcher>();
        world->CreateObject("Loader")->AddComponent<Qorv::ResourcesLoader>();
        world->CreateObject("ItemsFactory")->AddComponent<Qorv::UI::ItemsFactory>()->pathToItems = "UI/Mabbex/Items";
        MakeStage();
        MakeCanvas();
        Frames(2);
    }
    void TearDown() override {
        if (profile) profile->OnApplicationQuit();
        profile = nullptr;
        world.reset();
        Engine::Platform::Platform::SetCurrent(nullptr);
        window.reset();
    }
    void MakeStage() {
        Engine::SceneObject* eye = world->CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->SetPosition({0.0f, 13.0f, -22.0f});
        eye->SetRotation(glm::quat(0.9588f, 0.284f, 0.0f, 0.0f));
        auto* lens = eye->AddComponent<Engine::Camera>();
        world->CreateObject("MainCameraService")->AddComponent<WindowCamera>()->view.Reset(lens);
        Engine::SceneObject* floor = world->CreateObject("Floor");
        floor->SetPosition({0.0f, -0.5f, 0.0f});
        floor->SetLocalScale({60.0f, 1.0f, 60.0f});
        Engine::ReadFields(*floor->AddComponent<Engine::MeshFilter>(), *Engine::Json::Parse(R"({"primitive": "Cube"})")->AsDict());
        Engine::ReadFields(*floor->AddComponent<Engine::MeshRenderer>(),
                           *Engine::Json::Parse(R"({"materials": ["mabbex/Materials/floor"]})")->AsDict());
    }
    void MakeCanvas() {
        canvas = world->CreateObject("Canvas");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::UI::CanvasScaler>()->SetScaleFactor(static_cast<float>(Width) / 1080.0f);
        for (const char* path : {"UI/Mabbex/Windows/PanelContextPlayers", "UI/Mabbex/Windows/PanelBonuses"}) {
            std::unique_ptr<Qorv::ObjectTemplate> part = Qorv::ObjectTemplate::Load(path);
            ASSERT_NE(part, nullptr) << path;
            part->Instantiate(*world, canvas);
        }
        panel = canvas->GetComponentInChildren<Qorv::MABBEX::PanelContextPlayers>();
        ASSERT_NE(panel, nullptr);
        // The edition's texts, as the scene's localization service gives them.
        auto* texts = world->CreateObject("Localization")->AddComponent<Qorv::UI::Localization>();
        std::optional<Engine::ValueDict> table = Engine::Assets::LoadJson("mabbex/UI/localization.json");
        ASSERT_TRUE(table.has_value());
        texts->Deserealize(*table);
        texts->SetSystemLanguage(Qorv::SystemLanguage::English);
        std::unique_ptr<Qorv::ObjectTemplate> shopTemplate =
            Qorv::ObjectTemplate::Load("UI/Mabbex/Windows/WindowObjectsMabbexShop");
        ASSERT_NE(shopTemplate, nullptr);
        shop = shopTemplate->Instantiate(*world, canvas)->GetComponent<Qorv::MABBEX::WindowObjectsMabbexShop>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->Step(Frame);
            window->PollEvents();
            window->Present(Engine::UI::CanvasSystem::Of(*world).GetDrawList());
        }
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds / Frame + 0.5)); }
    /// Paints a few frames, then saves the next one; the file.
    fs::path Shot(const std::string& name) {
        Frames(10);
        const fs::path file = shots / (name + ".png");
        bool saved = false;
        EXPECT_TRUE(window->CaptureScreenshot(file, [&saved](bool ok) { saved = ok; }));
        Frames(2);
        EXPECT_TRUE(saved) << file;
        EXPECT_GT(fs::exists(file) ? fs::file_size(file) : 0u, 1000u) << file;
        return file;
    }
    /// A canvas point (1080 x 1920 units from the lower left) as a pixel of the window (y down).
    static glm::ivec2 PixelOf(glm::vec2 canvasPoint) {
        const float k = static_cast<float>(Width) / 1080.0f;
        return {static_cast<int>(canvasPoint.x * k), Height - 1 - static_cast<int>(canvasPoint.y * k)};
    }

    std::unique_ptr<Engine::Desktop::DesktopPlatform> window;
    fs::path shots;
    Engine::SceneObject* canvas = nullptr;
    Qorv::MABBEX::PanelContextPlayers* panel = nullptr;
    Qorv::MABBEX::WindowObjectsMabbexShop* shop = nullptr;
};

TEST_F(FollowersScreensWindow, TheShopOnTheBaseModelAndARoundsLabelsAndBonusPointer) {
    ASSERT_NE(shop, nullptr);
    manager->SetCurrent(Skin("unit.default"));
    ui->Show(Qorv::Page::Shop);
    Frames(3);
    ASSERT_TRUE(shop->OnScreen());
    ASSERT_EQ(shop->Selected(), Skin("unit.default"));
    // A priced skin the player has not earned yet: its price on the buy button, which the player's
    // coins can pay.
    auto* coins = Qorv::ExtensionsBase::GetData<Qorv::DataResource>(Qorv::ReferenceType::Resources, "resources.coins");
    ASSERT_NE(coins, nullptr);
    coins->Set(600.0);
    auto* red = shop->Row("unit.red");
    ASSERT_NE(red, nullptr);
    red->Select();
    Frames(3);
    ASSERT_EQ(shop->Selected(), Skin("unit.red"));
    ASSERT_FALSE(manager->Group().empty());
    EXPECT_EQ(manager->Group().front()->Owner()->Name(), "unit.red") << "the selected skin on the base model";
    ASSERT_TRUE(shop->purchaseButtonParent.Get() && shop->purchaseButtonMoney.Get());
    EXPECT_TRUE(shop->purchaseButtonParent.Get()->ActiveInHierarchy()) << "the buy button";
    EXPECT_TRUE(shop->purchaseButtonMoney.Get()->Interactable()) << "500 of 600 coins";
    const fs::path shopShot = Shot("MabbexShop");
    // The close button's red face in the top right corner (60 pixels across at 30 units in).
    EXPECT_GT(ShareOf(shopShot, {Width - 45, 45}, {25, 25}, {234, 70, 60}), 0.3f) << "the close button";
    // The current skin's row holds its check mark and its yellow follower.
    auto* row = shop->Row("unit.default");
    ASSERT_NE(row, nullptr);
    const glm::vec2 rowCentre = row->RectTransform()->ScreenRect().Center();
    const glm::ivec2 rowPixel(static_cast<int>(rowCentre.x), Height - 1 - static_cast<int>(rowCentre.y));
    EXPECT_GT(ShareOf(shopShot, rowPixel, {20, 20}, {255, 200, 46}), 0.2f) << "the yellow skin in its row";
    // Bought: paid, current, and the buy button gone.
    shop->purchaseButtonMoney.Get()->OnClick().Invoke();
    Frames(3);
    EXPECT_DOUBLE_EQ(coins->Value(), 100.0);
    EXPECT_TRUE(Skin("unit.red")->Bought());
    EXPECT_TRUE(Skin("unit.red")->IsCurrent());
    EXPECT_FALSE(shop->purchaseButtonParent.Get()->ActiveInHierarchy());

    ui->Show(Qorv::Page::Base);
    Frames(2);
    Engine::SceneObject* spot = world->CreateObject("Neutral spawn");
    spot->SetPosition({-4.0f, 0.0f, 7.0f});
    respawns->neutral.Reset(spot);
    manager->bonusesRandom = Qorv::Clamper{1.0f, 1.0f, 1.0f};
    PlayerMabbex* own = StartRound();
    ASSERT_NE(own, nullptr);
    PlayerMabbex* left = Leader(2, {-4.5f, 0.0f, 3.0f});
    PlayerMabbex* right = Leader(3, {5.0f, 0.0f, 10.0f});
    PlayerMabbex* away = Leader(4, {60.0f, 0.0f, 0.0f});
    ASSERT_TRUE(left && right && away);
    left->SetNick("Pebble");
    right->SetNick("Comet");
    away->SetNick("Faraway");
    for (PlayerMabbex* band : {left, right, away})
        if (auto* label = dynamic_cast<Qorv::MABBEX::ItemContextPlayer*>(panel->Label(band->Team())))
            label->nick->SetText(band->Nick());
    Engine::UI::Sprite doubled;
    doubled.path = "UI/Icons/Bonuses/bonuses.x2.icon";
    own->StartBonus("x2", Qorv::MessageParameters(30.0f, doubled));
    Wait(2.2);
    ASSERT_NE(panel->Pointer(), nullptr);
    ASSERT_NE(panel->Pointer()->CurrentBonus(), nullptr) << "the pointer found the bonus";
    auto* edge = dynamic_cast<Qorv::MABBEX::ItemContextPlayer*>(panel->Label(4));
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(edge->OnScreen());
    EXPECT_NEAR(edge->RectTransform()->AnchoredPosition().x, 1080.0f - 128.0f, 0.5f) << "held at the right edge";
    EXPECT_NEAR(edge->Angle(), 90.0f, 25.0f) << "its arrow towards the right";

    const fs::path labelsShot = Shot("MabbexLabels");
    // Each rival's size is shown on a back in its band's colour, where its label stands.
    for (PlayerMabbex* band : {left, right, away}) {
        SCOPED_TRACE(band->Nick());
        auto* label = dynamic_cast<Qorv::MABBEX::ItemContextPlayer*>(panel->Label(band->Team()));
        ASSERT_NE(label, nullptr);
        const glm::vec2 back = label->RectTransform()->AnchoredPosition() + glm::vec2(16.0f, -14.0f);
        EXPECT_GT(ShareOf(labelsShot, PixelOf(back), {22, 8}, glm::vec3(band->Color()) * 255.0f), 0.3f);
    }
    if (const char* update = std::getenv("QORV_UPDATE_SCREENSHOTS"); !update || !*update)
        SUCCEED() << "pictures in " << shots;
}

} // namespace
} // namespace FollowersTest
