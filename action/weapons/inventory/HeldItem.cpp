/*
 * An item that is no Engine::Object gets no life cell, so Get returns it unchecked.
 */
#include "action/weapons/inventory/HeldItem.h"

#include "action/weapons/contracts/IInventoryItem.h"

namespace Qorv {

HeldItem::HeldItem(IInventoryItem* item) : item(item) {
    if (const auto* object = dynamic_cast<const Engine::Object*>(item)) life = object->LifeCell();
}

} // namespace Qorv
