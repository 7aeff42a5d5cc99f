/*
 * Builds and tears down the world that the shooter tests run in. The constructor swaps the global
 * asset root and settings store for the test's own and registers the component types; the
 * destructor puts both globals back. In between, a test calls the Make methods to fill the world,
 * drives it with Step and Send, and reads what the router passed on from the Watcher. Restart
 * saves the player data and swaps in an empty world, so the Make methods have to be called again
 * after it.
 */
#include "tests/editions/shooter/ShooterFixture.h"

#include "action/ActionComponents.h"
#include "action/match/shop/ShopEntity.h"
#include "action/weapons/entities/EntitiesContainer.h"
#include "action/weapons/entities/ItemShopController.h"
#include "action/weapons/stack/StackController.h"
#include "content/ContentComponents.h"
#include "core/components/CoreComponents.h"
#include "core/registry/ExtensionsBase.h"
#include "core/files/Files.h"
#include "data/DataComponents.h"
#include "data/profile/Profile.h"
#include "data/profile/ProfileBase.h"
#include "data/profile/Saves.h"
#include "data/reference/ReferencesContainerBase.h"
#include "editions/shooter/EntityAssets.h"
#include "editions/shooter/ShooterComponents.h"
#include "engine/Assets.h"
#include "engine/Json.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasComponents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SelectableComponents.h"
#include "flow/FlowComponents.h"
#include "ui/UIComponents.h"
#include "ui/items/ItemsFactory.h"
#include "ui/pages/UIMain.h"

#include "engine/Settings.h"
#include "tests/support/SourceDir.h"

namespace QorvShooterTest {

void Watcher::Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) {
    received.push_back({message, parameters});
}

// Keeps the order of arrival, which the cursor checks rely on, and returns copies that outlive a
// Clear.
std::vector<Qorv::MessageParameters> Watcher::All(Qorv::Message message) const {
    std::vector<Qorv::MessageParameters> out;
    for (const Received& r : received)
        if (r.message == message) out.push_back(r.parameters);
    return out;
}

namespace {

// Bad JSON is recorded as a test failure but doesn't stop the test: the caller goes on with an
// empty dictionary. The result is copied out because the parsed value dies with this call.
Engine::ValueDict Dict(std::string_view json) {
    std::string error;
    std::optional<Engine::Value> value = Engine::Json::Parse(json, &error);
    EXPECT_TRUE(value && value->AsDict()) << error;
    return value && value->AsDict() ? *value->AsDict() : Engine::ValueDict();
}

} // namespace

ShooterFixture::ShooterFixture() : world(std::make_unique<Engine::World>()), previousAssets(Engine::Assets::Root()) {
    Engine::Assets::SetRoot(std::filesystem::path(Qorv::Testing::SourceDir()) / "assets");
    // SetCurrent hands back the store it replaces, which the destructor puts back. Saves is reset
    // after the swap, so that it starts afresh under the new store.
    previousStore = Engine::Settings::SetCurrent(nullptr);
    Qorv::Saves::ResetInstance();
    Engine::UI::RegisterCanvasComponents();
    Engine::UI::RegisterSelectableComponents();
    Qorv::RegisterCoreComponents();
    Qorv::RegisterDataComponents();
    Qorv::RegisterContentComponents();
    Qorv::UI::RegisterUIComponents();
    Qorv::RegisterFlowComponents();
    Qorv::RegisterActionComponents();
    Qorv::RegisterShooterComponents();
}

ShooterFixture::~ShooterFixture() {
    // The world goes first, while the test's assets and settings are still in place for components
    // that use them on destruction.
    world.reset();
    Qorv::UseShooterEntityAssets();
    Qorv::Saves::ResetInstance();
    Engine::Settings::SetCurrent(std::move(previousStore));
    Engine::Assets::SetRoot(previousAssets);
}

void ShooterFixture::MakeItemsFactory() {
    auto* factory = world->CreateObject("ItemsFactory")->AddComponent<Qorv::UI::ItemsFactory>();
    factory->pathToItems = "UI/Arena/Items";
}

void ShooterFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(FrameTime);
}

// Rounds to the nearest whole frame. If FrameTime were 0.02, 0.3 seconds would give 15 frames even
// where the division lands just under 15; without the 0.5 the cast would cut that to 14.
void ShooterFixture::Seconds(double seconds) { Step(static_cast<int>(seconds / FrameTime + 0.5)); }

Qorv::UI::UIMain& ShooterFixture::MakeRouter() {
    canvas = world->CreateObject("UI");
    // Held inactive until its components and their fields are set, so that nothing starts half
    // wired.
    canvas->SetActive(false);
    canvas->AddComponent<Engine::UI::RectTransform>();
    auto* canvasComponent = canvas->AddComponent<Engine::UI::Canvas>();
    auto* router = canvas->AddComponent<Qorv::UI::UIMain>();
    router->pathToLoading = "";
    router->pathToBase = "";
    router->pathToBattle = "";
    router->pathToCommon = "";
    router->canvas = canvasComponent;
    router->root = canvas;
    canvas->SetActive(true);
    router->AddSubscriber(&watcher);
    return *router;
}

Qorv::ProfileBase& ShooterFixture::MakePlayerData() {
    Engine::SceneObject* services = world->CreateObject("Services");
    services->SetActive(false);
    auto* files = services->AddComponent<Qorv::Files>();
    EXPECT_EQ(Engine::ReadFields(*files, Dict(R"({"settings": [
        {"path": "arena/players/resources.json", "referenceType": 1},
        {"path": "arena/players/strings.json", "referenceType": 7},
        {"path": "arena/players/bools.json", "referenceType": 16},
        {"path": "arena/players/longs.json", "referenceType": 18},
        {"path": "arena/profile.json", "type": 1}]})")),
              0u);
    auto* container = services->AddComponent<Qorv::ReferencesContainerBase>();
    // These defaults are what a fresh player starts with, hence the 1000 credits in the profile
    // test.
    EXPECT_EQ(Engine::ReadFields(*container, Dict(R"({
        "resources": {"type": 1, "items": [{"id": "resources.credits", "type": 1, "defaultValue": 1000},
                                           {"id": "resources.experience", "type": 1, "defaultValue": 0}]},
        "strings": {"type": 7, "items": [{"id": "strings.login", "type": 7, "defaultValue": ""}]}})")),
              0u);
    data = services->AddComponent<Qorv::ProfileBase>();
    services->SetActive(true);
    // Loading takes frames, so this steps until the data reports itself loaded, for at most 120
    // frames. A timeout fails the test but still returns the unloaded data.
    for (int i = 0; i < 120 && !data->IsLoaded(); ++i) Step();
    EXPECT_TRUE(data->IsLoaded());
    return *data;
}

void ShooterFixture::MakeArmoury(int slots, std::vector<int32_t> startItems) {
    profile = world->CreateObject("Profile")->AddComponent<Qorv::Profile>();
    profile->SetSlots(slots);
    stack = world->CreateObject("Stack")->AddComponent<Qorv::StackController>();
    stack->startItems = std::move(startItems);
    // Set before the container is made. The lambda reads shop when called, so entities added later
    // are found; it holds this fixture and must not be called once the fixture is gone.
    Qorv::EntitiesContainer::SetShopSource([this](const std::string&) { return shop; });
    entities = world->CreateObject("Entities")->AddComponent<Qorv::EntitiesContainer>();
    shopController = world->CreateObject("ItemShop")->AddComponent<Qorv::ItemShopController>();
}

// Id 7 gets the title and icon weapon_7 and the name Weapon7. The shared pointer in shop keeps the
// entity alive, so the returned reference still holds when the vector grows, but must not be used
// after Restart clears shop.
Qorv::ShopEntity& ShooterFixture::AddEntity(int32_t id, Qorv::ItemShopType kind, Qorv::ItemShopState state,
                                            int32_t cost, Qorv::WeaponSlot slot) {
    auto entity = std::make_shared<Qorv::ShopEntity>();
    entity->id = id;
    entity->title = "weapon_" + std::to_string(id);
    entity->SetName("Weapon" + std::to_string(id));
    entity->icon = "weapon_" + std::to_string(id);
    entity->itemShopType = kind;
    entity->slot = static_cast<int32_t>(slot);
    entity->cost = Qorv::Cost(cost);
    entity->defaultState = state;
    entity->SetDefaultState(state);
    shop.push_back(entity);
    return *entity;
}

// Does nothing without player data, so Restart also works in a test that made none. The loop reads
// the whole log, so an error from before the save fails the test too.
void ShooterFixture::SavePlayerData() {
    if (data) {
        EXPECT_TRUE(data->OnApplicationQuit());
        for (const auto& entry : log.Entries())
            if (entry.level == Engine::LogLevel::Error) ADD_FAILURE() << entry.text;
    }
}

// Saves while the data still exists, then destroys the old world before making the new one. The
// members are nulled because they pointed into the old world; pointers that a test keeps for
// itself dangle from here on. The settings store is left in place, so stored values carry over.
void ShooterFixture::Restart() {
    SavePlayerData();
    world.reset();
    data = nullptr;
    canvas = nullptr;
    profile = nullptr;
    stack = nullptr;
    entities = nullptr;
    shopController = nullptr;
    shop.clear();
    watcher.Clear();
    Qorv::Saves::ResetInstance();
    world = std::make_unique<Engine::World>();
}

void ShooterFixture::Send(Qorv::Message message, const Qorv::MessageParameters& parameters) {
    Qorv::ExtensionsBase::Reaction(Qorv::StaticType::UI, message, parameters);
}

Engine::SceneObject* ShooterFixture::UIObject(const std::string& name, Engine::SceneObject* parent) {
    Engine::SceneObject* object = world->CreateObject(name, parent);
    object->AddComponent<Engine::UI::RectTransform>();
    return object;
}

} // namespace QorvShooterTest
