/*
 * Keeps the catalogue of maps, knows which one is current and handles requests to load a scene.
 * The catalogue is built on first use from the first source that yields a map, and lookups by path
 * ignore letter case. A load request is resolved to a map, announced when that map is a battle,
 * and passed on by the map's own path. When the loader reports a scene for this world, the current
 * map is switched and the result is sent out as events.
 */
#include "content/scenes/Scenes.h"

#include "content/AssetFiles.h"
#include "content/scenes/IScenesBundle.h"
#include "content/scenes/MapEntity.h"
#include "content/scenes/MapEntitySimple.h"
#include "core/types/Cheat.h"
#include "core/text/ColoredDebug.h"
#include "core/program/DevelopmentBuild.h"
#include "core/contracts/ICursorController.h"
#include "core/bus/MessageParameters.h"
#include "data/DataLookups.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Qorv {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The value truncated toward zero, held within the 32-bit range.
int32_t TruncateToInt(float value) {
    // Clamping comes before the cast, since casting a value outside the range is undefined. 3.9
    // gives 3, -0.5 gives 0 and 1e10 gives 2147483647. NaN fails both comparisons, so callers must
    // refuse it first.
    const double whole = std::trunc(static_cast<double>(value));
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
}

} // namespace

void Scenes::OnCreated() {
    StaticBehaviour::OnCreated();
    // The listener is not tied to one world, hence the test inside it. It captures this, so
    // OnDestroyed has to remove it.
    listener = Engine::SceneLoader::AddSceneLoadedListener([this](Engine::World& world, const std::string& name) {
        if (&world == GetWorld()) SceneLoaded(name);
    });
    // Called for its effect: it builds the catalogue and makes the first map current until a scene
    // load is reported.
    CurrentMap();
}

void Scenes::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    SubscribeToMatch();
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Console, this);
}

void Scenes::OnDestroyed() {
    Engine::SceneLoader::RemoveSceneLoadedListener(listener);
    listener = 0;
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::Console, this);
    StaticBehaviour::OnDestroyed();
}

void Scenes::SubscribeToMatch() {
    // The network match services are absent from this system's editions: a missing one is skipped.
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Connector, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::Master, this);
}

void Scenes::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::Cheat:
        ApplyCheat(parameters);
        break;
    case Qorv::Message::LoadLevelRequest:
        Engine::Log::Warning("LoadLevelRequest: " + ExtensionMethods::ToStringDebug(parameters), this);
        LoadLevelRequest(parameters);
        break;
    default:
        break;
    }
}

void Scenes::ApplyCheat(const MessageParameters& parameters) {
    const auto cheat = ExtensionMethods::Get<Cheat>(parameters, 0);
    if (cheat != Cheat::SetMap && cheat != Cheat::Slomo) return;
    if (!IsDevelopmentBuild()) {
        Engine::Log::Warning(Description() + ": cheat " + ToString(cheat) + " ignored outside a development build", this);
        return;
    }
    const auto value = ExtensionMethods::Get<float>(parameters, 0);
    // NaN has to be stopped here, because neither TruncateToInt nor the Slomo range test below
    // would catch it.
    if (std::isnan(value)) {
        Engine::Log::Warning(Description() + ": cheat " + ToString(cheat) + " without a number ignored", this);
        return;
    }
    if (cheat == Cheat::SetMap) {
        // A negative id lifts the filter in GetRandomMap; 3 limits the random choice to maps with
        // id 3.
        mapId = TruncateToInt(value);
        return;
    }
    if (value < 0.0f || std::isinf(value)) {
        Engine::Log::Warning(Description() + ": Slomo " + std::to_string(value) +
                                 " refused; the time scale is a finite number of 0 or more",
                             this);
        return;
    }
    if (Engine::World* world = GetWorld()) world->SetTimeScale(value);
}

void Scenes::BuildMaps() const {
    if (built) return;
    // The catalogue is built once; records that appear later are not picked up.
    built = true;
    // The designer collection of scenes first (kept alive here: its records are the maps).
    if (ReferenceCollection* collection = ExtensionsBase::FindRefs(ReferenceType::Scenes)) {
        for (auto& item : collection->Items()) {
            auto* map = dynamic_cast<IMapEntity*>(item.get());
            if (!map) continue;
            records.push_back(item);
            maps.push_back(map);
        }
    }
    if (maps.empty()) {
        for (const std::string& file : AssetFiles::JsonFilesIn(mapsPath)) {
            const auto data = Engine::Assets::LoadJson(file);
            if (!data) continue; // the loader said why
            owned.push_back(std::make_unique<MapEntity>(MapEntity::FromValue(*data, file)));
            // The raw pointer stays valid while owned grows, because the vector moves the
            // unique_ptr and not the map it points to.
            maps.push_back(owned.back().get());
        }
    }
    if (maps.empty()) {
        const Engine::World* world = GetWorld();
        auto simple = std::make_unique<MapEntitySimple>(world ? Engine::SceneLoader::ActiveSceneName(*world) : std::string());
        maps.push_back(simple.get());
        owned.push_back(std::move(simple));
    }
    // With "Desert" and "desert" both present, the key "desert" leads to the earlier map, while
    // maps still lists both.
    for (IMapEntity* map : maps) mapsDictionary.emplace(Lower(map->Path()), map); // the first one stays
}

std::vector<IMapEntity*> Scenes::Maps() const {
    BuildMaps();
    return maps;
}

IMapEntity* Scenes::CurrentMap() const {
    BuildMaps();
    if (!current && !maps.empty()) current = maps.front();
    return current;
}

bool Scenes::InBattle() const {
    const IMapEntity* map = CurrentMap();
    return map && map->IsBattle();
}

IMapEntity* Scenes::Find(const std::string& name) const {
    BuildMaps();
    const auto it = mapsDictionary.find(Lower(name));
    return it == mapsDictionary.end() ? nullptr : it->second;
}

// Adds a map to the lookup and takes ownership, but does not add it to maps, so GetRandomMap does
// not offer it. When the path is already known, the new map is dropped and the existing one
// returned, so callers must go on with the result and not with their own pointer.
IMapEntity* Scenes::Remember(std::unique_ptr<IMapEntity> map) {
    BuildMaps();
    const auto [it, added] = mapsDictionary.emplace(Lower(map->Path()), map.get());
    if (added) owned.push_back(std::move(map));
    return it->second;
}

std::optional<std::string> Scenes::GetRandomMap() {
    battleScenes.clear();
    for (const IMapEntity* map : Maps())
        if (map->IsBattle() && map->IsAvailable() && (mapId < 0 || map->ID() == mapId))
            battleScenes.push_back(map->Path());
    if (battleScenes.empty()) return std::nullopt;
    // Range has to leave out its upper bound here: with 3 scenes the valid indexes are 0 to 2.
    return battleScenes[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(battleScenes.size())))];
}

IMapEntity* Scenes::GetMapEntity(const std::string& path) {
    if (IMapEntity* map = Find(path)) return map;
    Engine::Log::Error("Scene by name '" + path + "' is not found!", this);
    return nullptr;
}

void Scenes::LoadLevelRequest(const MessageParameters& parameters) {
    std::string name = ExtensionMethods::Get<std::string>(parameters, 0);
    // Without a name, a random eligible battle map is drawn. If there is none, the name stays
    // empty and goes through the same lookup, which ends the request when it finds nothing.
    if (name.empty()) name = GetRandomMap().value_or(std::string());
    IMapEntity* map = GetMapEntity(name);
    if (!map) return;
    SendEventOnRequest(name, map);
    // The map's own spelling: the request may name it in any letter case, the scene file may not.
    const std::string scene = map->Path();
    if (ExtensionMethods::Get<bool>(parameters, 0)) StartRoutine(LoadAsync(scene));
    else LoadLevel(scene);
}

void Scenes::SendEventOnRequest(const std::string& sceneName, IMapEntity* map) {
    // The event carries the map as an Engine::Object. The dynamic_cast crosses over from the map
    // interface and gives nullptr for a map that is not one.
    if (map->IsBattle()) Event(Qorv::Message::ToBattle, {sceneName, static_cast<Engine::Object*>(dynamic_cast<Engine::Object*>(map))});
}

void Scenes::LoadLevel(const std::string& sceneName) {
    Event(Qorv::Message::LevelLoading, {0.85f});
    LoadLevelMethod(sceneName);
    Event(Qorv::Message::LevelLoading, {0.95f});
}

void Scenes::LoadLevelMethod(const std::string& sceneName) {
    Engine::Log::Error(Description() + ": a synchronous request for '" + sceneName +
                           "' loads no scene here; ask for an asynchronous load or use the bundle scene service",
                       this);
}

// The name is taken by value because the coroutine can outlive the caller's local string.
Engine::Routine Scenes::LoadAsync(std::string sceneName) {
    Engine::World* world = GetWorld();
    if (!world) co_return;
    const auto operation = Engine::SceneLoader::LoadSceneByName(*world, sceneName);
    Event(Qorv::Message::LevelLoading, {operation->Progress()});
    while (!operation->IsDone()) {
        co_await Engine::NextFrame{};
        // Checked again after the wait so that no progress is sent from here for a finished load;
        // SceneLoaded sends the final 1.0.
        if (operation->IsDone()) break;
        Event(Qorv::Message::LevelLoading, {operation->Progress()});
    }
}

void Scenes::SceneLoaded(const std::string& sceneName) {
    SubscribeToMatch();
    // Set before the events below, so a subscriber that asks for the current map gets the new one.
    current = Find(sceneName);
    if (!current) {
        Engine::Log::Error(sceneName + " is absent in maps, fix it!", this);
        // A map made from the bare name counts as a battle map, so the cursor step below is
        // skipped for it. It is remembered, so the next load of the same scene finds it without
        // this error.
        current = Remember(std::make_unique<MapEntitySimple>(Lower(sceneName)));
    }
    if (!current->IsBattle() && ExtensionsBase::Exists(Qorv::StaticType::CursorController))
        if (auto* cursor = ExtensionsBase::Instance<ICursorController>(Qorv::StaticType::CursorController))
            cursor->EnableCursor(true);
    Event(Qorv::Message::LevelLoading, {1.0f});
    ColoredDebug::Log("LevelLoaded: current.ID '" + std::to_string(current->ID()) + "', current.Path '" +
                          current->Path() + "', current.IsBattle '" + (current->IsBattle() ? "True" : "False") + "'!",
                      this, RichColor::Orange);
    Event(Qorv::Message::LevelLoaded, {current->ID(), current->Path(), current->IsBattle(),
                                       static_cast<Engine::Object*>(dynamic_cast<Engine::Object*>(current))});
}

} // namespace Qorv
