#include "editions/shooter/match/ArenaMatch.h"

#include "action/match/BattleRankSystem.h"
#include "action/match/Statistics.h"
#include "action/match/room/OfflineConnector.h"
#include "action/match/room/OfflineEventsDispatcher.h"
#include "action/match/room/OfflineMaster.h"
#include "action/match/room/OfflineSync.h"
#include "action/match/room/OfflineTeamManager.h"
#include "action/match/rules/GameRules.h"
#include "action/match/spawns/RespawnController.h"
#include "action/units/ActionLayers.h"
#include "action/units/CursorController.h"
#include "action/units/InputController.h"
#include "action/units/WaysContainer.h"
#include "action/units/bots/ActionsFactory.h"
#include "action/units/cameras/FirstPersonCamera.h"
#include "action/units/contracts/IRespawnController.h"
#include "action/units/controllers/SettingsContainer.h"
#include "action/units/controllers/SimpleController.h"
#include "action/units/loading/BotBrains.h"
#include "action/units/loading/UnitsContainer.h"
#include "action/units/loading/UnitsLoader.h"
#include "action/units/navigation/NavigationSystemNavMesh.h"
#include "action/weapons/behaviour/WeaponBehavior.h"
#include "action/weapons/behaviour/WeaponInitializer.h"
#include "action/weapons/carrier/WeaponSwitcher.h"
#include "action/weapons/damage/CollidersContainer.h"
#include "action/weapons/damage/HPSystemProcessor.h"
#include "action/weapons/damage/LocalHPSystemProcessor.h"
#include "action/weapons/damage/HitPointsSystem.h"
#include "action/weapons/data/WeaponSettings.h"
#include "action/weapons/data/WeaponStorage.h"
#include "action/weapons/data/WeaponsLoader.h"
#include "core/contracts/ICursorController.h"
#include "core/files/JsonParcer.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/Page.h"
#include "data/settings/Clamper.h"
#include "editions/shooter/battle/labels/HighlightableUnit.h"
#include "editions/shooter/match/ArenaBotBrain.h"
#include "editions/shooter/match/ArenaPlayerInput.h"
#include "editions/shooter/match/ArenaTemplates.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/cameras/Camera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/MeshRenderer.h"
#include "flow/game/GameManager.h"

#include <algorithm>

namespace Qorv {

namespace {

template <class T>
T* Service(Engine::World& world, Engine::SceneObject* parent, const std::string& name) {
    Engine::SceneObject* object = world.CreateObject(name, parent);
    return object->AddComponent<T>();
}

// A bot's magazine and reserve: it never runs dry within a match.
constexpr float BotMagazine = 1000.0f;

Engine::SceneObject* Marker(Engine::World& world, Engine::SceneObject* parent, const std::string& name, float height) {
    Engine::SceneObject* marker = world.CreateObject(name, parent);
    marker->SetLocalPosition({0.0f, height, 0.0f});
    return marker;
}

} // namespace

std::string ArenaMatch::Description() const { return "[ArenaMatch] " + (Owner() ? Owner()->Name() : std::string()); }

void ArenaMatch::OnStarted() { JoinUI(this); }

void ArenaMatch::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(StaticType::UI, this);
    if (InBattle()) BotBrains::SetMaker({});
}

void ArenaMatch::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message == Message::LockCursor) {
        // A table or the pause menu frees the pointer to be clicked, and locks it again when it
        // closes; while it is free the player's hands are off the battle.
        if (!InBattle()) return;
        const bool locked = ExtensionMethods::Get<bool>(parameters, 0);
        EnableCursor(!locked);
        if (auto* hands = PlayerInput()) hands->SetHeld(!locked);
        return;
    }
    if (message == Message::Disconnect) {
        // The confirmed way out of the pause menu (to the base, or out of the game).
        if (stage == Stage::Playing) Leave();
        return;
    }
    if (message != Message::ToBattle || InBattle()) return;
    // Built in the frames that follow: the router is in the middle of its broadcast.
    stage = Stage::Requested;
}

void ArenaMatch::OnFrame() {
    if (stage == Stage::Requested) {
        if (LoadLevel()) {
            stage = Stage::Loaded;
            return;
        }
        Leave();
    } else if (stage == Stage::Leaving) {
        // A frame after the battle's objects went, so none of them hears the lobby's page.
        if (Engine::Time::FrameCount() <= leftAt) return;
        stage = Stage::None;
        ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, {Page::Base});
    } else if (stage == Stage::Loaded) {
        if (Populate()) {
            stage = Stage::Playing;
            return;
        }
        Leave();
    }
}

bool ArenaMatch::LoadLevel() {
    Engine::World* world = GetWorld();
    if (!world) return false;
    before.clear();
    for (Engine::SceneObject* root : world->Roots()) before.emplace_back(root);
    if (Engine::SceneLoader::LoadScene(*world, level).empty()) {
        Engine::Log::Error(Description() + ": the battle level '" + level + "' could not be loaded", this);
        return false;
    }
    // The match services, in the order they must start: the room's parts before the connector.
    Engine::SceneObject* services = world->CreateObject("BattleServices");
    Service<CollidersContainer>(*world, services, "Colliders");
    Service<OfflineMaster>(*world, services, "Master");
    Service<OfflineEventsDispatcher>(*world, services, "Events");
    auto* teams = Service<OfflineTeamManager>(*world, services, "Teams");
    if (!teamColors.empty()) teams->colors = teamColors;
    Service<RespawnController>(*world, services, "Respawns");
    auto* rules = Service<GameRules>(*world, services, "Rules");
    rules->teamDeathmatchProcessor.waitTime = waitTime;
    rules->teamDeathmatchProcessor.gameTime = gameTime;
    rules->teamDeathmatchProcessor.minPlayers = bots + 1;
    rules->teamDeathmatchProcessor.maxPlayers = std::max(bots + 1, 2);
    Service<BattleRankSystem>(*world, services, "Ladder")->levels = {1, 3, 6, 10, 15};
    Service<Statistics>(*world, services, "Statistics");
    Service<GameManager>(*world, services, "GameManager");
    Service<UnitsContainer>(*world, services, "Units");
    Service<WaysContainer>(*world, services, "Ways");
    Service<BOTS::ActionsFactory>(*world, services, "ActionsFactory");
    auto* templates = Service<ArenaTemplates>(*world, services, "Templates");
    templates->units = {"arena/Units/Soldier"};
    templates->weapons = {"arena/Weapons/Rifle"};
    // The rifle's catalogue record, written to the per-object store when the catalogue starts.
    Service<JsonParcer>(*world, services, "Json")->debug = false;
    auto* catalogue = Service<WeaponStorage>(*world, services, "Weapons");
    catalogue->createSettings = true;
    catalogue->weapons.emplace_back("Rifle");
    catalogue->weapons.back().id = 1;
    Service<WeaponsLoader>(*world, services, "WeaponsLoader")->assetBundleType = AssetBundleType::Weapons;
    auto* loader = Service<UnitsLoader>(*world, services, "UnitsLoader");
    loader->assetBundleType = AssetBundleType::Units;
    loader->defaultWeapon = "Rifle";
    Service<CursorController>(*world, services, "Cursor");
    auto* input = Service<InputController>(*world, services, "Input");
    input->debug = false;
    input->axisAsDictionary = false;
    input->buttonsEnums = {ButtonKey::Fire1, ButtonKey::Reload, ButtonKey::Tab, ButtonKey::Cancel};
    // The game state service turns Tab into the live result table and Esc (Cancel) into the pause
    // menu; it started before there was an input service to hear.
    if (ExtensionsBase::Exists(StaticType::GameStateHandler))
        if (auto* state = dynamic_cast<ISubscriber*>(ExtensionsBase::Instance(StaticType::GameStateHandler)))
            input->AddSubscriber(state);
    input->axisesEnums = {Axis::Horizontal, Axis::Vertical, Axis::Mouse_X, Axis::Mouse_Y};
    auto* connector = Service<OfflineConnector>(*world, services, "Connector");
    connector->maxPlayers = std::max(bots + 1, 2);
    // The battle page now, so that its feed has started when the players join.
    ExtensionsBase::Reaction(StaticType::UI, Message::RequestPage, {Page::Battle});
    return true;
}

bool ArenaMatch::Populate() {
    Engine::World* world = GetWorld();
    auto* connector = ExtensionsBase::Exists(StaticType::Connector)
                          ? dynamic_cast<OfflineConnector*>(ExtensionsBase::Instance(StaticType::Connector))
                          : nullptr;
    auto* loader = ExtensionsBase::Exists(StaticType::UnitsLoader)
                       ? dynamic_cast<UnitsLoader*>(ExtensionsBase::Instance(StaticType::UnitsLoader))
                       : nullptr;
    auto* weapons = ExtensionsBase::Exists(StaticType::WeaponsLoader)
                        ? dynamic_cast<WeaponsLoader*>(ExtensionsBase::Instance(StaticType::WeaponsLoader))
                        : nullptr;
    if (!world || !connector || !loader || !weapons) {
        Engine::Log::Error(Description() + ": the match services did not start", this);
        return false;
    }
    if (!Engine::NavMesh::BakeWorld(*world)) {
        Engine::Log::Error(Description() + ": the battle level gave no navigation mesh", this);
        return false;
    }
    Service<NavigationSystemNavMesh>(*world, nullptr, "Navigation");
    // The statistics' table reaches the result window through the router.
    if (auto* statistics = dynamic_cast<ISender*>(ExtensionsBase::Instance(StaticType::Statistics)))
        if (auto* ui = dynamic_cast<ISubscriber*>(ExtensionsBase::Instance(StaticType::UI))) statistics->AddSubscriber(ui);
    weapons->Load();
    // The templates only: the base screen's unit is not made in a battle.
    loader->SceneObjectsLoader::Load();
    ExtensionsBase::Reaction(StaticType::Ways, Message::LevelLoaded, {});

    Engine::SceneObject* unit = MakePlayer(*connector, *loader);
    if (!unit) return false;
    player.Reset(unit);
    // Every unit of the battle, for the bots to find their rivals among.
    auto units = std::make_shared<ArenaBotBrain::Field>();
    units->emplace_back(unit);
    BotBrains::SetMaker([units](Engine::SceneObject& bot) { return std::make_unique<ArenaBotBrain>(&bot, units); });
    botUnits.clear();
    for (int i = 0; i < bots; ++i) {
        Engine::SceneObject* bot = connector->SpawnWithTeam(true, 0);
        if (!bot) break;
        Arm(bot, botDamage, botRpm, BotMagazine, BotMagazine);
        // The room is on this device: a bot's hits are applied here and told to its label, which
        // reads the name the room gave it.
        if (auto* hitPoints = bot->GetComponent<HitPointsSystem>()) hitPoints->SetProcessor(std::make_unique<LocalHPSystemProcessor>());
        auto* sync = bot->GetComponent<OfflineSync>();
        if (auto* label = bot->GetComponent<UI::HighlightableUnit>()) label->label = sync->NickName();
        loader->SetAI(bot);
        SideWith(bot, sync->Team() == 0);
        botUnits.emplace_back(bot);
        units->emplace_back(bot);
    }
    return true;
}

Engine::SceneObject* ArenaMatch::MakePlayer(OfflineConnector& connector, UnitsLoader&) {
    Engine::SceneObject* unit = connector.SpawnWithTeam(false, 0);
    if (!unit) return nullptr;
    Engine::World& world = *unit->GetWorld();
    Arm(unit, rifleDamage, rifleRpm, static_cast<float>(rifleCage), static_cast<float>(rifleAmmunition));
    SetMask(unit, LayerMaskOf({"Default", "Unit_Enemy"}));
    // The eye: the main camera, turned by the look axes, its aiming ray on the ground, walls and bots.
    Engine::SceneObject* eye = Marker(world, unit, "Eye", 1.6f);
    eye->SetTag("MainCamera");
    auto* view = eye->AddComponent<Engine::Camera>();
    view->SetFieldOfView(70.0f);
    view->SetNearClipPlane(0.05f);
    auto* camera = eye->AddComponent<FirstPersonCamera>();
    camera->camera.Reset(view);
    camera->rotationObject.Reset(unit);
    camera->cameraTransform.Reset(eye);
    camera->normalPosition.Reset(Marker(world, unit, "EyeNormal", 1.6f));
    camera->crouchPosition.Reset(Marker(world, unit, "EyeCrouch", 1.1f));
    camera->deathPosition.Reset(Marker(world, unit, "EyeDeath", 0.4f));
    camera->mask = LayerMaskOf({"Default", "Unit_Enemy"}).value;
    auto* walker = unit->GetComponent<SimpleController>();
    if (walker) camera->AddSubscriber(walker);
    eye->AddComponent<ArenaPlayerInput>()->Bind(walker, camera);
    // Its own body stays out of its view, and no label of its own stands over its eye.
    if (auto* label = unit->GetComponent<UI::HighlightableUnit>()) world.Destroy(label);
    if (Engine::SceneObject* body = unit->Find("Body")) body->SetActive(false);
    if (Engine::SceneObject* head = unit->Find("Root/Head"))
        if (auto* drawn = head->GetComponent<Engine::MeshRenderer>()) drawn->SetEnabled(false);
    return unit;
}

void ArenaMatch::Arm(Engine::SceneObject* unit, float damage, float rpm, float cage, float reserve) const {
    auto* switcher = unit->GetComponent<WeaponSwitcher>();
    auto* sync = unit->GetComponent<OfflineSync>();
    if (!switcher || switcher->Weapons().empty() || !sync) {
        Engine::Log::Error(Description() + ": " + unit->Name() + " carries no rifle", this);
        return;
    }
    Engine::SceneObject* rifle = switcher->Weapons()[0].Get();
    if (!rifle) return;
    Settings settings;
    settings.Set(SettingName::Damage, std::make_shared<Clamper>(damage, damage, damage));
    settings.Set(SettingName::RPM, std::make_shared<Clamper>(0.0f, rpm, rpm));
    settings.Set(SettingName::Cage, std::make_shared<Clamper>(0.0f, cage, cage));
    settings.Set(SettingName::Ammunition, std::make_shared<Clamper>(0.0f, reserve, reserve));
    settings.Set(SettingName::Scope, std::make_shared<Clamper>(0.0f, 60.0f, 60.0f));
    if (auto* initializer = rifle->GetComponent<WeaponInitializer>()) {
        // The set-up copies the initializer's numbers over the holder's (the carrier gave it the
        // catalogue's record when it equipped the rifle): these go through the initializer.
        initializer->SetSettings(&settings);
        initializer->Init(WeaponType::Ray, HitType::Bullet);
    } else {
        SettingsContainer::Of(rifle)->SetSettings(&settings);
    }
    if (auto* gun = rifle->GetComponent<WeaponBehavior>()) {
        gun->SetPerformerId(sync->ViewID());
        gun->SetTeam(sync->Team());
    }
}

void ArenaMatch::SideWith(Engine::SceneObject* bot, bool playersTeam) {
    // The loader puts every bot on the rivals' layer, its shots on the player's: a bot of the
    // player's team goes on the allies' layer and shoots at the rivals, a rival at the allies too.
    if (playersTeam) {
        const int ally = NameToLayer("Unit_Ally");
        std::vector<Engine::SceneObject*> tree{bot};
        while (!tree.empty()) {
            Engine::SceneObject* object = tree.back();
            tree.pop_back();
            object->SetLayer(ally);
            for (Engine::SceneObject* child : object->Children()) tree.push_back(child);
        }
    }
    SetMask(bot, playersTeam ? LayerMaskOf({"Default", "Unit_Enemy"}) : LayerMaskOf({"Default", "Player", "Unit_Ally"}));
}

void ArenaMatch::SetMask(Engine::SceneObject* unit, Engine::LayerMask mask) {
    auto* switcher = unit->GetComponent<WeaponSwitcher>();
    if (!switcher) return;
    for (const Engine::Ref<Engine::SceneObject>& held : switcher->Weapons())
        if (Engine::SceneObject* weapon = held.Get())
            if (auto* behaviour = weapon->GetComponent<WeaponBehavior>()) behaviour->SetMask(mask);
}

void ArenaMatch::Respawn() {
    Engine::SceneObject* unit = player.Get();
    auto* hitPoints = unit ? unit->GetComponent<HitPointsSystem>() : nullptr;
    if (!hitPoints || !hitPoints->HitPoints() || !hitPoints->HitPoints()->Minimum()) return;
    auto* spawns = dynamic_cast<IRespawnController*>(ExtensionsBase::Instance(StaticType::RespawnController));
    Engine::SceneObject* point = spawns ? spawns->GetPoint(hitPoints->Team(), 2.0f) : nullptr;
    if (!point) {
        Engine::Log::Warning(Description() + ": no respawn point for the player", this);
        return;
    }
    // The timed respawn would bring it back a second time.
    hitPoints->StopAllRoutines();
    hitPoints->Respawn(point);
}

void ArenaMatch::Leave() {
    if (stage == Stage::None || stage == Stage::Leaving) return;
    ExtensionsBase::Reaction(StaticType::UI, Message::Result, {false});
    Clear();
    stage = Stage::Leaving;
    leftAt = Engine::Time::FrameCount();
}

ArenaPlayerInput* ArenaMatch::PlayerInput() const {
    Engine::SceneObject* unit = player.Get();
    Engine::SceneObject* eye = unit ? unit->Find("Eye") : nullptr;
    return eye ? eye->GetComponent<ArenaPlayerInput>() : nullptr;
}

void ArenaMatch::EnableCursor(bool enable) {
    if (!ExtensionsBase::Exists(StaticType::CursorController)) return;
    if (auto* cursor = ExtensionsBase::Instance<ICursorController>(StaticType::CursorController)) cursor->EnableCursor(enable);
}

void ArenaMatch::Clear() {
    if (InBattle()) BotBrains::SetMaker({});
    // The pointer is the lobby's again before the battle's cursor service goes.
    EnableCursor(true);
    player.Reset(nullptr);
    botUnits.clear();
    Engine::World* world = GetWorld();
    if (!world) return;
    const std::vector<Engine::SceneObject*> roots = world->Roots();
    for (Engine::SceneObject* root : roots) {
        const bool kept = std::any_of(before.begin(), before.end(),
                                      [root](const Engine::Ref<Engine::SceneObject>& old) { return old.Get() == root; });
        if (!kept) world->Destroy(root);
    }
    before.clear();
    Engine::NavMesh::SetActive(*world, nullptr);
}

} // namespace Qorv
