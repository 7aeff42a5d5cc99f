#pragma once

#include "data/contracts/CustomizeType.h"

#include <vector>

namespace Qorv {

class ICustomizationItem;

/// One customization slot of a unit. Members in slot order.
class ICustomizationSlot {
public:
    virtual ~ICustomizationSlot() = default;

    /// The item shown, or nullptr.
    virtual ICustomizationItem* CurrentItem() const = 0;
    virtual CustomizeType Parameter() const = 0;
    virtual std::vector<ICustomizationItem*> Items() const = 0;
    /// The next (+1) or previous (-1) item.
    virtual void Next(int direction) = 0;
    virtual void Randomize() = 0;
    /// Shows the stored choice.
    virtual void Load() = 0;
};

} // namespace Qorv
