#pragma once

namespace Qorv {

/// The UI row of one customization slot.
class IItemCustomizationSlot {
public:
    virtual ~IItemCustomizationSlot() = default;

    /// Shows the slot's current item.
    virtual void UpdateInfo() = 0;
};

} // namespace Qorv
