#pragma once

#include "core/types/ItemShopType.h"

namespace Qorv::UI {

/// A shop tab as the shop window drives it: the window hears TabShopSelect [tab, ItemShopType]
/// from a clicked tab, collapses every tab, filters its list by the tab's category and opens the
/// clicked one.
class IShopTabs {
public:
    virtual ~IShopTabs() = default;

    /// The shop category the tab selects.
    virtual ItemShopType ItemType() const = 0;
    /// Shows or hides the tab.
    virtual void Show(bool show) = 0;
    /// Makes the tab clickable or not.
    virtual void SetEnabled(bool enabled) = 0;
    /// Paints the tab as the chosen one.
    virtual void Open() = 0;
    /// Paints the tab as one not chosen.
    virtual void Collapse() = 0;
};

} // namespace Qorv::UI
