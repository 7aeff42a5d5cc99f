#pragma once

#include "core/IStatic.h"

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
    /// The stack slot that holds a weapon id; negative when none does.
    virtual int32_t GetSlotID(int32_t /*id*/) { return -1; }
};

} // namespace Qorv
