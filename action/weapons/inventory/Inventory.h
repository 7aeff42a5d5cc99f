#pragma once

#include "action/weapons/contracts/IInventory.h"
#include "action/weapons/inventory/InventorySlot.h"
#include "action/weapons/inventory/HeldItem.h"
#include "core/types/ItemShopType.h"
#include "core/components/SceneBehaviourBase.h"
#include "engine/Fields.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorv {

/// A unit's inventory: slots by item kind, each with a size limit, and a weight limit over every
/// item held. It holds no saved state. Designer field: "weight" (the limit, 50).
///
/// Button [Inventory, Down] asks the UI service for Page::Inventory [page, this inventory].
class Inventory : public SceneBehaviourBase, public IInventory {
public:
    int32_t weight = 50;

    void DeclareFields(Engine::FieldVisitor& v) { QORV_FIELD(v, weight); }

    /// "[Inventory] " + the object's name.
    std::string Description() const override;
    void SetDescription(const std::string&) override {}
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    /// Sets the standard slots, replacing those under their keys: ItemPrimary (2 items),
    /// ItemSecondary (1) and ItemConsumable (no limit).
    void Init() override;
    /// Takes the item unless, in this order: the weight limit would be passed (counting every item
    /// held), there is no slot of its kind, the slot holds it already (each logged at error level),
    /// or the slot is full and force is not set (silent). With force a full slot first drops its
    /// current item (the one added last that it still holds).
    bool TrySetItem(IInventoryItem* item, bool force) override;
    /// Takes up to need rounds from the consumable of that id and gives the count left; one that
    /// is used up is dropped. No such consumable: 0, with a warning.
    int GetConsumable(int id, int need) override;

    /// The item a forced TrySetItem of item would drop to make room (the full slot's current item,
    /// or the one it added last that it still holds), or nullptr when none would be dropped. The
    /// weapon carrier drops the same weapon.
    IInventoryItem* ItemToReplace(const IInventoryItem* item) const;
    /// The sum of the weights of every item held.
    int32_t CurrentWeight() const;
    /// Every item held, in order of addition.
    std::vector<IInventoryItem*> AllItems() const;
    /// The slot of a kind, or nullptr.
    InventorySlot* Slot(ItemShopType type) const;
    /// Removes a held item from its slot and from the inventory, then drops it (IInventoryItem::Drop).
    /// An item the inventory does not hold is logged and not dropped.
    void DropItem(IInventoryItem* item);
    /// The first item of that id in the slot of that kind, or nullptr (no slot: logged).
    IInventoryItem* GetItem(ItemShopType type, int32_t id) const;
    /// Forgets every item of the slot of that kind (without dropping them).
    void ClearSlot(ItemShopType type);
    /// Empties the slot of the item's kind and adds the item; the weight of the items it replaces
    /// counts as freed. False (logged) when the weight limit would be passed.
    bool Change(IInventoryItem* item);

private:
    bool Holds(const IInventoryItem* item) const;
    InventorySlot& SlotFor(ItemShopType type);

    std::vector<HeldItem> allItems;
    std::map<ItemShopType, std::unique_ptr<InventorySlot>> items;
};

} // namespace Qorv
