#pragma once

#include "ui/items/IUIItem.h"

namespace Qorv::UI {

/// One mark of the frag strip.
class IItemFrag : public virtual IUIItem {
public:
    ~IItemFrag() override = default;
    /// Switches the mark on or off.
    virtual void On(bool on) = 0;
};

} // namespace Qorv::UI
