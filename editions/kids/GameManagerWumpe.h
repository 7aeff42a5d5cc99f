#pragma once

#include "editions/kids/LevelType.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "flow/game/GameManager.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
namespace UI {
class Image;
class RectTransform;
class ToggleGroup;
} // namespace UI
} // namespace Engine

namespace Qorv::UI {
class ItemLevelIcon;
class ItemLocationIcon;
} // namespace Qorv::UI

namespace Qorv::ZIVIDA {

class DataLocation;
class DataLocations;
class ItemLevelBase;
class LevelObjectBase;
class NavigationMenu;
class ReferenceLevel;

/// The game manager of the kids' edition, on the game manager base (StaticType::GameManager, on
/// the UI bus; the base's unit queries are unused here). It owns the
/// running state: the location played, the level icons of its level-select screen, the running
/// mini-level panel, the fixed order of level types, the timer and the mistakes of the running
/// level. It builds the map's location icons and a location's level icons when the windows ask
/// (InitSlots), starts a level on GamePhase [type], ends it when the player leaves, steps to the next
/// or previous level or location, lifts the bonus lock once the bonus is earned, and reports
/// "level_start" and "level_finish" to analytics.
///
/// The running panel is held weakly and its type is kept from InitLevel: a panel destroyed by
/// anyone reads as absent and its end is still reported with the right type.
///
/// Designer fields: "soundOnStart" (2), "eraseData" (false: development builds only; a release
/// build refuses it with an error and keeps the player's progress), "lockRemoveDelay" (1),
/// "lockDestroyDelay" (2).
class GameManagerWumpe : public GameManager {
public:
    int soundOnStart = 2;
    bool eraseData = false;
    float lockRemoveDelay = 1.0f;
    float lockDestroyDelay = 2.0f;

    void DeclareFields(Engine::FieldVisitor& v) {
        GameManager::DeclareFields(v);
        QORV_FIELD(v, soundOnStart);
        QORV_FIELD(v, eraseData);
        QORV_FIELD(v, lockRemoveDelay);
        QORV_FIELD(v, lockDestroyDelay);
    }

    GameManagerWumpe();

    /// The registered game manager when it is the kids' one, else nullptr.
    static GameManagerWumpe* Find();

    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// The fixed order of level types (the analytics "level" is the index plus 1).
    const std::vector<LevelType>& CorrectOrder() const { return correctOrder; }
    /// The location played, or nullptr.
    DataLocation* CurrentLocationData() const { return currentLocationData.Get(); }
    int CurrentLocationId() const { return currentLocationId; }
    int CurrentLevelTypeId() const { return currentLevelTypeId; }
    /// The running panel, or nullptr.
    ItemLevelBase* CurrentLevel() const { return currentLevel.Get(); }
    /// The type of the level last started (None before the first).
    LevelType CurrentLevelType() const { return currentLevelType; }
    bool LevelInProgress() const { return levelInProgress; }
    int NumOfMistakes() const { return numOfMistakes; }
    float TimePlayed() const { return timePlayed; }
    /// The level icon of a type in the current location, or nullptr.
    UI::ItemLevelIcon* LevelIcon(LevelType type) const;
    /// The map's icon of a location record id, or nullptr.
    UI::ItemLocationIcon* LocationIcon(const std::string& id) const;
    /// The lock over the bonus icon, or nullptr.
    Engine::SceneObject* BlockingObject() const { return currentBlockingObject.Get(); }
    NavigationMenu* CurrentNavigationMenu() const { return currentNavigationMenu.Get(); }

    void CountMistake() { ++numOfMistakes; }
    /// Starts the removal of the bonus lock when the bonus has become available.
    void CheckBlockingObject();
    /// Index of the location played in the collection's item list, -1 when absent.
    int GetCurrentLocationDataId() const;
    /// The location record at that index of the item list, or nullptr.
    DataLocation* GetDataLocation(int index) const;
    DataLocations* GetDataLocations() const { return dataLocations.Get(); }

    void InitLevel(LevelType type);
    /// Ends the running level (its "level_finish") and removes its panel; whether a panel existed.
    bool CancelLevel();
    void InitLocations(Engine::UI::RectTransform* root, Engine::UI::ToggleGroup* toggleGroup);
    void InitLevels(Engine::UI::RectTransform* iconRoot, Engine::UI::RectTransform* bonusRoot,
                    Engine::UI::RectTransform* gamesRoot, Engine::UI::ToggleGroup* toggleGroup,
                    Engine::UI::Image* background, Engine::UI::Image* blur);
    void NextLevel();
    void PreviousLevel();
    void ReplayLevel();
    void NextLocation();
    void PreviousLocation();
    void NextLocationFirstLevel() { NextLocation(); }
    /// Sends every location record's change notice with eraseData held back, so that the next
    /// autosave writes them (empty while eraseData is in force).
    void ClearSavedData();
    /// The level object asset of a level record (nullptr for none).
    LevelObjectBase* GetLevelObject(ReferenceLevel* level);
    /// The type NextLevel would step to from the order index i in this location.
    LevelType NextLevelType(int i) const;
    /// Whether eraseData holds back progress now (cleared while ClearSavedData runs).
    bool EraseDataInForce() const;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void SelectLocation(const MessageParameters& parameters);
    void SendLevelEvent(const char* name, bool finish);
    void RemoveRunningPanel();
    void PressIcon(LevelType type);
    void RequestLocation(int index);
    static Engine::Routine KillBlockingObject(Engine::Ref<GameManagerWumpe> self, Engine::Ref<Engine::SceneObject> lock);

    std::vector<LevelType> correctOrder;
    Engine::Ref<Engine::UI::RectTransform> gameWinRoot;
    bool locationsBuilt = false;
    std::map<std::string, Engine::Ref<UI::ItemLocationIcon>> locationsDict;
    Engine::Ref<DataLocations> dataLocations;
    Engine::Ref<DataLocation> currentLocationData;
    Engine::Ref<ItemLevelBase> currentLevel;
    LevelType currentLevelType = LevelType::None;
    Engine::Ref<LevelObjectBase> currentLevelObj;
    Engine::Ref<ReferenceLevel> currentLevelRef;
    bool needUpdateLevels = true;
    std::map<LevelType, Engine::Ref<UI::ItemLevelIcon>> levelIcons;
    Engine::Ref<NavigationMenu> currentNavigationMenu;
    Engine::Ref<Engine::SceneObject> currentBlockingObject;
    int currentLocationId = 0;
    int currentLevelTypeId = 0;
    float timePlayed = 0.0f;
    bool levelInProgress = false;
    int numOfMistakes = 0;
    bool levelSuccess = false;
    // Set while ClearSavedData sends the notices.
    bool holdEraseData = false;
    bool lockRemoval = false;
};

} // namespace Qorv::ZIVIDA
