#pragma once

#include "core/registry/StaticBehaviour.h"
#include "data/contracts/IStackController.h"
#include "engine/Fields.h"

#include <cstdint>
#include <vector>

namespace Qorv {

/// The weapon stack service (StaticType::StackController): the player's ordered slots of primary
/// weapons, one per IProfile::Slots of the profile service, each a weapon id or -1 for an empty
/// slot. Slot i is stored at once whenever it changes under the save key Slot = i deepened by
/// Weapon = id ("_Slot_0_Weapon"); a slot never stored reads startItems[i], or -1 past its end.
/// Every slot the stack changes is written, a slot cleared because its weapon moved elsewhere and
/// a deselected slot included, so a restart shows exactly the slots of the last run.
///
/// The battle stack is the base stack up to, not including, its first empty slot; it is rebuilt
/// on every LevelLoaded. Everything the service announces goes to its subscribers, the UI service
/// first (added when it starts).
///
/// Designer fields: refreshOnHiding (rebuild on GamePhase 3), startItems.
class StackController : public StaticBehaviour, public IStackController {
public:
    bool refreshOnHiding = false;
    std::vector<int32_t> startItems;

    void DeclareFields(Engine::FieldVisitor& v) {
        QORV_FIELD(v, refreshOnHiding);
        QORV_FIELD(v, startItems);
    }

    Qorv::StaticType StaticType() const override { return Qorv::StaticType::StackController; }
    bool IsEmpty() const override { return false; }
    void Reaction(Qorv::Message message, const MessageParameters& parameters) override;

    const std::vector<StackItem>& StackBase() override;
    void AddToBattleStack(int32_t weaponId) override;
    int32_t GetSlotID(int32_t weaponId) override;
    /// A slot outside the stack logs "[Stack Controller] Slot Id is ..." and gives -1.
    int32_t GetWeaponID(int32_t slotId) override;
    std::vector<StackItem> NormaliseStack() override;

    /// The items of stack in order up to, not including, the first empty one.
    static std::vector<StackItem> NormaliseStack(const std::vector<StackItem>& stack);
    /// The battle stack (empty until the first Refresh).
    const std::vector<StackItem>& StackBattle() const { return stackBattle; }
    bool Contains(int32_t weaponId);
    /// The ids of every slot in order.
    std::vector<int32_t> GetWeaponIDList();
    /// Puts the weapon into the slot (emptying any other slot that held it) and stores every slot
    /// that changed. A slot outside the stack is ignored.
    void AddToStack(int32_t weaponId, int32_t slotId);
    /// A weapon no slot holds goes into the first empty slot, or replaces the weapon of slot 0 when
    /// every slot is taken; announced as StackChange.
    void AddNewWeapon(int32_t newWeaponId);
    /// Rebuilds the battle stack and announces its first weapon (-1 when it is empty).
    void Refresh();
    /// Empties the slot and stores it. A slot outside the stack is ignored.
    void DeselectSlot(int32_t slotId);
    /// Copies the slot ids into debugWeaponID.
    void RefreshDebugValues();
    /// The slot ids as last mirrored (for inspection).
    const std::vector<int32_t>& DebugWeaponID() const { return debugWeaponID; }

protected:
    /// Subscribes to the UI and scene services and adds the UI service to its subscribers.
    void OnStarted() override;
    void OnDestroyed() override;

private:
    bool ValidSlot(int32_t slotId);
    // Sets a slot in memory and in the stored settings.
    void StoreSlot(size_t slot, int32_t weaponId);
    void AnnounceWeapon(int32_t weaponId);
    void LogReaction(Qorv::Message message, const MessageParameters& parameters) const;

    std::vector<StackItem> stackBase;
    bool loaded = false;
    std::vector<int32_t> debugWeaponID;
    std::vector<StackItem> stackBattle;
};

} // namespace Qorv
