#pragma once

// Stand-ins of the weapons tests: a profile that only knows its number of slots, a weapon with a
// recording set-up, an inventory item and an inventory whose answers the test sets.

#include "action/units/contracts/ISettingsContainer.h"
#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/contracts/IInventoryItem.h"
#include "action/weapons/contracts/IWeaponBehaviour.h"
#include "action/weapons/contracts/IWeaponData.h"
#include "action/weapons/contracts/IWeaponInitializer.h"
#include "core/registry/StaticBehaviour.h"
#include "core/bus/SubscriberSender.h"
#include "data/profile/IProfile.h"
#include "data/settings/Settings.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "tests/data/QuietProfile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QorvCarriedTest {

/// The action profile, as far as the number of weapon slots.
class SlotsProfile : public QorvTest::QuietProfile {
public:
    int32_t slots = 3;
    int32_t Slots() override { return slots; }
    int32_t GetWeaponIdInSlot(Qorv::WeaponSlot) override { return -1; }
    int32_t GetItemIdInSlot(Qorv::CustomizeType) override { return -1; }
};

/// A wielded weapon that records its set-up: what its initializer was given and what it was told.
class RecordingWeapon : public Engine::Behaviour,
                        public Qorv::SubscriberSender,
                        public Qorv::IWeaponBehaviour,
                        public Qorv::IWeaponInitializer {
public:
    // Set-up, in the order it came.
    std::vector<std::string> calls;
    std::shared_ptr<Qorv::Settings> settings;
    Qorv::IInventory* inventory = nullptr;
    Qorv::WeaponType weaponType = Qorv::WeaponType::Melee;
    Qorv::HitType hitType = Qorv::HitType::None;
    Qorv::IWeaponData* data = nullptr;

    std::string Description() const override { return "[RecordingWeapon] " + Name(); }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}
    int Team() const override { return 0; }
    void SetTeam(int) override {}

    Qorv::IWeaponData* WeaponData() const override { return data; }
    void SetWeaponData(Qorv::IWeaponData* value) override { data = value; }
    Qorv::ISettingsContainer* SettingsContainer() override { return nullptr; }
    int PerformerId() const override { return 0; }
    void SetPerformerId(int) override {}
    void SetParent(Engine::SceneObject*, bool) override {}
    void AddSubscriberToWeapon(Qorv::ISubscriber* subscriber) override { AddSubscriber(subscriber); }
    void Refresh() override {}
    void SetActive(bool value) override { Owner()->SetActive(value); }

    void SetInventory(Qorv::IInventory* value) override {
        inventory = value;
        calls.push_back("inventory");
    }
    void SetSettings(const Qorv::Settings* value) override {
        settings = value ? value->Clone() : nullptr;
        calls.push_back("settings");
    }
    void SetWeaponType(Qorv::WeaponType value) override { weaponType = value; }
    void SetHitType(Qorv::HitType value) override { hitType = value; }
    void Init() override { calls.push_back("init"); }
};

/// An inventory item with a fixed kind; Drop takes its object off its parent, as items do.
class TestItem : public Engine::Behaviour, public Qorv::SubscriberSender, public Qorv::IInventoryItem {
public:
    int32_t id = 0;
    std::string Description() const override { return "[TestItem] " + Name(); }
    void SetDescription(const std::string&) override {}
    int32_t Id() const override { return id; }
    Qorv::ItemShopType ItemType() const override { return Qorv::ItemShopType::ItemPrimary; }
    int32_t Weight() const override { return 10; }
    void Drop() override { Owner()->SetParent(nullptr); }
};

/// An inventory whose answer the test sets. With force and a full primary slot (capacity items
/// held) it drops the item it took last, as the unit's inventory does.
class TestInventory : public Engine::Behaviour, public Qorv::IInventory {
public:
    bool accept = true;
    size_t capacity = 2;
    std::vector<Qorv::IInventoryItem*> items;
    std::vector<bool> forces;

    std::string Description() const override { return "[TestInventory]"; }
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message, const Qorv::MessageParameters&) override {}
    void Init() override {}
    bool TrySetItem(Qorv::IInventoryItem* item, bool force) override {
        forces.push_back(force);
        if (!accept) return false;
        if (items.size() >= capacity) {
            if (!force) return false;
            Qorv::IInventoryItem* last = items.back();
            items.pop_back();
            last->Drop();
        }
        items.push_back(item);
        return true;
    }
    int GetConsumable(int, int) override { return 0; }
};

} // namespace QorvCarriedTest
