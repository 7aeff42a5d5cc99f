#pragma once

#include "action/units/contracts/IUnitsLoader.h"
#include "content/spawns/SceneObjectsLoader.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"
#include "engine/Routine.h"
#include "engine/physics/PhysicsMaterialReference.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Qorv {

/// What the soldier and ship loaders share (StaticType::UnitsLoader, one per edition scene): the
/// unit shown on the base screen, its move into the battle and the announcement of the local unit.
///
/// The base loader fetches the unit templates of its bundle kind on the first switch to the base
/// page and then calls Load: the template of the saved index (SaveKey::Unit; one past the list
/// shows the first and stores 0) is built under `unitPointBase` as the current unit.
/// Message::ToBattle selects it for battle (Select: hides the base point, moves the unit to the
/// start point and equips it as the local unit); Message::LevelLoaded moves it to the new scene's
/// start point. At the end of the frame in which the local unit was equipped the loader sends
/// Message::UnitInstantiated [unit] to its subscribers.
///
/// Designer fields: the base loader's, "baseController" and "battleController" (animator
/// controller paths), "unitPointBase", "cameraPrefab" (a template path), "bodyMaterial".
class UnitLoaderBase : public SceneObjectsLoader, public StaticService, public IUnitsLoader {
public:
    std::string baseController;
    Engine::Ref<Engine::SceneObject> unitPointBase;
    std::string cameraPrefab;
    Engine::PhysicsMaterialReference bodyMaterial;

    UnitLoaderBase();

    void DeclareFields(Engine::FieldVisitor& v);

    /// "[UnitsLoader] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string& value) override { SceneObjectsLoader::SetDescription(value); }
    /// The base loader's reaction, then LevelLoaded: SetStartPoint; ToBattle: Select.
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;
    bool IsEmpty() const override { return false; }
    Qorv::StaticType StaticType() const override { return Qorv::StaticType::UnitsLoader; }
    Engine::SceneObject* GetRandomSpawn() override { return SceneObjectsLoader::GetRandomSpawn(); }

    /// The templates, then, while there is no current unit, the unit of the saved index at the base
    /// point (templates fetched again for a late bundle leave the current unit alone).
    void Load() override;
    /// Prepares the current unit for battle.
    virtual void Select() = 0;
    /// Finds the start point (the first child of the first child of "_StartPoints") and moves the
    /// current unit there, out of its parent, keeping its rotation. Without "_StartPoints" the
    /// error line "Start Points is null!" and nothing moves; without a current unit the point is
    /// only remembered.
    void SetStartPoint();
    /// Asks the UI service for the equipment page.
    void Customize();

    /// The unit shown or driven, or nullptr.
    Engine::SceneObject* CurrentUnit() const { return currentUnit.Get(); }
    int CurrentIndex() const { return currentIndex; }
    /// The start point found last, or nullptr.
    Engine::SceneObject* UnitPointBattle() const { return unitPointBattle.Get(); }

    /// A copy of templates[index] under parent, placed by its template's local pose, named as the
    /// template. -1 (any negative index) and an empty list are refused with an error line; an
    /// index past the list is logged and 0 is used.
    Engine::SceneObject* InstantiateUnit(int index, Engine::SceneObject* parent, bool isMine);
    /// Destroys the previous current unit, keeps the new one and its index (stored under
    /// SaveKey::Unit at once) and gives its animator the base controller.
    void PrepareUnitModelToBase(int index, Engine::SceneObject* unit);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    std::string ClassName() const override { return "UnitsLoader"; }

    /// The loader's own step of the instantiation (the soldier loader's skins).
    virtual void OnInstantiated(Engine::SceneObject*, bool) {}
    /// A new copy of `cameraPrefab` at the scene root, or nullptr (an error line when the path
    /// names no template).
    Engine::SceneObject* InstantiateCamera();
    /// Starts the announcement of the local unit at the end of this frame.
    void Announce(Engine::SceneObject* unit);
    /// The "Head" trigger sphere of radius 0.25 (found or added), when the unit has a "Head".
    static void AddHeadTrigger(Engine::SceneObject* unit);
    /// The unit and every descendant on the named layer.
    static void SetLayerTree(Engine::SceneObject* unit, const char* layer);
    /// The hit points system, network identity and inventory (found or added), in that order;
    /// the team goes to the controller, since the identity keeps none without a network sync.
    static void AddHitPointsIdentityInventory(Engine::SceneObject* unit, int team);
    /// The unit's animator, when it has one, takes the controller at path (empty: none).
    static void SetAnimatorController(Engine::SceneObject* unit, const std::string& path);

    Engine::Ref<Engine::SceneObject> unitPointBattle;
    Engine::Ref<Engine::SceneObject> currentUnit;
    int currentIndex = -1;

private:
    static Engine::Routine AnnounceAtEndOfFrame(Engine::Ref<UnitLoaderBase> self, Engine::Ref<Engine::SceneObject> unit);
};

} // namespace Qorv
