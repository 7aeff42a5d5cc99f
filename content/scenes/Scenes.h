#pragma once

#include "core/contracts/ISceneManager.h"
#include "core/registry/StaticBehaviour.h"
#include "data/reference/IReference.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "content/AssetFiles.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qorv {

/// The scene service (StaticType::SceneManager): knows the maps, which one is current, draws a
/// random available battle map, loads a level on request with progress and announces every scene
/// load with its map.
///
/// Maps: on first use, the first source that yields a map: the records of the designer collection
/// ReferenceType::Scenes (ReferenceScene) of the designer-data container; else the map records in
/// the designer folder "mapsPath" (one JSON file each, in the order of their names, see
/// MapEntity); else one MapEntitySimple made from the scene loaded last. Lookups by scene name ignore letter case; of two maps with the same name in
/// any case the first one counts.
///
/// LoadLevelRequest [optional scene name, optional bool asynchronous] (the warning
/// "LoadLevelRequest: ..." first): an empty name draws a random map (GetRandomMap); an unknown name
/// is the error "Scene by name '{0}' is not found!" and nothing more. A battle map sends ToBattle
/// [name, map]. The scene loaded is the map's Path (its own letter case, which the scene file has).
/// Asynchronous: the engine loads "scenes/<Path>.json" over frames and LevelLoading
/// [progress] goes out at once and on every frame until it is done. Synchronous: LevelLoading
/// [0.85], LoadLevelMethod, LevelLoading [0.95]; this base service loads no scene there and says
/// so with an error line (ScenesFromBundles loads the bundle's scene).
///
/// After every scene load of its world: current := the scene's map (an unknown scene is the error
/// "{0} is absent in maps, fix it!" and a MapEntitySimple stands in), the cursor is shown outside
/// battle maps, then LevelLoading [1.0], the log line "LevelLoaded: ..." and LevelLoaded [ID, Path,
/// IsBattle, map].
///
/// Console cheats (development builds only): SetMap [value] restricts the draw to the battle map
/// with ID = value truncated toward zero (-1 lifts it); Slomo [value] sets the world's time scale
/// (a negative or missing value is refused with a warning).
class Scenes : public StaticBehaviour, public ISceneManager {
public:
    ~Scenes() override = default;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, mapsPath); }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::SceneManager; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    bool InBattle() const override;
    IMapEntity* CurrentMap() const override;
    std::vector<IMapEntity*> Maps() const override;
    std::optional<std::string> GetRandomMap() override;

    /// The scene names the last draw chose from.
    const std::vector<std::string>& BattleScenes() const { return battleScenes; }
    /// The battle-map id the draw is restricted to, -1 for none.
    int32_t MapId() const { return mapId; }
    /// Runs a level request (see the class).
    void LoadLevelRequest(const MessageParameters& parameters);
    /// The map of a scene name in any letter case, or nullptr after the not-found error.
    virtual IMapEntity* GetMapEntity(const std::string& path);

    /// Folder of the map records (designer value).
    std::string mapsPath = "Entities/Maps";

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    /// Sends ToBattle [name, map] for a battle map.
    virtual void SendEventOnRequest(const std::string& sceneName, IMapEntity* map);
    /// LevelLoading [0.85], LoadLevelMethod, LevelLoading [0.95].
    void LoadLevel(const std::string& sceneName);
    /// Loads the scene synchronously: the base service has no scene of its own to load (error line).
    virtual void LoadLevelMethod(const std::string& sceneName);
    /// Loads "scenes/<name>.json" over frames, posting its progress.
    Engine::Routine LoadAsync(std::string sceneName);

    /// Stores a map under its lower-cased path unless one is there; gives the map stored there.
    IMapEntity* Remember(std::unique_ptr<IMapEntity> map);
    /// The map under the lower-cased name, or nullptr.
    IMapEntity* Find(const std::string& name) const;

private:
    void BuildMaps() const;
    void ApplyCheat(const MessageParameters& parameters);
    void SceneLoaded(const std::string& sceneName);
    void SubscribeToMatch();

    mutable bool built = false;
    mutable std::vector<std::unique_ptr<IMapEntity>> owned;
    // Designer records of the scenes collection that stand in the map list.
    mutable std::vector<std::shared_ptr<IReference>> records;
    mutable std::vector<IMapEntity*> maps;
    mutable IMapEntity* current = nullptr;
    mutable std::map<std::string, IMapEntity*> mapsDictionary;
    std::vector<std::string> battleScenes;
    int32_t mapId = -1;
    int listener = 0;
};

} // namespace Qorv
