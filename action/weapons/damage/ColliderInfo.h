#pragma once

#include "action/units/contracts/IAI.h"
#include "action/units/contracts/ISettingsContainer.h"
#include "action/units/contracts/IUnitController.h"
#include "action/weapons/contracts/IColliderInfo.h"
#include "action/weapons/contracts/IColliderInfoContainer.h"
#include "action/weapons/contracts/ICrashable.h"
#include "action/weapons/contracts/IAttackSphere.h"
#include "action/weapons/contracts/IBand.h"
#include "action/weapons/contracts/IUnitGift.h"
#include "action/weapons/contracts/IBonusPickUp.h"
#include "action/weapons/contracts/IUnitCustomizer.h"
#include "engine/physics/Collider.h"
#include "core/components/SceneBehaviourBase.h"
#include "core/registry/StaticService.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Qorv {

/// The record of a thing of the follower edition that has a collider: a band unit, a gift, a
/// bonus or a crashable. Init (run when it starts, and again by callers that changed the object)
/// finds what the object is and carries, and files the record under its collider with the
/// collider-information registry. The bot brain reads a unit's collider, settings and controller
/// through it. Everything found is held weakly.
///
/// Designer fields: "isGift", "isBonus", "isCrash", "collider", "colliders".
class ColliderInfo : public SceneBehaviourBase, public IColliderInfo {
public:
    /// The template of a unit's visible model, made on the first read of Model.
    static constexpr const char* ModelTemplate = "Prefabs/Units/unit_model";

    bool isGift = false;
    bool isBonus = false;
    bool isCrash = false;

    void DeclareFields(Engine::FieldVisitor& v);

    /// Finds the object's parts (see the class comment) and registers under Collider when it has
    /// one.
    void Init();

    bool Spawned() const { return spawned; }
    void SetSpawned(bool value) { spawned = value; }
    IAttackSphere* Attacker() const { return attacker.Get(); }
    void SetAttacker(IAttackSphere* value) { attacker.Reset(value); }
    Engine::Collider* Collider() const { return collider.Get(); }
    void SetCollider(Engine::Collider* value) { collider.Reset(value); }
    IAI* AI() const { return ai.Get(); }
    void SetAI(IAI* value) { ai.Reset(value); }
    ISettingsContainer* SettingsContainer() const { return settingsContainer.Get(); }
    void SetSettingsContainer(ISettingsContainer* value) { settingsContainer.Reset(value); }
    /// The unit's controller (any kind of unit controller).
    IUnitController* PController() const { return pController.Get(); }
    void SetPController(IUnitController* value) { pController.Reset(value); }
    IBand* Player() const { return player.Get(); }
    void SetPlayer(IBand* value) { player.Reset(value); }

    bool IsCrash() const { return isCrash; }
    ICrashable* Crashable() const { return crashable.Get(); }
    bool IsGift() const { return isGift; }
    IUnitGift* Gift() const { return gift.Get(); }
    bool IsBonus() const { return isBonus; }
    IBonusPickUp* Bonus() const { return bonus.Get(); }
    /// The designer's colliders (destroyed ones left out).
    std::vector<Engine::Collider*> Colliders() const;
    /// The unit's visible model: made once from ModelTemplate at the object's position; nullptr
    /// (with an error line) when the template cannot be made.
    Engine::SceneObject* Model() override;
    /// The object's dresser, else the model's; cached.
    IUnitCustomizer* Customizer();

protected:
    void OnStarted() override { Init(); }
    void OnDestroyed() override;

private:
    Engine::Ref<IBonusPickUp> bonus;
    Engine::Ref<IUnitGift> gift;
    Engine::Ref<ICrashable> crashable;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<IAI> ai;
    Engine::Ref<ISettingsContainer> settingsContainer;
    Engine::Ref<IUnitController> pController;
    Engine::Ref<IBand> player;
    Engine::Ref<IUnitCustomizer> customizer;
    Engine::Ref<IAttackSphere> attacker;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    Engine::Ref<Engine::SceneObject> model;
    bool modelFailed = false;
    bool spawned = false;
};

} // namespace Qorv
