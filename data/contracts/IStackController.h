#pragma once

#include "core/registry/IStatic.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Qorv {

/// One slot of the weapon stack.
struct StackItem {
    /// Weapon id of the slot; -1 is an empty slot.
    int32_t weaponId = -1;
    /// Charge shown by the battle stack window, 0 to 1.
    float weaponCharge = 1.0f;

    StackItem() = default;
    explicit StackItem(int32_t id) : weaponId(id) {}
    /// An empty slot.
    static StackItem Empty() { return StackItem(); }
};

/// The weapon stack service (StaticType::StackController): the player's ordered weapon slots.
class IStackController : public virtual IStatic {
public:
    ~IStackController() override = default;

    /// The base stack, one item per weapon slot of the profile, in slot order; built on first use.
    virtual const std::vector<StackItem>& StackBase() = 0;
    /// Puts a weapon at the front of the battle stack and announces it (nothing by default).
    virtual void AddToBattleStack(int32_t weaponId) { (void)weaponId; }
    /// Index of the first slot holding the weapon, or -1 (by default searched in StackBase).
    virtual int32_t GetSlotID(int32_t weaponId) {
        const std::vector<StackItem>& items = StackBase();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].weaponId == weaponId) return static_cast<int32_t>(i);
        return -1;
    }
    /// The weapon id of a slot; -1 for a slot outside the stack (by default read from StackBase).
    virtual int32_t GetWeaponID(int32_t slotId) {
        const std::vector<StackItem>& items = StackBase();
        if (slotId < 0 || static_cast<size_t>(slotId) >= items.size()) return -1;
        return items[static_cast<size_t>(slotId)].weaponId;
    }
    /// The battle form of the base stack: its slots up to, not including, the first empty one.
    virtual std::vector<StackItem> NormaliseStack() {
        std::vector<StackItem> out;
        for (const StackItem& item : StackBase()) {
            if (item.weaponId == -1) break;
            out.push_back(item);
        }
        return out;
    }
};

} // namespace Qorv
