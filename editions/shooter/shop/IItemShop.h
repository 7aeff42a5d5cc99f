#pragma once

#include "core/bus/ISender.h"
#include "core/types/ItemShopType.h"
#include "ui/items/IUIItem.h"

#include <string>

namespace Qorv {
class IShopEntity;
}

namespace Qorv::UI {

/// A row of the weapon shop. Members in slot order, then those of IUIItem.
class IItemShop : public IUIItem, public virtual ISender {
public:
    ~IItemShop() override = default;

    /// Hides every state icon, the border and the buy button, and empties the price.
    virtual void ResetIcons() = 0;
    /// Shows the entity's state (see ItemShop).
    virtual void SetShopItemStateIcon(IShopEntity* entity) = 0;
    virtual void SetCurrentBorder(bool on) = 0;
    /// Shows or hides the row.
    virtual void Active(bool on) = 0;
    /// Hides the "new" mark.
    virtual void ResetNewStatus() = 0;
    virtual Qorv::ItemShopType ItemShopType() const = 0;
    virtual std::string RowName() const = 0;
    virtual void SetRowName(const std::string& value) = 0;
    virtual bool IsScroolItem() const = 0;
    virtual void SetIsScroolItem(bool value) = 0;
    /// Moves the row to the first place among its siblings.
    virtual void ToFirst() = 0;
};

} // namespace Qorv::UI
