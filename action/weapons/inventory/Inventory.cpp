/*
 * Keeps the items of one holder under a weight limit and per-type slot sizes. Each item is
 * recorded twice, in the slot of its type (items) and in the flat list allItems that the weight is
 * summed from, so taking, dropping and clearing must change both. Init has to run before
 * TrySetItem, which refuses a type without a slot. Items aren't owned: the list holds them through
 * HeldItem, and entries of destroyed items are skipped on reading and swept out on a later drop or
 * clear.
 */
#include "action/weapons/inventory/Inventory.h"

#include "action/weapons/contracts/IInventoryItem.h"
#include "action/weapons/inventory/Consumable.h"
#include "action/weapons/inventory/InventoryItem.h"
#include "core/types/ButtonKey.h"
#include "core/types/ButtonMode.h"
#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/bus/ButtonMessage.h"
#include "core/types/Page.h"
#include "engine/Log.h"

#include <algorithm>

namespace Qorv {

using ExtensionMethods::Format;
using ExtensionMethods::FormatString;
using ExtensionMethods::Get;

std::string Inventory::Description() const { return "[Inventory] " + Name(); }

void Inventory::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    if (message != Message::Button) return;
    if (!ButtonMessage::Read(parameters).Is(ButtonKey::Inventory, ButtonMode::Down)) return;
    ExtensionsBase::Reaction(Qorv::StaticType::UI, Message::RequestPage, {Page::Inventory, static_cast<IInventory*>(this)});
}

// A size of -1 means no limit: the capacity checks in TrySetItem and ItemToReplace let negative
// sizes pass.
void Inventory::Init() {
    items[ItemShopType::ItemPrimary] = std::make_unique<InventorySlot>(ItemShopType::ItemPrimary, 2);
    items[ItemShopType::ItemSecondary] = std::make_unique<InventorySlot>(ItemShopType::ItemSecondary, 1);
    items[ItemShopType::ItemConsumable] = std::make_unique<InventorySlot>(ItemShopType::ItemConsumable, -1);
}

// Summed afresh on each call, so a destroyed item stops weighing at once, even while its entry is
// still listed.
int32_t Inventory::CurrentWeight() const {
    int32_t sum = 0;
    for (const HeldItem& held : allItems)
        if (IInventoryItem* item = held.Get()) sum += item->Weight();
    return sum;
}

std::vector<IInventoryItem*> Inventory::AllItems() const {
    std::vector<IInventoryItem*> out;
    for (const HeldItem& held : allItems)
        if (IInventoryItem* item = held.Get()) out.push_back(item);
    return out;
}

InventorySlot* Inventory::Slot(ItemShopType type) const {
    auto it = items.find(type);
    return it != items.end() ? it->second.get() : nullptr;
}

// Unlike Slot, this creates a missing slot, without a size limit. Change relies on that for a type
// Init didn't set up.
InventorySlot& Inventory::SlotFor(ItemShopType type) {
    std::unique_ptr<InventorySlot>& slot = items[type];
    if (!slot) slot = std::make_unique<InventorySlot>(type, -1);
    return *slot;
}

bool Inventory::Holds(const IInventoryItem* item) const {
    return item && std::any_of(allItems.begin(), allItems.end(), [item](const HeldItem& h) { return h.Get() == item; });
}

bool Inventory::TrySetItem(IInventoryItem* item, bool force) {
    if (!item) {
        Engine::Log::Error(Description() + ": no item to take", this);
        return false;
    }
    Engine::Log::Info(Format("[{0}] try to get Item: [{1}]", FormatString(Name(), "color:cyan"),
                             FormatString(ItemText(item), "color:green")),
                      this);
    const int32_t held = CurrentWeight();
    // The limit is inclusive: with a weight of 10 and 8 held, an item of 2 fits and one of 3 is
    // refused. Everything held counts here, including an item that a forced take would replace
    // further down.
    if (weight < held + item->Weight()) {
        Engine::Log::Error(Format("Item is too heavy: '{0}' from '{1}'", item->Weight(), held), this);
        return false;
    }
    InventorySlot* slot = Slot(item->ItemType());
    if (!slot) {
        Engine::Log::Error(Format("Slot is absent: '{0}'", item->ItemType()), this);
        return false;
    }
    if (slot->Contains(item)) {
        Engine::Log::Error(Format("Slot contains: '{0}'", ItemText(item)), this);
        return false;
    }
    // Full means that one more would not fit: a slot of 2 holding 2 gives 2 < 3. A forced take
    // drops one item, after which 2 < 2 is false and the new one goes in.
    if (slot->MaxSize() >= 0 && slot->MaxSize() < slot->CurrentSize() + 1) {
        if (!force) return false;
        if (IInventoryItem* replaced = ItemToReplace(item)) DropItem(replaced);
        // Checked again because there may have been nothing to replace, or the drop may not have
        // freed a place.
        if (slot->MaxSize() < slot->CurrentSize() + 1) return false;
    }
    SlotFor(item->ItemType()).AddItem(item);
    allItems.emplace_back(item);
    return true;
}

// Answers which item a forced take would drop, without changing anything. nullptr means that none
// has to go: the slot is absent, unlimited or still has room.
IInventoryItem* Inventory::ItemToReplace(const IInventoryItem* item) const {
    InventorySlot* slot = item ? Slot(item->ItemType()) : nullptr;
    if (!slot || slot->MaxSize() < 0 || slot->MaxSize() >= slot->CurrentSize() + 1) return nullptr;
    // The current item may have left the slot already (dropped by hand): the item added last that
    // the slot still holds goes instead, so a forced take never overfills the slot.
    IInventoryItem* replaced = slot->Current();
    if (slot->Contains(replaced)) return replaced;
    const std::vector<IInventoryItem*> list = slot->Items();
    return list.empty() ? nullptr : list.back();
}

void Inventory::DropItem(IInventoryItem* item) {
    if (!item) return;
    InventorySlot* slot = Slot(item->ItemType());
    if (!slot) {
        Engine::Log::Error(Format("Slot is absent: '{0}'", item->ItemType()), this);
        return;
    }
    // Dropping hands the item's object back to the world: never for one held elsewhere.
    if (!Holds(item) && !slot->Contains(item)) {
        Engine::Log::Error(Format("{0}: '{1}' is not held and is not dropped", Description(), ItemText(item)), this);
        return;
    }
    // The item leaves the slot and the list before its own Drop runs, so code reached from Drop
    // already sees the inventory without it.
    slot->DropItem(item);
    std::erase_if(allItems, [item](const HeldItem& h) { return h.Get() == nullptr || h.Get() == item; });
    item->Drop();
}

IInventoryItem* Inventory::GetItem(ItemShopType type, int32_t id) const {
    InventorySlot* slot = Slot(type);
    if (!slot) {
        Engine::Log::Error(Format("Slot is absent: '{0}'", type), this);
        return nullptr;
    }
    for (IInventoryItem* item : slot->Items())
        if (item->Id() == id) return item;
    return nullptr;
}

// Returns the rounds left, not the rounds taken. With 30 held and a need of 12 it returns 18; with
// 5 held and the same need it takes 5, drops the record and returns 0. A missing id also gives 0.
int Inventory::GetConsumable(int id, int need) {
    auto* consumable = dynamic_cast<Consumable*>(GetItem(ItemShopType::ItemConsumable, id));
    if (!consumable) {
        Engine::Log::Warning(Format("{0}: no consumable of id {1}", Description(), id), this);
        return 0;
    }
    // A negative need would add rounds.
    const int32_t taken = std::min(consumable->Count(), std::max(need, 0));
    consumable->SetCount(consumable->Count() - taken);
    if (consumable->Count() > 0) return consumable->Count();
    DropItem(consumable);
    // The count can still be read after the drop, because a Consumable is a plain object kept
    // alive by its maker.
    return consumable->Count();
}

void Inventory::ClearSlot(ItemShopType type) {
    InventorySlot* slot = Slot(type);
    if (!slot) return;
    // The slot's items name the entries to take off the list, so this has to come before Clear.
    // Drop isn't called on them: clearing only forgets the items.
    for (IInventoryItem* item : slot->Items())
        std::erase_if(allItems, [item](const HeldItem& h) { return h.Get() == nullptr || h.Get() == item; });
    slot->Clear();
}

// Swaps the whole content of a slot for one item. The weight is checked before anything is
// cleared, so a refusal leaves the inventory as it was.
bool Inventory::Change(IInventoryItem* item) {
    if (!item) return false;
    int32_t freed = 0;
    if (InventorySlot* slot = Slot(item->ItemType()))
        for (IInventoryItem* held : slot->Items()) freed += held->Weight();
    // What the slot holds is about to leave and doesn't count. With a weight of 10, 9 held and 4
    // of that in the slot, 5 remain, so an item of 5 fits and one of 6 doesn't.
    const int32_t held = CurrentWeight() - freed;
    if (weight < held + item->Weight()) {
        Engine::Log::Error(Format("Item is too heavy: '{0}' from '{1}'", item->Weight(), held), this);
        return false;
    }
    ClearSlot(item->ItemType());
    SlotFor(item->ItemType()).AddItem(item);
    allItems.emplace_back(item);
    return true;
}

} // namespace Qorv
