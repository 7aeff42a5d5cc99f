#pragma once

// Stand-ins of the neighbours of the inventory, pick-ups and interactives that other parts of the
// action core build: a weapon carrier that asks the unit's inventory, a buff interactor that hands
// its impacts the unit's numbers, a holder of numbers, a game manager with a current unit and a
// match master that vouches for reactor uses.

#include "tests/action/units/ActionDoubles.h"
#include "tests/action/units/NetworkDoubles.h"
#include "tests/core/QuietGameManager.h"

#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/contracts/IBuffInteractor.h"
#include "action/weapons/contracts/IImpact.h"
#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/contracts/IInventoryItem.h"
#include "action/weapons/contracts/IPickUpItem.h"
#include "action/weapons/contracts/IWeaponSwitcher.h"
#include "core/contracts/IGameManager.h"
#include "core/registry/StaticBehaviour.h"
#include "core/bus/SubscriberSender.h"
#include "data/settings/Settings.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"

#include <memory>
#include <utility>
#include <vector>

namespace QorvActionTest {

/// A unit's numbers.
class NumbersHolder : public Engine::Behaviour, public Qorv::ISettingsContainer {
public:
    std::shared_ptr<Qorv::Settings> settings = std::make_shared<Qorv::Settings>();

    std::shared_ptr<Qorv::Clamper> GetSetting(Qorv::SettingName name) override { return settings->Item(name); }
    Qorv::Settings* GetSettings() override { return settings.get(); }
    void SetSettings(const Qorv::Settings* value) override {
        if (value) settings = value->Clone();
    }
};

/// A weapon carrier: takes a weapon object when the unit's inventory takes its item, then holds it
/// under the unit and switches its pick-up off, as the carrier does.
class InventoryCarrier : public Engine::Behaviour, public Qorv::IWeaponSwitcher {
public:
    std::vector<std::pair<Engine::SceneObject*, bool>> asked;
    std::vector<Engine::SceneObject*> held;

    std::string Description() const override { return "[InventoryCarrier]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}
    bool IsMine() const override { return true; }
    Qorv::IWeaponBehaviour* CurrentWeapon() const override { return nullptr; }
    bool GetWeapon(Engine::SceneObject* weapon, bool force) override {
        asked.emplace_back(weapon, force);
        auto* inventory = Owner()->GetComponent<Qorv::IInventory>();
        auto* item = weapon->GetComponent<Qorv::IInventoryItem>();
        if (inventory && item && !inventory->TrySetItem(item, force)) return false;
        weapon->SetParent(Owner());
        if (auto* pickUp = weapon->GetComponent<Qorv::IPickUpItem>()) pickUp->PickUp();
        held.push_back(weapon);
        return true;
    }
};

/// A buff interactor of one kind: begins each impact on the numbers of its unit.
class UnitBuffInteractor : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IBuffInteractor {
public:
    Qorv::BuffInteractorType type = Qorv::BuffInteractorType::Unit;
    int impacts = 0;

    std::string Description() const override { return "[UnitBuffInteractor]"; }
    void SetDescription(const std::string&) override {}
    Qorv::BuffInteractorType Type() const override { return type; }
    void Interact(Qorv::IImpact* impact) override {
        ++impacts;
        auto* numbers = Owner()->GetComponent<Qorv::ISettingsContainer>();
        if (impact && numbers) impact->Begin({numbers->GetSettings()});
    }
};

/// The game manager, as far as the local player's unit.
class CurrentUnitManager : public QorvTest::QuietGameManager {
public:
    Qorv::IUnit* current = nullptr;
    Qorv::IUnit* Current() const override { return current; }
    Engine::SceneObject* CurrentTransform() const override { return current ? current->Transform() : nullptr; }
    void SetCurrent(Qorv::IUnit* controller) override { current = controller; }
};

/// The match master, vouching for the reactor uses it was told of; it records what it hears.
class VouchingMaster : public RecordingMaster {
public:
    std::vector<std::pair<int, int>> valid;
    std::vector<Qorv::MessageParameters> heard;

    bool ValidateReactorUse(int reactorId, int playerId) override {
        for (auto [r, p] : valid)
            if (r == reactorId && p == playerId) return true;
        return false;
    }
    void Reaction(Qorv::Message message, const Qorv::MessageParameters& parameters) override {
        if (message == Qorv::Message::UsedReactor) heard.push_back(parameters);
    }
};

/// A network identity with a player id and a unit.
class FixedNetPlayer : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::INetPlayer {
public:
    int playerId = 0;

    std::string Description() const override { return "[FixedNetPlayer]"; }
    void SetDescription(const std::string&) override {}
    bool IsMine() const override { return true; }
    bool IsLocal() const override { return true; }
    int PlayerID() const override { return playerId; }
    int TeamID() const override { return 0; }
    void SetTeamID(int) override {}
    int WeaponId() const override { return -1; }
    std::string NickName() const override { return "Player"; }
    glm::vec3 LookPoint() const override { return glm::vec3(0.0f); }
    Engine::SceneObject* Transform() const override { return Owner(); }
    Qorv::ISync* Sync() const override { return nullptr; }
    void SetStats(Qorv::StatisticParameter, float) override {}
};

} // namespace QorvActionTest
