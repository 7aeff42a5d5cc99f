#pragma once

#include "core/bus/MessageParameters.h"
#include "core/types/UIItemType.h"

namespace Qorv::UI {

/// An item of a list, grid or panel, made from a template by the items factory.
class IUIItem {
public:
    virtual ~IUIItem() = default;

    /// Places the item at position index of its list (each item has its own rule; many ignore it).
    virtual void Move(int index) = 0;
    /// Takes the item's data: once from the factory right after the copy is made, and again from
    /// owners that reuse the item.
    virtual void Initialize(const MessageParameters& parameters) = 0;
    /// Removes the item (its scene object).
    virtual void DestroySelf() = 0;
    virtual int ID() const = 0;
    virtual void SetID(int value) = 0;
    /// The kind of template the item is made from.
    virtual UIItemType ItemType() const = 0;
};

} // namespace Qorv::UI
