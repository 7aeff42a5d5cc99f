#pragma once

// Stand-ins of the battle's services and units for the battle HUD and window tests: a unit with one
// weapon that says what the test makes it say, the frag ladder, the scene service, the weapon stack
// and an entity database of weapon entities.

#include "action/match/contracts/IBattleRankSystem.h"
#include "action/weapons/contracts/IEntitiesContainer.h"
#include "core/bus/SubscriberSender.h"
#include "core/contracts/ISceneManager.h"
#include "core/contracts/IUnit.h"
#include "core/registry/StaticBehaviour.h"
#include "data/contracts/IStackController.h"
#include "data/contracts/IWeaponEntity.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QorvShooterTest {

/// A weapon that only broadcasts what the test makes it say.
class Weapon : public Engine::Behaviour, public Qorv::SubscriberSender {
public:
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
};

/// A unit of team 0 driven here, whose one weapon is a child object.
class Unit : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IUnit {
public:
    Weapon* weapon = nullptr;
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}
    float Speed() const override;
    void SetSpeed(float) override {}
    bool Enabled() const override;
    void SetEnabled(bool) override {}
    bool IsMine() const override;
    Engine::SceneObject* Transform() const override;
    std::string Name() const override;
    int Team() const override;
    void SetAxis(float, float) override {}
    void AddSubscriberToWeapons(Qorv::ISubscriber* subscriber) override;
};

/// A unit object with its weapon child.
Unit* MakeUnit(Engine::World& world, const std::string& name);

/// The frag ladder: its current level needs `frags`.
class Ladder : public Qorv::StaticBehaviour, public Qorv::IBattleRankSystem {
public:
    int frags = 3;
    Qorv::StaticType StaticType() const override;
    int GetData() const override;
};

/// The scene service: in a battle while `inBattle`.
class Scenes : public Qorv::StaticBehaviour, public Qorv::ISceneManager {
public:
    bool inBattle = true;
    Qorv::StaticType StaticType() const override;
    bool InBattle() const override;
};

/// The weapon stack: its base stack is `base`.
class Stack : public Qorv::StaticBehaviour, public Qorv::IStackController {
public:
    std::vector<Qorv::StackItem> base;
    Qorv::StaticType StaticType() const override;
    const std::vector<Qorv::StackItem>& StackBase() override;
};

/// A weapon entity of an id and an icon name.
class WeaponEntity : public Qorv::IWeaponEntity {
public:
    WeaponEntity(int32_t id, std::string icon);
    int32_t ID() const override;
    std::string Name() const override;
    std::string Description() const override;
    std::string Icon() const override;
    Qorv::UIItemType ItemType() const override;
    std::string Subfolder() const override;
    std::string PrefabBase() const override;
    std::string PrefabBattle() const override;
    Qorv::Settings* Settings() override;
    const std::string& Id() const override;
    Qorv::WeaponClass WeaponClass() const override;
    Qorv::WeaponSlot Slot() const override;

private:
    int32_t id;
    std::string icon;
};

/// The entity database: the weapons 1 "rifle", 2 "smg" and 3 "pistol".
class Armoury : public Qorv::StaticBehaviour, public Qorv::IEntitiesContainer {
public:
    Armoury();
    std::map<int32_t, std::unique_ptr<WeaponEntity>> weapons;
    Qorv::StaticType StaticType() const override;
    Qorv::IWeaponEntity* GetWeaponByID(int32_t id) override;
    int32_t GetDefaultWeaponInSlot(Qorv::WeaponSlot) override;
};

/// A T on a new object, registered under its type (the object wakes once the component is there).
template <class T>
T* MakeService(Engine::World& world, const std::string& name) {
    Engine::SceneObject* object = world.CreateObject(name);
    object->SetActive(false);
    auto* service = object->AddComponent<T>();
    object->SetActive(true);
    return service;
}

} // namespace QorvShooterTest
