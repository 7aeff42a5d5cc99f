#pragma once

#include "action/weapons/contracts/IShopEntity.h"
#include "core/types/UIItemType.h"
#include "data/settings/Settings.h"
#include "engine/Fields.h"
#include "engine/Object.h"

#include <memory>
#include <string>

namespace Qorv {

class SaveParameter;

/// One item of the hangar's shop as a designer asset, with the player's ownership of it: Locked,
/// Priced (can be bought), Available (bought) or Selected. The state is stored as an int under
/// "_ItemShop_{id}_Status" (ItemShop id, then Status), read once a run (a missing key reads as
/// "defaultState") and written at every change. A bought primary weapon that sits in the weapon
/// stack (StaticType::StackController) loads as Selected.
///
/// Buy takes the Credits price from the profile (StaticType::Profile) when the item is Priced and
/// the credits suffice; Sell, from Available or Selected, pays back 80 % of it, truncated. An item
/// whose price has no Credits amount cannot be bought, and its sale pays nothing. SetEntityStatus
/// prices an item not yet bought once the player's rank (StaticType::RankSystem) reaches "level",
/// marking it new when it was seen locked before.
class ShopEntity : public Engine::Object, public IShopEntity {
public:
    bool isAvailable = true;
    std::string title;
    std::string description;
    int32_t id = 0;
    int32_t level = -1;
    std::string icon;
    UIItemType itemType = UIItemType::ItemShop;
    std::string hangarTemplate;
    std::string battleTemplate;
    Settings settings;
    Qorv::ItemShopType itemShopType = Qorv::ItemShopType::ItemEmpty;
    Qorv::Cost cost;
    ItemShopState defaultState = ItemShopState::Locked;
    int32_t group = 1;
    int32_t slot = 6;

    void DeclareFields(Engine::FieldVisitor& v);

    // IEntity
    int32_t ID() const override { return id; }
    std::string Name() const override { return name; }
    std::string Description() const override { return description; }
    std::string Icon() const override { return icon; }
    UIItemType ItemType() const override { return itemType; }

    // IShopEntity
    /// The state, read from storage on first use.
    ItemShopState State() const override;
    /// Sets the state and stores it.
    void SetState(ItemShopState value) override;
    Qorv::ItemShopType ItemShopType() const override { return itemShopType; }
    WeaponSlot Slot() const override { return static_cast<WeaponSlot>(slot); }
    const Qorv::Cost& Cost() const override { return cost; }
    bool IsNew() const override { return isNew; }
    bool IsAvailable() const override { return isAvailable; }
    void Buy() override;
    void Sell() override;
    void Unlock() override;
    void SetEntityStatus() override;
    void Select() override;
    void Deselect() override;
    bool IsBuyAvailable() const override;

    const std::string& Title() const { return title; }
    int32_t Level() const { return level; }
    void SetName(std::string value) { name = std::move(value); }
    /// Designer tool: the state before anything is stored, and the state in memory.
    void SetDefaultState(ItemShopState state);
    /// Reads the stored state, once a run.
    void Load() const;
    /// Stores the state in memory.
    void Save() const;

private:
    // The Credits price; -1 when the price has none.
    int32_t Price() const;
    void Change(ItemShopState next);

    std::string name;
    mutable ItemShopState currentState = ItemShopState::Locked;
    bool isNew = false;
    ItemShopState lastState = ItemShopState::Priced;
    mutable std::shared_ptr<SaveParameter> saveParameter;
};

} // namespace Qorv
