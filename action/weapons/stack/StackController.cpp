/*
 * Keeps two lists of weapons: stackBase, the saved slots, and stackBattle, a working copy from
 * which weapons are announced. The slots are loaded on the first StackBase call, so code that
 * indexes stackBase relies on an earlier StackBase or ValidSlot call. Slot changes pass through
 * StoreSlot, which updates memory, the debug mirror and the save together. They leave stackBattle
 * as it was until Refresh copies the slots again. Reaction maps incoming messages to these
 * methods, and results leave through Event.
 */
#include "action/weapons/stack/StackController.h"

#include "core/text/ExtensionMethodsText.h"
#include "core/registry/ExtensionsBase.h"
#include "core/types/ItemShopType.h"
#include "core/bus/Message.h"
#include "core/bus/MessageParameters.h"
#include "data/contracts/WeaponSlot.h"
#include "data/profile/IProfile.h"
#include "data/profile/SaveInt.h"
#include "data/profile/Saves.h"
#include "engine/Log.h"

#include <memory>
#include <string>
#include <variant>

namespace Qorv {

using ExtensionMethods::Get;

namespace {

// The phase after which the battle stack is rebuilt when refreshOnHiding is set (waiting for
// the start).
constexpr int32_t WaitingForStart = 3;

// The stored-settings chain of a slot: Slot = index, then Weapon = id ("_Slot_<i>_Weapon").
std::shared_ptr<SaveParameter> SlotChain(size_t slot, int32_t weaponId) {
    // The same chain serves both directions: on a write weaponId is the value to store, on a read
    // StackBase puts its fallback there.
    auto head = std::make_shared<SaveInt>(SaveKey::Slot, static_cast<int32_t>(slot));
    head->SetDepth(std::make_shared<SaveInt>(SaveKey::Weapon, weaponId));
    return head;
}

} // namespace

void StackController::OnStarted() {
    ExtensionsBase::AddSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::AddSubscriber(Qorv::StaticType::SceneManager, this);
    // This is the opposite direction to the two calls above: they let this service hear the
    // others, while this one lets the UI service hear its events.
    if (IStatic* ui = ExtensionsBase::Instance(Qorv::StaticType::UI)) AddSubscriber(ui);
}

void StackController::OnDestroyed() {
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::UI, this);
    ExtensionsBase::RemoveSubscriber(Qorv::StaticType::SceneManager, this);
    StaticBehaviour::OnDestroyed();
}

const std::vector<StackItem>& StackController::StackBase() {
    if (loaded) return stackBase;
    // Set before the profile is looked up, so a missing profile leaves the stack empty for good
    // and later calls do not try again.
    loaded = true;
    int32_t slots = 0;
    if (auto* profile = ExtensionsBase::Instance<IProfile>(Qorv::StaticType::Profile)) slots = profile->Slots();
    else Engine::Log::Error(Description() + ": there is no profile service: the stack has no slots", this);
    stackBase.clear();
    for (int32_t i = 0; i < slots; ++i) {
        const size_t slot = static_cast<size_t>(i);
        // With startItems {5, 9} and three slots the fallbacks are 5, 9 and -1.
        const int32_t fallback = slot < startItems.size() ? startItems[slot] : -1;
        const SaveValue stored = Saves::Get(SlotChain(slot, fallback));
        // A stored value of another type than int32_t is treated like a missing one.
        const int32_t id = std::holds_alternative<int32_t>(stored) ? std::get<int32_t>(stored) : fallback;
        stackBase.emplace_back(id);
        Engine::Log::Info("[Stack Controller] Loaded slot number " + std::to_string(i) + " with weapon ID " +
                              std::to_string(id),
                          this);
    }
    // The mirror has to match the slots in length before StoreSlot can update single entries in
    // it.
    RefreshDebugValues();
    return stackBase;
}

bool StackController::ValidSlot(int32_t slotId) {
    // StackBase() is called rather than reading the field, so a successful check also means that
    // the slots are loaded and may be indexed. The sign is tested first because a negative number
    // would turn into a huge size_t.
    return slotId >= 0 && static_cast<size_t>(slotId) < StackBase().size();
}

void StackController::StoreSlot(size_t slot, int32_t weaponId) {
    // The slot must already be checked by the caller; there is no range test here.
    stackBase[slot] = StackItem(weaponId);
    if (slot < debugWeaponID.size()) debugWeaponID[slot] = weaponId;
    Saves::Set(SlotChain(slot, weaponId));
}

void StackController::AddToBattleStack(int32_t weaponId) {
    // Only the battle stack gets the weapon, at the front. Nothing is saved, so the next Refresh
    // drops it unless a slot holds it too.
    stackBattle.insert(stackBattle.begin(), StackItem(weaponId));
    AnnounceWeapon(weaponId);
}

int32_t StackController::GetSlotID(int32_t weaponId) {
    const std::vector<StackItem>& items = StackBase();
    // The lowest matching slot wins. Asking for -1 therefore finds the first empty slot, which
    // AddNewWeapon makes use of.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].weaponId == weaponId) return static_cast<int32_t>(i);
    return -1;
}

int32_t StackController::GetWeaponID(int32_t slotId) {
    if (!ValidSlot(slotId)) {
        // The size can be read from the field directly, since ValidSlot has just loaded it.
        Engine::Log::Info("[Stack Controller] Slot Id is " + std::to_string(slotId) + " not valid to Stack count " +
                              std::to_string(stackBase.size()),
                          this);
        return -1;
    }
    return stackBase[static_cast<size_t>(slotId)].weaponId;
}

std::vector<StackItem> StackController::NormaliseStack() { return NormaliseStack(StackBase()); }

std::vector<StackItem> StackController::NormaliseStack(const std::vector<StackItem>& stack) {
    std::vector<StackItem> out;
    for (const StackItem& item : stack) {
        // Stops at the gap instead of skipping it: {4, 9, -1, 6} gives {4, 9}, and weapon 6 stays
        // out of the battle.
        if (item.weaponId == -1) break;
        out.push_back(item);
    }
    return out;
}

// For -1 this answers whether there is an empty slot.
bool StackController::Contains(int32_t weaponId) { return GetSlotID(weaponId) != -1; }

std::vector<int32_t> StackController::GetWeaponIDList() {
    std::vector<int32_t> ids;
    for (const StackItem& item : StackBase()) ids.push_back(item.weaponId);
    return ids;
}

// Moving weapon 4 to slot 2 of {4, 9, -1} first empties slot 0 and then gives {-1, 9, 4}. The
// weapon that was in the target slot is overwritten, not moved. For -1 the search is skipped,
// because several slots may be empty at once.
void StackController::AddToStack(int32_t weaponId, int32_t slotId) {
    if (!ValidSlot(slotId)) return;
    const size_t target = static_cast<size_t>(slotId);
    // A weapon sits in one slot only. The slot it leaves is stored too: otherwise a restart would
    // read the old id there and show the weapon twice.
    for (size_t i = 0; i < stackBase.size(); ++i)
        if (i != target && stackBase[i].weaponId == weaponId && weaponId != -1) StoreSlot(i, -1);
    StoreSlot(target, weaponId);
}

void StackController::AddNewWeapon(int32_t newWeaponId) {
    if (Contains(newWeaponId)) return;
    int32_t slot = GetSlotID(-1);
    // With {4, 9} and a new weapon 7 the result is {7, 9}, and weapon 4 is no longer in the stack.
    if (slot == -1) slot = 0;
    // Slot 0 can fail this test when the stack has no slots.
    if (!ValidSlot(slot)) {
        Engine::Log::Error(Description() + ": the stack has no slot for weapon " + std::to_string(newWeaponId), this);
        return;
    }
    AddToStack(newWeaponId, slot);
    // Sent after the slot is stored, so a subscriber that asks for the stack during the event sees
    // the new weapon.
    Event(Qorv::Message::StackChange, {WeaponSlot::Primary, slot, newWeaponId});
    Engine::Log::Info("[StackController] add to stack from shop " + std::to_string(newWeaponId) + " to slot " +
                          std::to_string(slot),
                      this);
}

void StackController::Refresh() {
    // The list must be replaced before the announcement, which sends it along.
    stackBattle = NormaliseStack(StackBase());
    AnnounceWeapon(stackBattle.empty() ? -1 : stackBattle.front().weaponId);
}

void StackController::DeselectSlot(int32_t slotId) {
    if (!ValidSlot(slotId)) return;
    // The battle stack keeps the weapon until the next Refresh.
    StoreSlot(static_cast<size_t>(slotId), -1);
    Engine::Log::Info("[Stack Controller] Deselected slot number " + std::to_string(slotId) + " to weapon ID -1",
                      this);
}

void StackController::RefreshDebugValues() {
    debugWeaponID.clear();
    for (const StackItem& item : stackBase) debugWeaponID.push_back(item.weaponId);
}

void StackController::AnnounceWeapon(int32_t weaponId) {
    // Subscribers get the weapon taken and the whole battle stack, so stackBattle has to be up to
    // date before each call.
    Event(Qorv::Message::StackWeaponTaken, {WeaponSlot::Primary, weaponId, stackBattle});
}

void StackController::LogReaction(Qorv::Message message, const MessageParameters& parameters) const {
    Engine::Log::Info(Name() + ": reaction on " + ToString(message) + "; parameters: " +
                          ExtensionMethods::ToStringDebug(parameters) + "; Stack: " + std::to_string(stackBattle.size()),
                      this);
}

void StackController::Reaction(Qorv::Message message, const MessageParameters& parameters) {
    switch (message) {
    case Qorv::Message::GamePhase:
        if (refreshOnHiding && Get<int32_t>(parameters, 0) == WaitingForStart) Refresh();
        break;
    case Qorv::Message::LevelLoaded:
        Refresh();
        break;
    case Qorv::Message::WeaponChase:
        // The slot kind has a type of its own, so the ints still count from 0: weapon id first,
        // then slot number.
        if (Get<WeaponSlot>(parameters, 0) == WeaponSlot::Primary)
            AddToStack(Get<int32_t>(parameters, 0), Get<int32_t>(parameters, 1));
        break;
    case Qorv::Message::AddToStackNew:
        // Both the flag and the item type must fit; other shop items are ignored.
        if (Get<bool>(parameters, 0) && Get<ItemShopType>(parameters, 0) == ItemShopType::ItemPrimary) {
            const int32_t id = Get<int32_t>(parameters, 0);
            Engine::Log::Info("[StackController] add to stack from shop " + std::to_string(id), this);
            AddNewWeapon(id);
        }
        break;
    case Qorv::Message::SetWeapon: {
        LogReaction(message, parameters);
        const int32_t index = Get<int32_t>(parameters, 0);
        // The index counts within the battle stack, not the saved slots. After {4, -1, 6} is
        // normalised only index 0 is valid, although slot 2 holds a weapon.
        if (index < 0 || static_cast<size_t>(index) >= stackBattle.size()) {
            Engine::Log::Warning(Description() + ": battle stack index " + std::to_string(index) +
                                     " is outside the battle stack of " + std::to_string(stackBattle.size()),
                                 this);
            break;
        }
        // Choosing a weapon only announces it; the order of the battle stack does not change.
        AnnounceWeapon(stackBattle[static_cast<size_t>(index)].weaponId);
        break;
    }
    // The answer lists the saved slots, with -1 for the empty ones, and not the battle stack.
    case Qorv::Message::SetStackElements:
        // true marks the service's own answer coming back through the UI service.
        if (!Get<bool>(parameters, 0)) Event(Qorv::Message::SetStackElements, {true, GetWeaponIDList()});
        break;
    case Qorv::Message::WeaponDropped:
        LogReaction(message, parameters);
        // The front weapon leaves the battle stack alone; its saved slot is untouched, so the next
        // Refresh can bring it back.
        if (!stackBattle.empty()) stackBattle.erase(stackBattle.begin());
        AnnounceWeapon(stackBattle.empty() ? -1 : stackBattle.front().weaponId);
        break;
    case Qorv::Message::DeselectSlot:
        DeselectSlot(Get<int32_t>(parameters, 0));
        break;
    case Qorv::Message::RefreshDebug:
        RefreshDebugValues();
        break;
    case Qorv::Message::EntitySell: {
        const int32_t slot = GetSlotID(Get<int32_t>(parameters, 0));
        // A sold weapon that no slot holds needs no change.
        if (slot != -1) {
            // With -1 AddToStack empties this slot and stores it, without touching the others.
            AddToStack(-1, slot);
            Engine::Log::Info("[Stack Controller] Sell item and set ID -1 to slot " + std::to_string(slot), this);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace Qorv
