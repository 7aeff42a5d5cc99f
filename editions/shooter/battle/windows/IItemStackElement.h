#pragma once

#include "ui/items/IUIItem.h"

namespace Qorv::UI {

/// One cell of the battle weapon stack bar.
class IItemStackElement : public virtual IUIItem {
public:
    ~IItemStackElement() override = default;
    /// Marks the cell as the current weapon's, or not.
    virtual void On(bool on) = 0;
};

} // namespace Qorv::UI
